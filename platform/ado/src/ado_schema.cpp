// The names of the tables and views, from the database's own catalogue.

#include "ado/ado_command.h"
#include "ado/ado_database.h"
#include "ado/ado_recordset.h"

namespace {

// Appends to names without clearing it, which lets HasTable gather tables and views in one list.
// The underscore is escaped because LIKE takes a bare one as any character: sqlite_sequence is
// left out, while a table named sqliteX is listed.
BOOL ListNames(CADODatabase& database, const char* type, std::vector<CString>& names) {
    CADOCommand command(&database,
                        "SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                        "ORDER BY name");
    command.AddParameter(CADOParameter(CString(type)));
    CADORecordset rows;
    if (!rows.Open(command)) return FALSE;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        CString name;
        rows.GetFieldValue(0, name);
        names.push_back(name);
    }
    return TRUE;
}

}  // namespace

BOOL CADODatabase::GetTableNames(std::vector<CString>& names) {
    if (!db_) {
        lastError_ = "the connection is not open";
        return FALSE;
    }
    return ListNames(*this, "table", names);
}

BOOL CADODatabase::GetViewNames(std::vector<CString>& names) {
    if (!db_) {
        lastError_ = "the connection is not open";
        return FALSE;
    }
    return ListNames(*this, "view", names);
}

// SQLite's own tables are missing from both lists, so sqlite_master counts as unknown here and
// CADORecordset::Open refuses it as a whole table.
BOOL CADODatabase::HasTable(LPCTSTR name) {
    std::vector<CString> names;
    if (!GetTableNames(names) || !GetViewNames(names)) return FALSE;
    for (const CString& known : names)
        if (known == name) return TRUE;
    return FALSE;
}
