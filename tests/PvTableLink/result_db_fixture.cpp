/*
 * Lays down a result database without tables and lists the columns of a table, both over plain ADO
 * connections, so that the checks do not rest on the record sets under test.
 */
#include "result_db_fixture.h"

#include "ado/ado_database.h"
#include "ado/ado_recordset.h"
#include "ado/connection_string.h"

#include <fstream>

namespace pv::test {

void ResultDbTest::WriteDatabaseWithoutTables(const std::string& path) {
    std::ofstream(path).flush();
    CADODatabase database;
    ASSERT_TRUE(database.Open(("Data Source=" + ado::QuoteConnectionValue(path)).c_str()));
    // Creating a table and dropping it makes SQLite write its file header, so the file is no
    // longer empty but holds no table.
    ASSERT_TRUE(database.Execute("CREATE TABLE Scratch (x INTEGER)"));
    ASSERT_TRUE(database.Execute("DROP TABLE Scratch"));
}

std::vector<std::string> ResultDbTest::ColumnsOf(const std::string& table) const {
    CADODatabase database;
    EXPECT_TRUE(database.Open(("Data Source=" + ado::QuoteConnectionValue(Database())).c_str()));
    CADORecordset columns(&database);
    CADOCommand command(&database, "SELECT name FROM pragma_table_info(?)");
    command.AddParameter(CADOParameter(CString(table)));
    EXPECT_TRUE(columns.Open(command));
    std::vector<std::string> names;
    for (; !columns.IsEOF(); columns.MoveNext()) {
        CString name;
        columns.GetFieldValue(0, name);
        names.push_back(name.str());
    }
    return names;
}

}  // namespace pv::test
