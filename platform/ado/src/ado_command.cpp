/*
 * Runs the command's text as one SQL statement with its parameters bound, and keeps either the
 * count of changed rows or the reason it failed.
 */
#include "ado/ado_command.h"

#include <sqlite3.h>

#include <string>

#include "sqlite_statement.h"

CADOCommand::CADOCommand(CADODatabase* activeConnection, LPCTSTR commandText)
    : connection_(activeConnection), text_(commandText) {}

BOOL CADOCommand::Execute() {
    recordsAffected_ = 0;
    std::string error;
    pv::ado::Statement statement;
    sqlite3* db = connection_ ? connection_->db_ : nullptr;
    // The chain stops at the first step that fails, so error holds that step's reason.
    if (!statement.PrepareSingle(db, text_.view(), error) || !statement.Bind(parameters_, error) ||
        !statement.RunToEnd(error)) {
        lastError_ = error.c_str();
        return FALSE;
    }
    recordsAffected_ = sqlite3_changes(db);
    lastError_.Empty();
    return TRUE;
}
