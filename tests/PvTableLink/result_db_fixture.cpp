#include "result_db_fixture.h"

#include "ado/ado_database.h"
#include "ado/ado_recordset.h"
#include "ado/connection_string.h"

namespace pv::test {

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
