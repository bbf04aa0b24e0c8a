/*
 * Lays a table out in two passes: the first finds the widest cell of each column, the second pads
 * every cell to it plus two blanks. Both measure with DisplayWidth, in terminal columns and not
 * bytes, so the padding cannot fall below zero.
 */
#include "text_table.h"

#include <algorithm>

namespace sheetviewer {
namespace {

// Trailing blanks carry no meaning on a terminal and upset comparisons of the output.
std::string WithoutTrailingBlanks(std::string line) {
    // For a line of blanks alone the search gives npos, which plus 1 wraps to 0 and empties the
    // line.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace

std::size_t DisplayWidth(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone tells the length: "轴A" is 3 bytes and 1, so 2 columns and 1,
        // together 3.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Three- and four-byte characters are the wide ones (CJK and full-width forms).
        width += length >= 3 ? 2 : 1;
        i += length;
    }
    return width;
}

void TextTable::LeaveOut(const std::vector<std::string>& headers) {
    // Goes from the last column to the first, so that erasing one does not shift those still to be
    // checked.
    for (std::size_t c = headers_.size(); c-- > 0;) {
        if (std::find(headers.begin(), headers.end(), headers_[c]) == headers.end()) continue;
        headers_.erase(headers_.begin() + static_cast<std::ptrdiff_t>(c));
        for (auto& row : rows_)
            if (c < row.size()) row.erase(row.begin() + static_cast<std::ptrdiff_t>(c));
    }
}

std::string TextTable::Render() const {
    std::vector<std::size_t> widths(headers_.size(), 0);
    const auto measure = [&widths](const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], DisplayWidth(cells[c]));
    };
    measure(headers_);
    for (const auto& row : rows_) measure(row);

    const auto line = [&widths](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            // A short row is filled with blanks; cells beyond the headers are not shown.
            const std::string cell = c < cells.size() ? cells[c] : std::string();
            text += cell + std::string(widths[c] - DisplayWidth(cell) + 2, ' ');
        }
        return WithoutTrailingBlanks(text) + "\n";
    };
    std::string out = line(headers_);
    std::size_t total = 0;
    for (std::size_t width : widths) total += width + 2;
    // The last column's gap is taken off: widths 4 and 6 add up to 12, and the rule is 10 long.
    // The test keeps the unsigned subtraction from wrapping when there are no columns.
    out += std::string(total > 2 ? total - 2 : 0, '-') + "\n";
    for (const auto& row : rows_) out += line(row);
    return out;
}

}  // namespace sheetviewer
