// Adding, changing and deleting rows through an ADO record set: one statement
// each, every value bound, committed at once (the connection has no open
// transaction of its own).

#include "adodb_cursor.h"
#include "native_access.h"

namespace ADODB {
namespace {

// Empty and null values both bind the default parameter; integers and booleans share one 64-bit
// form, and a type without a case of its own is bound as its text.
CADOParameter Parameter(const _variant_t& value) {
    switch (value.Type()) {
        case VT_EMPTY:
        case VT_NULL: return CADOParameter();
        case VT_I4:
        case VT_I8:
        case VT_BOOL: return CADOParameter(static_cast<long long>(value.ToInt64()));
        case VT_R8: return CADOParameter(value.ToDouble());
        default: return CADOParameter(CString(value.Text()));
    }
}

// Resets and unbinds a kept statement when its run ends, however it ends.
class UnbindOnExit {
public:
    explicit UnbindOnExit(pv::ado::Statement& statement) : statement_(statement) {}
    ~UnbindOnExit() { statement_.Unbind(); }
    UnbindOnExit(const UnbindOnExit&) = delete;
    UnbindOnExit& operator=(const UnbindOnExit&) = delete;

private:
    pv::ado::Statement& statement_;
};

// For a statement used once: it is prepared, bound and run to its end in that order, the first
// step that fails skips the rest, and the error text it left goes into the exception.
void Run(sqlite3* db, const std::string& sql, const std::vector<CADOParameter>& parameters) {
    std::string error;
    pv::ado::Statement statement;
    if (!statement.PrepareSingle(db, sql, error) || !statement.Bind(parameters, error) || !statement.RunToEnd(error))
        throw pv::ado::ProviderError(db, error);
}

}  // namespace

// Finds the statement kept under key, or makes the text, prepares it and keeps it. Statements
// belong to the connection that prepared them, so a different handle empties the map first. A
// failed prepare stores nothing, and the returned reference stays good while its entry is in the
// map.
pv::ado::Statement& Recordset::Cursor::Prepared(sqlite3* db, const std::string& key,
                                                const std::function<std::string()>& sql) {
    if (writersDb != db) {
        writers.clear();
        writersDb = db;
    }
    const auto known = writers.find(key);
    if (known != writers.end()) return *known->second;
    auto prepared = std::make_unique<pv::ado::Statement>();
    std::string error;
    if (!prepared->PrepareSingle(db, sql(), error)) throw pv::ado::ProviderError(db, error);
    return *writers.emplace(key, std::move(prepared)).first->second;
}

void Recordset::Cursor::RequireChangeable() const {
    // Called for its exception: a closed record set is also not updatable, so without this it
    // would be reported as read-only instead of closed.
    Db();
    if (!updatable)
        throw _com_error(adErrFeatureNotAvailable,
                         "the record set cannot change rows: it is read-only or not the columns of one table");
}

void Recordset::AddNew() {
    cursor_->RequireChangeable();
    // Writes a change still pending first; if that throws, the add does not begin. Nothing is
    // inserted until the next Update, and the position stays where it was, so CancelUpdate returns
    // to the same row.
    Update();
    cursor_->edit = Cursor::Edit::Add;
}

void Recordset::PutCollect(const _variant_t& index, _variant_t value) {
    cursor_->RequireChangeable();
    // Looked up before the edit begins, so an unknown field leaves the record set as it was.
    const int field = cursor_->FieldIndex(index);
    if (cursor_->edit == Cursor::Edit::None) {
        if (!cursor_->HasCurrent()) throw _com_error(adErrNoCurrentRecord, "there is no current row to change");
        cursor_->edit = Cursor::Edit::Change;
    }
    // Makes an empty slot for each field on the first assignment and keeps the values of earlier
    // ones. A slot that holds Null is written as a value, while an empty slot leaves its column
    // out of the statement.
    cursor_->pending.resize(cursor_->names.size());
    cursor_->pending[static_cast<std::size_t>(field)] = std::move(value);
}

void Recordset::Update() {
    Cursor& cursor = *cursor_;
    if (cursor.edit == Cursor::Edit::None) return;
    sqlite3* db = cursor.Db();
    const bool adding = cursor.edit == Cursor::Edit::Add;
    // One character for the kind and one for each column. With three columns, changing the second
    // gives "C-+-", and adding a row with the first and third set gives "A+-+".
    std::string key(cursor.columns.size() + 1, '-');
    key[0] = adding ? 'A' : 'C';
    std::vector<CADOParameter> parameters;
    parameters.reserve(cursor.columns.size() + 1);
    for (std::size_t field = 0; field < cursor.pending.size(); ++field) {
        if (!cursor.pending[field]) continue;
        key[field + 1] = '+';
        parameters.push_back(Parameter(*cursor.pending[field]));
    }
    // The row id comes after the field values because its placeholder, in the WHERE clause, is the
    // last one.
    if (!adding)
        parameters.emplace_back().SetValue(
            static_cast<long long>(cursor.rowIds[static_cast<std::size_t>(cursor.position)]));
    // The statement gives back the row id; the row is read again when a field is asked for.
    const auto sql = [&cursor, &key, adding] {
        std::string names, marks;
        const std::string returning = " RETURNING rowid";
        for (std::size_t field = 0; field < cursor.columns.size(); ++field) {
            const std::string& column = cursor.columns[field];
            if (key[field + 1] != '+') continue;
            names += (names.empty() ? "" : ", ") + column + (adding ? "" : " = ?");
            marks += marks.empty() ? "?" : ", ?";
        }
        if (!adding) return "UPDATE " + cursor.table + " SET " + names + " WHERE rowid = ?" + returning;
        // An add with no field set has no column list to write, so it needs this form.
        if (names.empty()) return "INSERT INTO " + cursor.table + " DEFAULT VALUES" + returning;
        return "INSERT INTO " + cursor.table + " (" + names + ") VALUES (" + marks + ")" + returning;
    };
    pv::ado::Statement& statement = cursor.Prepared(db, key, sql);
    std::string error;
    // SQLite refuses new bindings on a statement that was stepped and not reset.
    sqlite3_reset(statement.get());
    // The kept statement must not point into the parameters once they are gone.
    const UnbindOnExit unbind(statement);
    if (!statement.Bind(parameters, error)) throw pv::ado::ProviderError(db, error);
    const pv::ado::Statement::Step step = statement.Next(error);
    if (step == pv::ado::Statement::Step::Failed) throw pv::ado::ProviderError(db, error);
    const bool written = step == pv::ado::Statement::Step::Row;  // no row: another connection deleted it
    // Read before RunToEnd, which steps past the returned row.
    const std::int64_t rowId = written ? sqlite3_column_int64(statement.get(), 0) : 0;
    if (!statement.RunToEnd(error)) throw pv::ado::ProviderError(db, error);

    if (adding) {
        // The new row stays in the record set, wherever the query would place it.
        cursor.rowIds.push_back(rowId);
        cursor.position = cursor.Count() - 1;
    }
    // Reached only when the write succeeded. An exception above leaves the edit and its values
    // pending, so the caller can correct them or cancel.
    cursor.edit = Cursor::Edit::None;
    cursor.pending.clear();
    cursor.current.clear();
    cursor.deletedHere = false;
    cursor.currentDeleted = !written;
    cursor.currentUnread = written;
}

void Recordset::CancelUpdate() {
    cursor_->Db();
    cursor_->edit = Cursor::Edit::None;
    cursor_->pending.clear();
}

// Deletes the current row whatever the argument says, and drops a pending change to it.
void Recordset::Delete(AffectEnum /*affectRecords*/) {
    Cursor& cursor = *cursor_;
    cursor.RequireChangeable();
    if (cursor.edit == Cursor::Edit::Add || !cursor.HasCurrent())
        throw _com_error(adErrNoCurrentRecord, "there is no current row to delete");
    const auto at = cursor.rowIds.begin() + cursor.position;
    std::vector<CADOParameter> rowId(1);
    rowId.front().SetValue(static_cast<long long>(*at));
    Run(cursor.Db(), "DELETE FROM " + cursor.table + " WHERE rowid = ?", rowId);
    // The later ids move down by one: with ids 5, 8, 9 and position 1, removing 8 leaves 5, 9, and
    // position 1 now names 9. The flag set below tells the moves about this.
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
    // Reset leaves the connection, query and lock type in place for Load. The position goes back
    // to 0, and rows added since the last load stay only if the query returns them.
    cursor.Reset();
    cursor.Load(query, cursor.lockType);
}

}  // namespace ADODB
