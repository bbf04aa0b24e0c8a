#include "text_numbers.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text starts as the numbers the program writes do: a digit, or a decimal
// point before one, after an optional minus. Both readers take the same longest
// number from such a text, and round it alike (correctly); only a text of another
// form (blanks or a plus first, a hexadecimal number, a word such as "inf") is left to
// the C library, whose slow path every row's half dozen numbers would otherwise take.
// The program keeps the "C" locale, whose decimal point both readers use.
bool StartsPlain(std::string_view text, bool fraction) {
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    if (at < text.size() && fraction && text[at] == '.') ++at;
    if (at >= text.size() || !IsDigit(text[at])) return false;
    const bool hexadecimal = text[at] == '0' && at + 1 < text.size() && (text[at + 1] == 'x' || text[at + 1] == 'X');
    return !hexadecimal;
}

}  // namespace

double TextToDouble(const CString& text) {
    const std::string_view view = text.view();
    if (StartsPlain(view, true)) {
        double value = 0;
        // Out of range: the C library's infinity or tiny value, as atof gives.
        if (std::from_chars(view.data(), view.data() + view.size(), value).ec == std::errc()) return value;
    }
    return std::atof(text);
}

int TextToInt(const CString& text) {
    const std::string_view view = text.view();
    if (StartsPlain(view, false)) {
        long value = 0;
        if (std::from_chars(view.data(), view.data() + view.size(), value).ec == std::errc()) {
            return static_cast<int>(value);
        }
    }
    return std::atoi(text);
}
