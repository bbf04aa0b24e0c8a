#include "director/typed_values.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "MemberModel/PieceCount.h"
#include "PvFormula/ExpMng.h"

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
    if (WholeNumber(text, value) && MEMBERMODEL::IsCount(value)) return CString();
    return Refusal("数量", text, "须为0到999999之间的整数");
}

CString DimensionProblem(const char* what, const CString& text, bool zeroAllowed) {
    double value = -1;
    if (WholeNumber(text, value) && IsDimension(value, zeroAllowed)) return CString();
    return Refusal(what, text, zeroAllowed ? "须为0到1000000之间的数（毫米）" : kLengthRule);
}

namespace {

// The length the formula works out to, by the project's expression evaluator (numbers,
// operators, brackets and functions; no variables); false when it does not evaluate.
bool EvaluateFormula(const CString& formula, double& value) {
    CString text = formula;  // the evaluator takes the blanks out in place
    CExpMng evaluator;
    return evaluator.Cal(text, value) == 0;  // an infinite or NaN result is a fault of its own
}

bool IsBlank(CString text) { return text.Trim(" \t").IsEmpty(); }

}  // namespace

CString FormulaLength(const CString& formula) {
    double value = 0;
    if (IsBlank(formula) || !EvaluateFormula(formula, value)) return CString();
    CString text;
    text.Format("%.10g", value);
    return text;
}

CString FormulaProblem(const CString& formula) {
    double value = 0;
    if (IsBlank(formula) || (EvaluateFormula(formula, value) && IsDimension(value, false))) return CString();
    return Refusal("长度计算式", formula, "须为算得大于0、不超过1000000的长度（毫米）的算式");
}

}  // namespace memberbrowser
