// Opening a whole table, and deleting the current row of a record set.

#include <sqlite3.h>

#include "ado/ado_recordset.h"

namespace {

// A name written as an SQL identifier, whatever it holds.
std::string Identifier(const std::string& name) {
    // A double quote inside the name is doubled, so a"b becomes "a""b" and cannot end the
    // identifier early.
    std::string quoted = "\"";
    for (const char ch : name) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

}  // namespace

BOOL CADORecordset::Open(CADODatabase* connection, LPCTSTR source, int option) {
    connection_ = connection;
    if (option != openTable) return Open(source);
    // Closed before the name is checked, so a refused name leaves a closed record set and not the
    // previous rows.
    Close();
    // A table is named by the caller: only a name the database has is read.
    if (!connection || !connection->HasTable(source)) return Fail(CString("no table or view named \"") + source + "\"");
    return Open(("SELECT * FROM " + Identifier(source)).c_str());
}

BOOL CADORecordset::Delete() {
    if (!open_ || IsEOF() || IsBOF()) return Fail("the record set has no current row");
    if (!connection_ || !connection_->IsOpen()) return Fail("the connection is not open");
    const std::string& table = origins_.empty() ? std::string() : origins_.front().first;
    if (table.empty()) return Fail("the fields do not come from one table");
    std::string where;
    CADOCommand command(connection_);
    const Row& row = rows_[static_cast<std::size_t>(position_)];
    // The row is found again by its values, so each column must come from the same table. A null
    // is tested with IS NULL and adds no parameter, which keeps the parameters in step with the
    // question marks.
    for (std::size_t column = 0; column < origins_.size(); ++column) {
        if (origins_[column].first != table || origins_[column].second.empty())
            return Fail("the fields do not come from one table");
        where += (where.empty() ? "" : " AND ") + Identifier(origins_[column].second);
        if (row[column]) {
            where += " IS ?";
            command.AddParameter(CADOParameter(CString(*row[column])));
        } else {
            where += " IS NULL";
        }
    }
    // Duplicate rows all match the conditions; the inner SELECT with LIMIT 1 picks one row id, so
    // just one of them goes.
    command.SetText(("DELETE FROM " + Identifier(table) + " WHERE rowid = (SELECT rowid FROM " + Identifier(table) +
                     " WHERE " + where + " LIMIT 1)")
                        .c_str());
    if (!command.Execute()) return Fail(command.GetLastErrorString());
    if (command.GetRecordsAffected() != 1) return Fail("the current row is no longer in the table");
    // position_ is not moved, so it now indexes the row that followed; deleting the last of 3 rows
    // leaves it at 2, the new row count.
    rows_.erase(rows_.begin() + position_);
    return TRUE;
}
