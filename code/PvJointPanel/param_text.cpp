/*
 * Decides whether a typed text suits a variable's format code: 'd' takes whole numbers from 0 up,
 * 'g' takes decimal numbers, and any other code accepts every text. A refusal fills the message
 * for the caller to show; success leaves it alone.
 */
#include "PvJointPanel/ParamText.h"

#include <cctype>
#include <string>

namespace {

bool IsDigits(const std::string& text, size_t from, size_t to) {
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i) {
        // The cast is needed because isdigit is undefined for negative values, which bytes of
        // non-ASCII text can be where char is signed.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

// Leading zeros are refused: "0" and "10" pass, "007" and an empty text do not.
bool IsWholeNumber(const std::string& text) {
    return IsDigits(text, 0, text.size()) && (text == "0" || text[0] != '0');
}

// "-" only in front, one "." only after a digit: "1-2", "1..2", "-", ".5" and
// "-.5" are not numbers.
bool IsNumber(const std::string& text) {
    const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const size_t point = text.find('.', start);
    if (point == std::string::npos) return IsDigits(text, start, text.size());
    // A trailing point is allowed, so "5." passes like "5.0".
    return IsDigits(text, start, point) && (point + 1 == text.size() || IsDigits(text, point + 1, text.size()));
}

}  // namespace

bool CheckParamText(const CString& text, char format, CString& message) {
    if (format == 'd' && !IsWholeNumber(text.str())) {
        message = "输入应为大于等于0的整数";
        return false;
    }
    if (format == 'g' && !IsNumber(text.str())) {
        message = "应选择选项或输入数值";
        return false;
    }
    return true;
}
