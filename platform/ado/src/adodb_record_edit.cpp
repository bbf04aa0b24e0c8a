// Adding, changing and deleting rows through an ADO record set: one statement
// each, every value bound, committed at once (the connection has no open
// transaction of its own).

#include "adodb_cursor.h"
#include "native_access.h"

namespace ADODB {
namespace {

CADOParameter Parameter(const _variant_t& value) {
    switch (value.Type()) {
        case VT_EMPTY:
        case VT_NULL:
            return CADOParameter();
        case VT_I4:
        case VT_I8:
        case VT_BOOL:
            return CADOParameter(static_cast<long long>(value.ToInt64()));
        case VT_R8:
            return CADOParameter(value.ToDouble());
        default:
            return CADOParameter(value.ToText());
    }
}

void Run(sqlite3* db, const std::string& sql, const std::vector<CADOParameter>& parameters) {
    std::string error;
    pv::ado::Statement statement;
    if (!statement.PrepareSingle(db, sql, error) || !statement.Bind(parameters, error) || !statement.RunToEnd(error))
        throw pv::ado::ProviderError(db, error);
}

}  // namespace

void Recordset::Cursor::RequireChangeable() const {
    Db();
    if (!updatable)
        throw _com_error(adErrFeatureNotAvailable,
                         "the record set cannot change rows: it is read-only or not the columns of one table");
}

void Recordset::AddNew() {
    cursor_->RequireChangeable();
    Update();
    cursor_->edit = Cursor::Edit::Add;
    cursor_->pending.clear();
}

void Recordset::PutCollect(const _variant_t& index, const _variant_t& value) {
    cursor_->RequireChangeable();
    const int field = cursor_->FieldIndex(index);
    if (cursor_->edit == Cursor::Edit::None) {
        if (!cursor_->HasCurrent())
            throw _com_error(adErrNoCurrentRecord, "there is no current row to change");
        cursor_->edit = Cursor::Edit::Change;
    }
    cursor_->pending[field] = value;
}

void Recordset::Update() {
    Cursor& cursor = *cursor_;
    if (cursor.edit == Cursor::Edit::None) return;
    sqlite3* db = cursor.Db();
    std::vector<CADOParameter> parameters;
    std::string names;
    std::string marks;
    for (const auto& [field, value] : cursor.pending) {
        const std::string& column = cursor.columns[static_cast<std::size_t>(field)];
        names += (names.empty() ? "" : ", ") + column + (cursor.edit == Cursor::Edit::Add ? "" : " = ?");
        marks += marks.empty() ? "?" : ", ?";
        parameters.push_back(Parameter(value));
    }
    if (cursor.edit == Cursor::Edit::Add) {
        Run(db,
            names.empty() ? "INSERT INTO " + cursor.table + " DEFAULT VALUES"
                          : "INSERT INTO " + cursor.table + " (" + names + ") VALUES (" + marks + ")",
            parameters);
        // The new row stays in the record set, wherever the query would place it.
        cursor.rowIds.push_back(sqlite3_last_insert_rowid(db));
        cursor.position = cursor.Count() - 1;
    } else {
        parameters.emplace_back().SetValue(static_cast<long long>(cursor.rowIds[static_cast<std::size_t>(cursor.position)]));
        Run(db, "UPDATE " + cursor.table + " SET " + names + " WHERE rowid = ?", parameters);
    }
    cursor.edit = Cursor::Edit::None;
    cursor.pending.clear();
    cursor.ReadCurrent();
}

void Recordset::CancelUpdate() {
    cursor_->Db();
    cursor_->edit = Cursor::Edit::None;
    cursor_->pending.clear();
}

void Recordset::Delete(AffectEnum /*affectRecords*/) {
    Cursor& cursor = *cursor_;
    cursor.RequireChangeable();
    if (cursor.edit == Cursor::Edit::Add || !cursor.HasCurrent())
        throw _com_error(adErrNoCurrentRecord, "there is no current row to delete");
    const auto at = cursor.rowIds.begin() + cursor.position;
    std::vector<CADOParameter> rowId(1);
    rowId.front().SetValue(static_cast<long long>(*at));
    Run(cursor.Db(), "DELETE FROM " + cursor.table + " WHERE rowid = ?", rowId);
    cursor.rowIds.erase(at);
    cursor.edit = Cursor::Edit::None;
    cursor.pending.clear();
    cursor.current.clear();
    cursor.deletedHere = true;
}

void Recordset::Requery(long /*options*/) {
    Cursor& cursor = *cursor_;
    cursor.Db();
    if (cursor.edit != Cursor::Edit::None)
        throw _com_error(E_FAIL, "the record set has a change not yet written: Update or CancelUpdate first");
    // As a close and an open: a query that no longer runs leaves the record set closed.
    const std::string query = cursor.query;
    cursor.Reset();
    cursor.Load(query, cursor.lockType);
}

}  // namespace ADODB
