/*
 * Wraps the life of one SQLite statement: prepare it, bind its parameters, step through its rows,
 * then unbind it to run again. Failures come back as a false or Failed result with a text in
 * error, taken from SQLite or written here.
 */
#include "sqlite_statement.h"

#include <limits>

namespace pv::ado {
namespace {

// SQLite reads lengths as int; a longer text would be cut, so it is refused.
bool FitsInt(std::size_t size) { return size <= static_cast<std::size_t>(std::numeric_limits<int>::max()); }

}  // namespace

std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "database is not open"; }

// Finalises any statement held before, so one object can be prepared repeatedly, and each failure
// leaves it empty with rest untouched. As sql is a copy of the view, a caller may pass the same
// variable as sql and rest to walk through a script.
bool Statement::Prepare(sqlite3* db, std::string_view sql, std::string_view& rest, std::string& error) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    db_ = db;
    if (!db) {
        error = ErrorText(db);
        return false;
    }
    if (!FitsInt(sql.size())) {
        error = "statement text too long";
        return false;
    }
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, &tail) != SQLITE_OK) {
        error = ErrorText(db);
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        return false;
    }
    // For "SELECT 1; SELECT 2" the tail points just past the semicolon, so rest is " SELECT 2".
    rest = sql.substr(static_cast<std::size_t>(tail - sql.data()));
    return true;
}

bool Statement::PrepareSingle(sqlite3* db, std::string_view sql, std::string& error) {
    std::string_view rest;
    if (!Prepare(db, sql, rest, error)) return false;
    if (Empty()) {
        error = "no statement to run";
        return false;
    }
    // Compiling the remainder tells a harmless tail from a second statement: "DELETE FROM t; --
    // done" passes, as the comment compiles to nothing. If the remainder is refused, this object
    // still holds the first statement, so callers must go by the result.
    Statement next;
    std::string_view after;
    if (!next.Prepare(db, rest, after, error)) return false;
    if (!next.Empty()) {
        error = "more than one statement in a command";
        return false;
    }
    return true;
}

bool Statement::Bind(const std::vector<CADOParameter>& parameters, std::string& error) {
    const int marks = sqlite3_bind_parameter_count(statement_);
    // A mark left unbound would silently read as NULL, so a differing count is refused before
    // anything is bound.
    if (static_cast<std::size_t>(marks) != parameters.size()) {
        error = "the statement has " + std::to_string(marks) + " parameter marks but " +
                std::to_string(parameters.size()) + " parameters were given";
        return false;
    }
    // SQLite numbers parameters from 1, the vector from 0.
    for (int index = 1; index <= marks; ++index) {
        const CADOParameter::Value& value = parameters[static_cast<std::size_t>(index - 1)].GetValue();
        int result = SQLITE_OK;
        if (const CString* text = std::get_if<CString>(&value)) {
            if (!FitsInt(text->str().size())) {
                error = "parameter text too long";
                return false;
            }
            result = sqlite3_bind_text(statement_, index, text->GetString(), text->GetLength(), SQLITE_STATIC);
        } else if (const long long* number = std::get_if<long long>(&value)) {
            result = sqlite3_bind_int64(statement_, index, *number);
        } else if (const double* real = std::get_if<double>(&value)) {
            result = sqlite3_bind_double(statement_, index, *real);
        } else {
            result = sqlite3_bind_null(statement_, index);
        }
        if (result != SQLITE_OK) {
            error = ErrorText(db_);
            return false;
        }
    }
    return true;
}

// Both calls are needed: a reset keeps the bindings, and clearing them does not rewind the
// statement.
void Statement::Unbind() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

// Anything but a row or the end, a busy database included, counts as Failed; error is written only
// then.
Statement::Step Statement::Next(std::string& error) {
    switch (sqlite3_step(statement_)) {
        case SQLITE_ROW: return Step::Row;
        case SQLITE_DONE: return Step::Done;
        default: error = ErrorText(db_); return Step::Failed;
    }
}

bool Statement::RunToEnd(std::string& error) {
    Step step;
    while ((step = Next(error)) == Step::Row) {}
    return step == Step::Done;
}

}  // namespace pv::ado
