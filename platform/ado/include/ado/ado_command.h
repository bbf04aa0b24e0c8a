#pragma once
// Commands with bound parameters: the command text marks each value with "?",
// and the parameters fill the marks in the order they were added. Values never
// become part of the SQL text, so any text is safe to pass.

#include <variant>
#include <vector>

#include "ado/ado_database.h"
#include "mfc/cstring.h"
#include "win32/types.h"

class CADOParameter {
public:
    using Value = std::variant<std::monostate, CString, long long, double>;

    // A null value.
    CADOParameter() = default;
    explicit CADOParameter(const CString& text) : value_(text) {}
    explicit CADOParameter(LPCTSTR text) : value_(CString(text)) {}
    explicit CADOParameter(int number) : value_(static_cast<long long>(number)) {}
    explicit CADOParameter(long long number) : value_(number) {}
    explicit CADOParameter(double number) : value_(number) {}

    void SetValue(const CString& text) { value_ = text; }
    void SetValue(long long number) { value_ = number; }
    void SetValue(double number) { value_ = number; }
    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    const Value& GetValue() const { return value_; }

private:
    Value value_;
};

class CADOCommand {
public:
    // The command runs on the connection given, which must outlive it.
    explicit CADOCommand(CADODatabase* activeConnection, LPCTSTR commandText = "");

    void SetText(LPCTSTR commandText) { text_ = commandText; }
    CString GetText() const { return text_; }
    CADODatabase* GetActiveConnection() const { return connection_; }

    void AddParameter(const CADOParameter& parameter) { parameters_.push_back(parameter); }
    const std::vector<CADOParameter>& GetParameters() const { return parameters_; }

    // Runs a command that returns no rows. False when the connection is not open,
    // the text is not one statement, the number of "?" marks differs from the
    // number of parameters, or the database refuses the statement.
    BOOL Execute();
    int GetRecordsAffected() const { return recordsAffected_; }
    CString GetLastErrorString() const { return lastError_; }

private:
    CADODatabase* connection_;
    CString text_;
    std::vector<CADOParameter> parameters_;
    CString lastError_;
    int recordsAffected_ = 0;
};
