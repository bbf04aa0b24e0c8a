#include "ado/ado_database.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "ado/connection_string.h"
#include "sqlite_statement.h"
#include "win32/paths.h"

namespace {

// Lets a locked database wait a little for another connection instead of failing at once.
constexpr int kBusyTimeoutMs = 2000;

// SQLite may read a name beginning "file:" as a URI; a path from the current folder never is.
std::string NotAUri(std::string path) { return path.starts_with('/') ? path : "./" + path; }

}  // namespace

namespace pv::ado {

bool IsForeignFile(const std::string& path) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its closing zero byte
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    char bytes[sizeof kHeader] = {};
    file.read(bytes, sizeof bytes);
    if (file.gcount() == 0) return false;
    return file.gcount() != static_cast<std::streamsize>(sizeof bytes) ||
           std::memcmp(bytes, kHeader, sizeof bytes) != 0;
}

}  // namespace pv::ado

CADODatabase::~CADODatabase() { Close(); }

BOOL CADODatabase::Open(LPCTSTR connectionString, LPCTSTR /*user*/, LPCTSTR /*password*/) {
    Close();
    connectionString_ = connectionString;

    std::string error;
    const auto parsed = pv::ado::ConnectionString::Parse(connectionString_.view(), error);
    if (!parsed) {
        lastError_ = error.c_str();
        return FALSE;
    }
    const auto source = parsed->Get("Data Source");
    if (!source || source->empty()) {
        lastError_ = "the connection string names no \"Data Source\"";
        return FALSE;
    }

    const std::string path = pv::path::ToNative(*source);
    std::error_code status;
    if (!std::filesystem::is_regular_file(path, status)) {
        lastError_ = ("database file not found: " + path).c_str();
        return FALSE;
    }

    if (pv::ado::IsForeignFile(path)) {
        lastError_ = ("file is not a database: " + path).c_str();
        return FALSE;
    }
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(NotAUri(path).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (opened != SQLITE_OK) {
        lastError_ = ("cannot open database " + path + ": " + pv::ado::ErrorText(db)).c_str();
        sqlite3_close_v2(db);
        return FALSE;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // SQLite reads the file lazily: look at its schema now so that a file that is
    // not a database fails here rather than at the first query.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        lastError_ = ("cannot open database " + path + ": " + pv::ado::ErrorText(db)).c_str();
        sqlite3_close_v2(db);
        return FALSE;
    }
    db_ = db;
    databasePath_ = path;
    lastError_.Empty();
    return TRUE;
}

void CADODatabase::Close() {
    if (!db_) return;
    // Wrapper record sets keep no statements; an ADO record set may keep prepared
    // ones, which the close leaves to be finalised with it (close_v2).
    sqlite3_close_v2(db_);
    db_ = nullptr;
    databasePath_.Empty();
    transactionLevel_ = 0;
}

BOOL CADODatabase::Execute(LPCTSTR sql) {
    recordsAffected_ = 0;
    std::string error;
    std::string_view rest = sql ? sql : "";
    while (!rest.empty()) {
        pv::ado::Statement statement;
        if (!statement.Prepare(db_, rest, rest, error)) {
            lastError_ = error.c_str();
            return FALSE;
        }
        if (statement.Empty()) break;
        if (!statement.RunToEnd(error)) {
            lastError_ = error.c_str();
            return FALSE;
        }
        recordsAffected_ = sqlite3_changes(db_);
    }
    lastError_.Empty();
    return TRUE;
}
