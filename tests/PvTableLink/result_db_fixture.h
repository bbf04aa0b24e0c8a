#pragma once
// A new project per test, whose result database the record sets open; every test
// ends with COM's initialisations on the thread balanced.

#include <string>
#include <vector>

#include "PvTableLink/ResultTables.h"
#include "project_fixture.h"
#include "win32/com.h"

namespace pv::test {

class ResultDbTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        NewProject();
    }
    void TearDown() override { EXPECT_EQ(win32::ComInitCount(), 0); }

    std::string Database() const { return folder_ + "/Result.MDB"; }
    // A database file that holds no table (but is a database, unlike a file of no bytes).
    static void WriteDatabaseWithoutTables(const std::string& path);
    // The column names of a table of the project's database, in order.
    std::vector<std::string> ColumnsOf(const std::string& table) const;
};

}  // namespace pv::test
