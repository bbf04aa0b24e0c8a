#include "director/typed_values.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace memberbrowser {

namespace {

constexpr const char* kLengthRule = "须为大于0、不超过1000000的数（毫米）";

// True when the whole text, blanks and tabs around it aside, is one number in decimal
// notation (no hexadecimal, no trailing letters), which is then in `value`.
template <class T>
bool WholeNumber(CString text, T& value) {
    const std::string_view view = text.Trim(" \t").view();
    if (view.empty()) return false;
    const char* end = view.data() + view.size();
    const std::from_chars_result read = std::from_chars(view.data(), end, value);
    return read.ec == std::errc() && read.ptr == end;
}

bool IsDimension(double value, bool zeroAllowed) {
    return std::isfinite(value) && (zeroAllowed ? value >= 0 : value > 0) && value <= kMaxTypedMillimetres;
}

CString Refusal(const char* what, const CString& text, const char* rule) {
    CString message;
    message.Format("%s“%s”无效：%s！", what, text.GetString(), rule);
    return message;
}

}  // namespace

CString CountProblem(const CString& text) {
    long value = -1;
    if (WholeNumber(text, value) && value >= 0 && value <= kMaxTypedCount) return CString();
    return Refusal("数量", text, "须为0到999999之间的整数");
}

CString DimensionProblem(const char* what, const CString& text, bool zeroAllowed) {
    double value = -1;
    if (WholeNumber(text, value) && IsDimension(value, zeroAllowed)) return CString();
    return Refusal(what, text, zeroAllowed ? "须为0到1000000之间的数（毫米）" : kLengthRule);
}

namespace {

// The number the formula starts with; false when it starts with anything else.
bool ReadLeadingNumber(const CString& formula, double& value) {
    const char* start = formula.GetString();
    char* end = nullptr;
    value = std::strtod(start, &end);
    return end != start;
}

}  // namespace

CString LeadingNumber(const CString& formula) {
    double value = 0;
    if (!ReadLeadingNumber(formula, value)) return CString();
    CString text;
    text.Format("%g", value);
    return text;
}

CString FormulaProblem(const CString& formula) {
    double value = 0;
    if (!ReadLeadingNumber(formula, value) || IsDimension(value, false)) return CString();
    return Refusal("长度计算式", formula, (CString("开头的长度") + kLengthRule).GetString());
}

}  // namespace memberbrowser
