// Opening an ADO record set, moving in it and reading its fields.

#define SQLITE_ENABLE_COLUMN_METADATA 1
#include <sqlite3.h>

#include <strings.h>

#include <cctype>
#include <cstring>
#include <limits>

#include "adodb_cursor.h"
#include "native_access.h"
#include "win32/ascii_fold.h"

namespace ADODB {
namespace {

// Quotes a name for use in SQL and doubles the quotes inside it: a"b becomes "a""b".
std::string Identifier(const char* name) {
    std::string quoted = "\"";
    for (const char* at = name; *at; ++at) quoted += *at == '"' ? std::string("\"\"") : std::string(1, *at);
    return quoted + "\"";
}

// The query with the row id as its first column, when it begins with SELECT;
// empty otherwise.
std::string WithRowId(const std::string& query) {
    std::size_t at = 0;
    while (at < query.size() && std::isspace(static_cast<unsigned char>(query[at]))) ++at;
    // Seven characters are the keyword and the one after it, so reading query[at + 6] below stays
    // inside the text.
    if (query.size() - at < 7 || strncasecmp(query.c_str() + at, "SELECT", 6) != 0) return {};
    const unsigned char next = static_cast<unsigned char>(query[at + 6]);
    // The keyword must end here: "SELECT*" goes on, while a longer word that starts with the same
    // letters does not.
    if (!std::isspace(next) && next != '*') return {};
    // The result need not be valid SQL. "SELECT DISTINCT a FROM t" puts DISTINCT after a comma,
    // which does not prepare, and Load then keeps the rows themselves.
    return query.substr(0, at) + "SELECT rowid, " + query.substr(at + 6);
}

// Whether every column of the statement, from the first on, is a column of one
// table of the main database; table receives it.
bool OneTable(sqlite3_stmt* statement, std::string& table) {
    const int count = sqlite3_column_count(statement);
    for (int column = 0; column < count; ++column) {
        // SQLite gives the real table name even when the query uses an alias, and null for an
        // expression such as count(*), which therefore makes the record set unchangeable.
        const char* name = sqlite3_column_table_name(statement, column);
        const char* database = sqlite3_column_database_name(statement, column);
        if (!name || !database || std::strcmp(database, "main") != 0) return false;
        if (column == 0)
            table = name;
        else if (table != name)
            return false;
    }
    return count > 0;
}

_com_error NoCurrentRow() {
    return _com_error(adErrNoCurrentRecord,
                      "there is no current row: the record set is at its start or end, or "
                      "the row was deleted");
}

}  // namespace

// Integers take the smallest type that holds them: 2147483647 comes back as 32-bit and 2147483648
// as 64-bit, so one column can give both types in different rows.
_variant_t ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return _variant_t::Null();
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(statement, column);
            if (number >= std::numeric_limits<std::int32_t>::min() &&
                number <= std::numeric_limits<std::int32_t>::max())
                return _variant_t(static_cast<std::int32_t>(number));
            return _variant_t(static_cast<std::int64_t>(number));
        }
        case SQLITE_FLOAT: return _variant_t(sqlite3_column_double(statement, column));
        default: {
            // The text is asked for before its length, because the conversion to text can change
            // the byte count. Blobs come this way too, and the explicit length keeps zero bytes
            // inside the value.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return _variant_t(
                std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
        }
    }
}

// Doubles as the open check of the public methods, many of which ignore the result. A record set
// that holds its own rows gets null here and stays readable after its connection closes.
sqlite3* Recordset::Cursor::Db() const {
    if (!open) throw _com_error(adErrObjectClosed, "the record set is closed");
    if (!updatable) return nullptr;  // its rows are its own
    sqlite3* db = connection ? pv::ado::NativeAccess::Handle(connection->Database()) : nullptr;
    if (!db) throw _com_error(adErrObjectClosed, "the connection of the record set is closed");
    return db;
}

std::size_t FoldedNameHash::operator()(std::string_view name) const {
    std::size_t hash = 14695981039346656037ull;  // FNV-1a
    // Each character is folded before hashing, because names that FoldedNameEqual calls equal must
    // have equal hashes.
    for (const char ch : name) hash = (hash ^ static_cast<unsigned char>(pv::win32::AsciiLower(ch))) * 1099511628211ull;
    return hash;
}

bool FoldedNameEqual::operator()(std::string_view left, std::string_view right) const {
    if (left.size() != right.size()) return false;
    for (std::size_t at = 0; at < left.size(); ++at)
        if (pv::win32::AsciiLower(left[at]) != pv::win32::AsciiLower(right[at])) return false;
    return true;
}

void Recordset::Cursor::AddField(const char* name) {
    names.emplace_back(name ? name : "");
    // The index is the place just filled in names. For fields id, name, ID, a look-up of "id" in
    // any case finds 0, and the third is reached only by its number.
    fieldsByName.emplace(names.back(), static_cast<int>(names.size()) - 1);  // the first of a name wins
}

// Leaves connection, query and lockType alone, since Requery loads again from them.
void Recordset::Cursor::Reset() {
    open = false;
    names.clear();
    fieldsByName.clear();
    updatable = false;
    table.clear();
    columns.clear();
    rowIds.clear();
    rows.clear();
    position = 0;
    current.clear();
    currentDeleted = false;
    currentUnread = false;
    deletedHere = false;
    edit = Edit::None;
    pending.clear();
}

// Checks the query, empties the old state, then keeps either row ids or whole rows. The checks
// come before Reset, so a query refused by them changes nothing, and open is set only after the
// last row was read.
void Recordset::Cursor::Load(const std::string& text, LockTypeEnum lock) {
    sqlite3* db = connection ? pv::ado::NativeAccess::Handle(connection->Database()) : nullptr;
    if (!db) throw _com_error(adErrInvalidConnection, "the record set's connection is not open");
    std::string error;
    pv::ado::Statement statement;
    if (!statement.PrepareSingle(db, text, error)) throw pv::ado::ProviderError(db, error);
    // Both tests are needed: INSERT with RETURNING has columns but writes, and COMMIT counts as
    // read-only but has no columns.
    if (!sqlite3_stmt_readonly(statement.get()) || sqlite3_column_count(statement.get()) == 0)
        throw _com_error(DB_E_ERRORSINCOMMAND, "a record set reads rows: the statement must be a query");

    Reset();
    query = text;
    lockType = lock;
    const int count = sqlite3_column_count(statement.get());
    for (int column = 0; column < count; ++column) AddField(sqlite3_column_name(statement.get(), column));

    // Rows of one table's columns are kept by their ids, so they can be changed.
    pv::ado::Statement withIds;
    std::string ignored;
    // An empty text skips the row-id form, so a read-only record set always holds its own rows.
    const std::string rewritten = lock == adLockReadOnly ? std::string() : WithRowId(text);
    std::string tableName;
    // A failure to prepare the rewritten query is not an error; it only means the rows are copied
    // instead. The count must be exactly one more, so that column n + 1 here is field n of the
    // original.
    if (!rewritten.empty() && withIds.PrepareSingle(db, rewritten, ignored) &&
        sqlite3_column_count(withIds.get()) == count + 1 && OneTable(withIds.get(), tableName)) {
        updatable = true;
        table = Identifier(tableName.c_str());
        // Column 0 is the row id, so fields begin at 1. The origin name is the table's own:
        // "SELECT a AS b" gives a field named b that reads and writes column "a".
        for (int column = 1; column <= count; ++column)
            columns.push_back(Identifier(sqlite3_column_origin_name(withIds.get(), column)));
        pv::ado::Statement::Step step;
        // Only ids are collected, which fixes the rows and their order now; the values are read
        // later, one row at a time, by ReadCurrent.
        while ((step = withIds.Next(error)) == pv::ado::Statement::Step::Row)
            rowIds.push_back(sqlite3_column_int64(withIds.get(), 0));
        if (step == pv::ado::Statement::Step::Failed) throw pv::ado::ProviderError(db, error);
    } else {
        pv::ado::Statement::Step step;
        while ((step = statement.Next(error)) == pv::ado::Statement::Step::Row) {
            std::vector<_variant_t> row;
            for (int column = 0; column < count; ++column) row.push_back(ColumnValue(statement.get(), column));
            rows.push_back(std::move(row));
        }
        if (step == pv::ado::Statement::Step::Failed) throw pv::ado::ProviderError(db, error);
    }
    // Must come before ReadCurrent, which asks Db for the handle, and Db throws while open is
    // false.
    open = true;
    ReadCurrent();
}

void Recordset::Cursor::ReadCurrent() {
    current.clear();
    currentDeleted = false;
    currentUnread = false;
    deletedHere = false;
    // Just before the first row or past the last there is nothing to read, and current stays empty
    // without an error.
    if (position < 0 || position >= Count()) return;
    if (!updatable) {
        current = rows[static_cast<std::size_t>(position)];
        return;
    }
    sqlite3* db = Db();
    std::string error;
    if (rowReaderDb != db || rowReader.Empty()) {
        std::string list;
        for (const std::string& column : columns) list += (list.empty() ? "" : ", ") + column;
        if (!rowReader.PrepareSingle(db, "SELECT " + list + " FROM " + table + " WHERE rowid = ?", error))
            throw pv::ado::ProviderError(db, error);
        rowReaderDb = db;
    }
    sqlite3_reset(rowReader.get());
    sqlite3_bind_int64(rowReader.get(), 1, rowIds[static_cast<std::size_t>(position)]);
    const pv::ado::Statement::Step step = rowReader.Next(error);
    if (step == pv::ado::Statement::Step::Failed) {
        sqlite3_reset(rowReader.get());
        throw pv::ado::ProviderError(db, error);
    }
    if (step == pv::ado::Statement::Step::Row) {
        current.reserve(columns.size());
        for (int column = 0; column < static_cast<int>(columns.size()); ++column)
            current.push_back(ColumnValue(rowReader.get(), column));
    } else {
        currentDeleted = true;  // another connection deleted it
    }
    // Ends the read at once; a statement left on its row would keep a read transaction open on the
    // database.
    sqlite3_reset(rowReader.get());
}

// Takes a name or a zero-based number. It checks that the record set is open but not its
// connection, so callers that need the database call Db as well.
int Recordset::Cursor::FieldIndex(const _variant_t& index) const {
    if (!open) throw _com_error(adErrObjectClosed, "the record set is closed");
    if (index.Type() == VT_BSTR) {
        // Names are compared without ASCII case, as ADO does.
        const std::string& wanted = index.Text();
        const auto found = fieldsByName.find(std::string_view(wanted));
        if (found != fieldsByName.end()) return found->second;
        throw _com_error(adErrItemNotFound, "the record set has no field \"" + wanted + "\"");
    }
    const std::int32_t number = index.ToLong();
    // With three fields, 0 to 2 are valid, and -1 and 3 throw.
    if (number < 0 || number >= static_cast<std::int32_t>(names.size()))
        throw _com_error(adErrItemNotFound, "the record set has no field at position " + std::to_string(number));
    return number;
}

Recordset::Recordset() : cursor_(std::make_unique<Cursor>()) {}
Recordset::~Recordset() = default;

// The cursor type is not used. With adCmdTable the whole source is quoted as one table name, so it
// may contain spaces; with other options it is run as SQL. If Load throws, the record set stays
// closed and can be opened again.
void Recordset::Open(const char* source, const _ConnectionPtr& activeConnection, CursorTypeEnum /*cursorType*/,
                     LockTypeEnum lockType, long options) {
    if (cursor_->open) throw _com_error(adErrObjectOpen, "the record set is open already");
    const std::string text = source ? source : "";
    cursor_->connection = activeConnection;
    cursor_->Load(options == adCmdTable ? "SELECT * FROM " + Identifier(text.c_str()) : text, lockType);
}

long Recordset::GetState() const { return cursor_->open ? adStateOpen : adStateClosed; }

void Recordset::Close() {
    if (!cursor_->open) throw _com_error(adErrObjectClosed, "the record set is closed");
    // A change not yet written is dropped here, not saved.
    cursor_->Reset();
}

VARIANT_BOOL Recordset::GetBOF() const {
    cursor_->Db();
    return cursor_->AtBOF() ? VARIANT_TRUE : VARIANT_FALSE;
}

VARIANT_BOOL Recordset::GetEOF() const {
    cursor_->Db();
    return cursor_->AtEOF() ? VARIANT_TRUE : VARIANT_FALSE;
}

// Like the other moves, writes a pending change first, and a failed write throws before the
// position changes. On an empty record set this does nothing further, whereas MoveLast throws.
void Recordset::MoveFirst() {
    cursor_->Db();
    Update();
    cursor_->position = 0;
    cursor_->ReadCurrent();
}

void Recordset::MoveLast() {
    cursor_->Db();
    Update();
    if (cursor_->Count() == 0) throw NoCurrentRow();
    cursor_->position = cursor_->Count() - 1;
    cursor_->ReadCurrent();
}

void Recordset::MoveNext() {
    cursor_->Db();
    Update();
    // After a deletion the position already names the row that followed.
    const bool advanced = cursor_->deletedHere;
    if (!advanced && cursor_->AtEOF()) throw NoCurrentRow();
    // From the last of three rows the position goes from 2 to 3, which is EOF, and one more call
    // throws. If the last row was deleted, the position already equals the count, so the move ends
    // at EOF without a step.
    if (!advanced) ++cursor_->position;
    cursor_->ReadCurrent();
}

void Recordset::MovePrevious() {
    cursor_->Db();
    Update();
    // A deletion may have emptied the record set, which makes AtBOF true; the flag still allows
    // the one step back to before the start.
    if (cursor_->AtBOF() && !cursor_->deletedHere) throw NoCurrentRow();
    --cursor_->position;
    cursor_->ReadCurrent();
}

_variant_t Recordset::GetCollect(const _variant_t& index) const {
    const int field = cursor_->FieldIndex(index);
    cursor_->Db();
    if (static_cast<std::size_t>(field) < cursor_->pending.size() && cursor_->pending[static_cast<std::size_t>(field)])
        return *cursor_->pending[static_cast<std::size_t>(field)];
    // Must precede the row checks: during an add, current may still hold the row that was current
    // before, and its values would be returned for fields not yet set.
    if (cursor_->edit == Cursor::Edit::Add) return _variant_t::Null();
    // Done before HasCurrent, because this read can find that the row is gone and set
    // currentDeleted.
    if (cursor_->currentUnread) cursor_->ReadCurrent();
    if (!cursor_->HasCurrent()) throw NoCurrentRow();
    return cursor_->current[static_cast<std::size_t>(field)];
}

long Recordset::GetFieldCount() const {
    cursor_->Db();
    return static_cast<long>(cursor_->names.size());
}

}  // namespace ADODB
