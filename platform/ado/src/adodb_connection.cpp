#include <sqlite3.h>
#include <strings.h>

#include <optional>
#include <string>

#include "ado/adodb.h"
#include "ado/connection_string.h"
#include "adodb_cursor.h"
#include "native_access.h"
#include "sqlite_statement.h"

namespace pv::ado {

_com_error ProviderError(sqlite3* db, const std::string& description) {
    const bool refused = db && (sqlite3_errcode(db) & 0xff) == SQLITE_CONSTRAINT;
    return _com_error(refused ? ADODB::DB_E_INTEGRITYVIOLATION : ADODB::DB_E_ERRORSINCOMMAND, description);
}

}  // namespace pv::ado

namespace {

// Whether the connection text asks for ADO's read-only mode ("Mode=Read").
bool IsReadMode(const char* connectionString) {
    std::string error;
    const auto parsed = pv::ado::ConnectionString::Parse(connectionString, error);
    const std::optional<std::string> mode = parsed ? parsed->Get("Mode") : std::nullopt;
    return mode && strcasecmp(mode->c_str(), "Read") == 0;
}

}  // namespace

namespace ADODB {

void Connection::Open(const char* connectionString, const char* user, const char* password, long /*options*/) {
    if (database_.IsOpen()) throw _com_error(adErrObjectOpen, "the connection is open already");
    if (!database_.Open(connectionString ? connectionString : "", user ? user : "", password ? password : ""))
        throw _com_error(E_FAIL, database_.GetLastErrorString().str());
    if (IsReadMode(connectionString ? connectionString : "")) {
        // Read only: the file keeps its journal as it is, and nothing changes it
        // through this connection.
        if (!database_.Execute("PRAGMA query_only = 1")) {
            const std::string reason = database_.GetLastErrorString().str();
            database_.Close();
            throw _com_error(E_FAIL, reason);
        }
        return;
    }
    // Outside modules write row by row and every Update commits: with a write-ahead
    // log a commit appends to the log without waiting for the disk, and the file
    // stays whole if the process dies. A database that cannot switch keeps its
    // journal, which is as safe, only slower.
    database_.Execute("PRAGMA journal_mode = WAL");
    if (!database_.Execute("PRAGMA synchronous = NORMAL")) {
        const std::string reason = database_.GetLastErrorString().str();
        database_.Close();
        throw _com_error(E_FAIL, reason);
    }
}

void Connection::Close() {
    if (!database_.IsOpen()) throw _com_error(adErrObjectClosed, "the connection is closed");
    database_.Close();
}

_RecordsetPtr Connection::Execute(const char* commandText, _variant_t* recordsAffected, long /*options*/) {
    sqlite3* db = pv::ado::NativeAccess::Handle(database_);
    if (!db) throw _com_error(adErrObjectClosed, "the connection is closed");
    std::string error;
    pv::ado::Statement statement;
    if (!statement.PrepareSingle(db, commandText ? commandText : "", error)) throw pv::ado::ProviderError(db, error);
    _RecordsetPtr rows;
    if (FAILED(rows.CreateInstance())) throw _com_error(CO_E_NOTINITIALIZED, "COM is not initialised");
    const int columns = sqlite3_column_count(statement.get());
    if (columns == 0) {
        if (!statement.RunToEnd(error)) throw pv::ado::ProviderError(db, error);
        if (recordsAffected) *recordsAffected = static_cast<std::int32_t>(sqlite3_changes(db));
        return rows;
    }
    Recordset::Cursor& cursor = *rows->cursor_;
    for (int column = 0; column < columns; ++column) cursor.AddField(sqlite3_column_name(statement.get(), column));
    pv::ado::Statement::Step step;
    while ((step = statement.Next(error)) == pv::ado::Statement::Step::Row) {
        std::vector<_variant_t> row;
        for (int column = 0; column < columns; ++column) row.push_back(ColumnValue(statement.get(), column));
        cursor.rows.push_back(std::move(row));
    }
    if (step == pv::ado::Statement::Step::Failed) throw pv::ado::ProviderError(db, error);
    cursor.open = true;
    cursor.ReadCurrent();
    if (recordsAffected) *recordsAffected = static_cast<std::int32_t>(-1);
    return rows;
}

}  // namespace ADODB
