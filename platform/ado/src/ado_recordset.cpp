/*
 * Runs a query to its end and keeps the whole result in memory as optional texts, so that moving
 * about and reading fields need no further database access. Both one-argument Open overloads go
 * through Run, which fills the rows, the field descriptions and each field's table and column of
 * origin. The moves only change position_, and the field readers check it before they touch a row.
 * Failures go through Fail, which leaves the reason in lastError_.
 */
#include "ado/ado_recordset.h"

#define SQLITE_ENABLE_COLUMN_METADATA 1
#include <sqlite3.h>

#include "field_types.h"
#include "sqlite_statement.h"

namespace {

std::optional<std::string> ColumnText(sqlite3_stmt* statement, int column) {
    // The type is asked before the text, because SQLite leaves it undefined once a value has been
    // converted.
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count is read after the text call, so it measures the UTF-8 form; using it keeps
    // texts that contain zero bytes whole.
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

BOOL CADORecordset::Open(LPCTSTR sql) { return Run(connection_, sql, {}); }

BOOL CADORecordset::Open(const CADOCommand& command) {
    return Run(command.GetActiveConnection(), command.GetText(), command.GetParameters());
}

BOOL CADORecordset::Run(CADODatabase* connection, const CString& sql, const std::vector<CADOParameter>& parameters) {
    // The old result goes first and the members are filled only after the last row was read, so
    // any failure on the way leaves the record set closed and empty.
    Close();
    std::string error;
    pv::ado::Statement statement;
    sqlite3* db = connection ? connection->db_ : nullptr;
    if (!statement.PrepareSingle(db, sql.view(), error) || !statement.Bind(parameters, error))
        return Fail(error.c_str());

    const int columns = sqlite3_column_count(statement.get());
    std::vector<Row> rows;
    // Holds the first storage type other than null seen in each column; it stays SQLITE_NULL when
    // there are no rows or the column has nothing but nulls.
    std::vector<int> storage(static_cast<std::size_t>(columns), SQLITE_NULL);
    pv::ado::Statement::Step step;
    while ((step = statement.Next(error)) == pv::ado::Statement::Step::Row) {
        Row row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column) {
            row.push_back(ColumnText(statement.get(), column));
            int& seen = storage[static_cast<std::size_t>(column)];
            if (seen == SQLITE_NULL) seen = sqlite3_column_type(statement.get(), column);
        }
        rows.push_back(std::move(row));
    }
    if (step == pv::ado::Statement::Step::Failed) return Fail(error.c_str());

    for (int column = 0; column < columns; ++column) {
        CADOFieldInfo info;
        info.m_strName = sqlite3_column_name(statement.get(), column);
        info.m_nType = pv::ado::FieldType(sqlite3_column_decltype(statement.get(), column),
                                          storage[static_cast<std::size_t>(column)]);
        fields_.push_back(info);
        const char* table = sqlite3_column_table_name(statement.get(), column);
        const char* origin = sqlite3_column_origin_name(statement.get(), column);
        // A computed column such as count(*) has no origin and gets empty names, which makes
        // Delete refuse the record set.
        origins_.emplace_back(table ? table : "", origin ? origin : "");
    }
    rows_ = std::move(rows);
    position_ = 0;
    open_ = true;
    lastError_.Empty();
    return TRUE;
}

void CADORecordset::Close() {
    open_ = false;
    fields_.clear();
    origins_.clear();
    rows_.clear();
    position_ = 0;
}

// Returns FALSE so that callers can fail in one statement. Moves and field reads that succeed do
// not clear lastError_, so it tells something only right after a failure.
BOOL CADORecordset::Fail(const CString& reason) {
    lastError_ = reason;
    return FALSE;
}

BOOL CADORecordset::MoveFirst() {
    if (!open_) return Fail("the record set is not open");
    position_ = 0;
    return TRUE;
}

BOOL CADORecordset::MoveNext() {
    if (!open_) return Fail("the record set is not open");
    if (IsEOF()) return Fail("the record set is already past its last row");
    ++position_;
    return TRUE;
}

BOOL CADORecordset::MovePrevious() {
    if (!open_) return Fail("the record set is not open");
    if (IsBOF()) return Fail("the record set is already before its first row");
    --position_;
    return TRUE;
}

BOOL CADORecordset::MoveLast() {
    if (!open_) return Fail("the record set is not open");
    // With 3 rows this gives 2; with none it gives 0, the same position Run and MoveFirst set.
    position_ = RowCount() > 0 ? RowCount() - 1 : 0;
    return TRUE;
}

BOOL CADORecordset::GetFieldInfo(int index, CADOFieldInfo* info) {
    if (!info) return Fail("no field information to fill");
    if (index < 0 || index >= GetFieldCount()) return Fail("no field at that position");
    *info = fields_[static_cast<std::size_t>(index)];
    return TRUE;
}

int CADORecordset::FieldIndex(LPCTSTR fieldName) {
    if (!open_) {
        Fail("the record set is not open");
        return -1;
    }
    const CString wanted(fieldName);
    // When two fields share a name, as in a join, the first one is found; the others can be
    // reached by index only.
    for (int index = 0; index < GetFieldCount(); ++index)
        if (fields_[static_cast<std::size_t>(index)].m_strName.CompareNoCase(wanted) == 0) return index;
    Fail("no field named \"" + wanted + "\"");
    return -1;
}

const std::optional<std::string>* CADORecordset::Field(int index) {
    if (!open_) {
        Fail("the record set is not open");
        return nullptr;
    }
    if (index < 0 || index >= GetFieldCount()) {
        Fail("no field at that position");
        return nullptr;
    }
    if (IsEOF() || IsBOF()) {
        Fail("the record set has no current row");
        return nullptr;
    }
    // Points into rows_, so it must not be kept across Close, Delete or another Open.
    return &rows_[static_cast<std::size_t>(position_)][static_cast<std::size_t>(index)];
}

BOOL CADORecordset::GetFieldValue(int index, CString& value) {
    const std::optional<std::string>* field = Field(index);
    if (!field) return FALSE;
    // A null and an empty text both come out as an empty string; IsFieldNull tells them apart.
    value = field->has_value() ? CString(**field) : CString();
    return TRUE;
}

BOOL CADORecordset::GetFieldValue(LPCTSTR fieldName, CString& value) {
    const int index = FieldIndex(fieldName);
    return index >= 0 && GetFieldValue(index, value);
}

BOOL CADORecordset::IsFieldNull(int index) {
    const std::optional<std::string>* field = Field(index);
    // FALSE also stands for a field that could not be read, with the reason in lastError_.
    return field && !field->has_value();
}

BOOL CADORecordset::IsFieldNull(LPCTSTR fieldName) {
    const int index = FieldIndex(fieldName);
    return index >= 0 && IsFieldNull(index);
}
