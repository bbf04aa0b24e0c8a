#pragma once
// The values ADO objects exchange: empty, null, 4- and 8-byte integers, doubles,
// booleans and texts (UTF-8). Conversions follow COM's: a text converts to a
// number only when it is one whole; a number out of range, or a null, refuses.
// A refused conversion raises _com_error.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "mfc/cstring.h"
#include "win32/com.h"

enum VARENUM : unsigned short {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_BOOL = 11,
    VT_I8 = 20,
};

class _variant_t {
public:
    _variant_t() = default;
    _variant_t(const char* text) : value_(std::string(text ? text : "")) {}
    _variant_t(const std::string& text) : value_(text) {}
    _variant_t(std::string&& text) : value_(std::move(text)) {}
    _variant_t(const CString& text) : value_(text.str()) {}
    _variant_t(std::int32_t number) : value_(number) {}
    _variant_t(std::int64_t number) : value_(number) {}
    _variant_t(double number) : value_(number) {}
    _variant_t(bool flag) : value_(flag) {}

    static _variant_t Null();

    VARENUM Type() const;
    bool IsNull() const { return Type() == VT_NULL; }

    // Text of the value: numbers in decimal (doubles in their shortest exact form),
    // booleans "True" or "False", an empty value "".
    CString ToText() const;
    // The value as a 4-byte integer; doubles round half to even.
    std::int32_t ToLong() const;
    std::int64_t ToInt64() const;
    double ToDouble() const;
    bool ToBool() const { return ToLong() != 0; }
    // The text of a VT_BSTR value, without a copy; an empty text for any other.
    const std::string& Text() const;

private:
    struct NullValue {
        bool operator==(const NullValue&) const = default;
    };
    using Value = std::variant<std::monostate, NullValue, std::int32_t, std::int64_t, double, bool, std::string>;
    Value value_;

public:
    bool operator==(const _variant_t& other) const = default;
};
