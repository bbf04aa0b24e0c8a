#pragma once
// The connection of the ADO wrapper classes, over SQLite. The database the
// connection string names is a SQLite file kept under the name the system gives
// it ("....mdb"); texts in it are UTF-8.
//
// No operation throws: a failure returns FALSE and leaves its reason for
// GetLastErrorString.

#include <string>
#include <vector>

#include "mfc/cstring.h"
#include "win32/types.h"

struct sqlite3;

namespace pv::ado {
class NativeAccess;

// Whether the file at the native path has bytes that are not a database's (it does not
// open with the database header): such a file is never opened, since SQLite would take
// a short one for an empty database and write over it. A missing file or one of no
// bytes is not foreign: the caller decides about those.
bool IsForeignFile(const std::string& path);
}  // namespace pv::ado

class CADODatabase {
public:
    CADODatabase() = default;
    ~CADODatabase();
    CADODatabase(const CADODatabase&) = delete;
    CADODatabase& operator=(const CADODatabase&) = delete;

    // Opens the existing database file named by the connection string's "Data
    // Source" ("\" or "/" separators); a missing file or one that is not a
    // database fails. User and password are accepted for the caller's sake: the
    // files have no accounts. An open connection is closed first.
    BOOL Open(LPCTSTR connectionString, LPCTSTR user = "", LPCTSTR password = "");
    BOOL IsOpen() const { return db_ != nullptr; }
    // Closing a connection that is not open does nothing.
    void Close();

    // Runs statements that return no rows; several may be given, separated by ";".
    BOOL Execute(LPCTSTR sql);
    // Rows changed by the last Execute.
    int GetRecordsAffected() const { return recordsAffected_; }

    // The native path of the open database file; empty when closed.
    CString GetDatabasePath() const { return databasePath_; }
    CString GetLastErrorString() const { return lastError_; }

    // Transactions nest: each Begin opens a level (a save point inside the outer
    // one) and returns the new level; Commit and Rollback end the innermost level
    // and return 0. A failure (closed connection, no open level) returns -1 from
    // Begin and a non-zero value from the others, with the reason kept.
    long BeginTransaction();
    long CommitTransaction();
    long RollbackTransaction();
    int GetTransactionLevel() const { return transactionLevel_; }

    // The names of the user tables (views) of the database, in name order,
    // appended to the list. FALSE when the connection is closed.
    BOOL GetTableNames(std::vector<CString>& names);
    BOOL GetViewNames(std::vector<CString>& names);
    // Whether the database has a table or view of exactly that name.
    BOOL HasTable(LPCTSTR name);

private:
    friend class CADOCommand;
    friend class pv::ado::NativeAccess;
    friend class CADORecordset;

    sqlite3* db_ = nullptr;
    CString connectionString_;
    CString databasePath_;
    CString lastError_;
    int recordsAffected_ = 0;
    int transactionLevel_ = 0;
};
