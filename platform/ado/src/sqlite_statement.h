#pragma once
// A prepared SQLite statement, finalised when it goes, with the binding of the
// wrapper's parameters. Errors come back as texts for the last-error strings.

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "ado/ado_command.h"

namespace pv::ado {

class Statement {
public:
    enum class Step { Row, Done, Failed };

    Statement() = default;
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Prepares the first statement of the text; rest receives the text after it.
    // A text of blanks and comments only prepares nothing (Empty is then true).
    bool Prepare(sqlite3* db, std::string_view sql, std::string_view& rest, std::string& error);
    // Prepares the text, which must hold exactly one statement.
    bool PrepareSingle(sqlite3* db, std::string_view sql, std::string& error);
    bool Empty() const { return statement_ == nullptr; }

    // Binds the parameters to the "?" marks in order; their numbers must agree.
    // Texts are bound in place, not copied: the parameters must outlive the steps,
    // and a statement kept for later is unbound once it has run.
    bool Bind(const std::vector<CADOParameter>& parameters, std::string& error);
    // Resets the statement and lets go of its parameters.
    void Unbind();

    Step Next(std::string& error);
    // Steps through every row to the end, for statements run for their effect;
    // false, with the reason in error, when a step fails.
    bool RunToEnd(std::string& error);
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

// The database's message for its last failure.
std::string ErrorText(sqlite3* db);

}  // namespace pv::ado
