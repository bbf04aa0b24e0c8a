#pragma once
// A new drawing per test with the host's commands registered, an empty input queue
// and command line, and helpers to answer prompts and add lines.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "acdb/object_id.h"
#include "acge/point3d.h"

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Queues answer lines for the prompts that follow.
    static void answer(std::initializer_list<const char*> lines);
    // The command line since the last call.
    static std::string takeTranscript();
    // The recorded input fault ("" when none), cleared.
    static std::string takeFault();
    // A line on a layer (created when missing), appended to model space.
    static AcDbObjectId addLine(const AcGePoint3d& from, const AcGePoint3d& to, const char* layer = "0");
};
