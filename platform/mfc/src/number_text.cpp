#include "mfc/number_text.h"

#include <charconv>
#include <system_error>

namespace pv::mfc {

CString FixedText(double value, int decimals) {
    // Enough for any double to 17 decimals but the largest magnitudes, which take
    // the general path.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error == std::errc()) return CString(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    CString text;
    text.Format("%.*f", decimals, value);
    return text;
}

CString IntegerText(int value) {
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return CString(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

}  // namespace pv::mfc
