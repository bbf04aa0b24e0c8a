#pragma once
// A system folder made from the generated one, and a project folder per test.
// Project folders live until the test program ends: the next test's New or Open
// closes the project the last one left open, and closing writes into its folder.

#include <gtest/gtest.h>

#include <string>

#include "PvProjectStore/PvProjectStore.h"
#include "temp_dir.h"

namespace pv::test {

class ProjectTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    // The system folder all tests share.
    static std::string SystemFolder();
    // A new, empty folder for this test.
    std::string NewFolder(const std::string& name);
    // A project folder holding the given project file and the system folder's
    // attribute store and catalogue, ready to open; returns the project file.
    std::string WriteProject(const std::string& name, const std::string& projectXml);
    // Creates a project from the template in a folder of its own.
    std::string NewProject(const std::string& name = "p1");

    std::string folder_;
};

std::string ReadFile(const std::string& path);

}  // namespace pv::test
