#pragma once
// A fresh default drawing per test, the working database while the test runs,
// with the test module's entity classes loaded.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/entity.h"

class AcDbFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new beam of the test module appended to model space and closed.
    AcDbObjectId addBeam(double length, const char* name = "B", AcDbHandle partner = AcDbHandle());
    // A new node of the test module appended to model space and closed.
    AcDbObjectId addNode();
    // Makes reactor a persistent reactor of notifier.
    void attach(AcDbObjectId notifier, AcDbObjectId reactor);
    // The module's event log since the last call.
    static std::string takeModuleLog();
    // The typed stream an object files with the given filer kind.
    static std::vector<std::string> recorded(AcDbObjectId id, AcDb::FilerType type);

    std::unique_ptr<AcDbDatabase> db_;
};

// Loads the test module once for the whole test program.
void loadTestModule();
