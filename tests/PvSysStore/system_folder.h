#pragma once
// The system folder the document tests read: a copy of the fixtures, made once per
// test process and named by "Sysdir" before any system document is first used.
// The documents are read once per process, so every suite that uses them derives
// from SystemFolderTest.

#include <gtest/gtest.h>

#include <string>

namespace pv::test {

// The copy's native path.
const std::string& SystemFolder();

// The native path of a fixture file as shipped with the tests.
std::string FixturePath(const std::string& name);

// Puts the fixture file back into the copy (undoing a test's Save).
void RestoreSystemFile(const std::string& name);

// Replaces a file of the copy by these bytes; returns its path.
std::string WriteSystemFile(const std::string& name, const std::string& bytes);

class SystemFolderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SystemFolder(); }
};

}  // namespace pv::test
