// Nested transactions as save points: level n is the save point "pv_level_n".

#include <string>

#include "ado/ado_database.h"

namespace {

std::string SavePoint(int level) { return "pv_level_" + std::to_string(level); }

}  // namespace

long CADODatabase::BeginTransaction() {
    if (!db_) {
        lastError_ = "the connection is not open";
        return -1;
    }
    // The level rises only once the save point exists: the first call makes pv_level_1 and returns
    // 1, a nested one pv_level_2 and 2.
    if (!Execute(("SAVEPOINT " + SavePoint(transactionLevel_ + 1)).c_str())) return -1;
    return ++transactionLevel_;
}

long CADODatabase::CommitTransaction() {
    if (!db_ || transactionLevel_ == 0) {
        lastError_ = db_ ? "no transaction to commit" : "the connection is not open";
        return 1;
    }
    // Releasing an inner level merges its changes into the level around it, which can still roll
    // them back.
    if (!Execute(("RELEASE " + SavePoint(transactionLevel_)).c_str())) return 1;
    --transactionLevel_;
    return 0;
}

long CADODatabase::RollbackTransaction() {
    if (!db_ || transactionLevel_ == 0) {
        lastError_ = db_ ? "no transaction to roll back" : "the connection is not open";
        return 1;
    }
    const std::string point = SavePoint(transactionLevel_);
    // ROLLBACK TO undoes the changes but leaves the save point in place; the RELEASE removes it,
    // so that SQLite's stack matches transactionLevel_ again.
    if (!Execute(("ROLLBACK TO " + point + "; RELEASE " + point).c_str())) return 1;
    --transactionLevel_;
    return 0;
}
