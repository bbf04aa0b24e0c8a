#pragma once
// The state of an ADO record set: its rows (by row id when they can be changed,
// else the rows themselves), the current position and the change not yet written.

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ado/adodb.h"
#include "sqlite_statement.h"

namespace ADODB {

// A column of the current row of a statement as a value.
_variant_t ColumnValue(sqlite3_stmt* statement, int column);

// Field names compared without ASCII case, as ADO does; looked up by a view of the
// asked name, so a look-up makes no lower-case copy.
struct FoldedNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
};
struct FoldedNameEqual {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};

struct Recordset::Cursor {
    enum class Edit { None, Change, Add };

    // The database of a record set that reads its rows from it (null for one that
    // holds its rows); adErrObjectClosed when the record set or its connection is closed.
    sqlite3* Db() const;
    long Count() const { return static_cast<long>(updatable ? rowIds.size() : rows.size()); }
    bool AtBOF() const { return edit != Edit::Add && (position < 0 || Count() == 0); }
    bool AtEOF() const { return edit != Edit::Add && (position >= Count() || Count() == 0); }
    bool HasCurrent() const { return !AtBOF() && !AtEOF() && !currentDeleted && !deletedHere; }
    // Reads the row at the position into current (nothing when there is none).
    void ReadCurrent();
    void Load(const std::string& query, LockTypeEnum lockType);
    void Reset();
    int FieldIndex(const _variant_t& index) const;
    void AddField(const char* name);
    void RequireChangeable() const;

    _ConnectionPtr connection;
    std::string query;
    LockTypeEnum lockType = adLockReadOnly;
    bool open = false;
    std::vector<std::string> names;
    // Each field's position by its name, for lookups by name.
    std::unordered_map<std::string, int, FoldedNameHash, FoldedNameEqual> fieldsByName;

    // A record set of one table's columns: the row ids, the table and the
    // column each field reads, all as quoted identifiers.
    bool updatable = false;
    std::string table;
    std::vector<std::string> columns;
    std::vector<std::int64_t> rowIds;
    // Any other: the rows as the query gave them.
    std::vector<std::vector<_variant_t>> rows;

    long position = 0;
    std::vector<_variant_t> current;
    // The current row is gone from the table (another connection deleted it).
    bool currentDeleted = false;
    // The current row was written and is read again when a field is asked for.
    bool currentUnread = false;
    // Delete removed the current row: the position names the row that followed it.
    bool deletedHere = false;
    Edit edit = Edit::None;
    // The changed fields' values, by field (empty when nothing is pending).
    std::vector<std::optional<_variant_t>> pending;

    // The statement that reads a row by its id, and those that write rows, each
    // prepared once per connection.
    // Write statements are kept by a key naming the statement's kind and fields;
    // the text is made only when the key is new.
    pv::ado::Statement& Prepared(sqlite3* db, const std::string& key, const std::function<std::string()>& sql);
    pv::ado::Statement rowReader;
    sqlite3* rowReaderDb = nullptr;
    std::map<std::string, std::unique_ptr<pv::ado::Statement>> writers;
    sqlite3* writersDb = nullptr;
};

}  // namespace ADODB
