#include "natural_order.h"

namespace pv::attribplus {
namespace {

bool IsDigit(unsigned char byte) { return byte >= '0' && byte <= '9'; }
bool IsSeparator(unsigned char byte) { return byte == '-' || byte == '.' || byte == '_'; }

// The byte at a position; 0 past the end, as at a text's terminator.
unsigned char ByteAt(std::string_view text, std::size_t at) {
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
}

// Compares the digit runs starting at a[i] and b[j] by value, moving both
// positions past their runs. Runs of any length compare without overflow:
// leading zeros are skipped, then the longer run is the larger number.
int CompareDigitRuns(std::string_view a, std::size_t& i, std::string_view b, std::size_t& j) {
    auto run = [](std::string_view text, std::size_t& at) {
        while (ByteAt(text, at) == '0' && IsDigit(ByteAt(text, at + 1))) ++at;
        const std::size_t first = at;
        while (IsDigit(ByteAt(text, at))) ++at;
        return text.substr(first, at - first);
    };
    const std::string_view runA = run(a, i);
    const std::string_view runB = run(b, j);
    if (runA.size() != runB.size()) return runA.size() < runB.size() ? -1 : 1;
    return runA.compare(runB);
}

}  // namespace

int CompareNatural(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        const unsigned char ca = ByteAt(a, i);
        const unsigned char cb = ByteAt(b, j);
        if (i >= a.size() || j >= b.size()) return ca - cb;
        if (IsDigit(ca) && IsDigit(cb)) {
            if (const int order = CompareDigitRuns(a, i, b, j)) return order;
            continue;
        }
        const bool separatorA = IsSeparator(ca);
        const bool separatorB = IsSeparator(cb);
        if (separatorA != separatorB) return separatorA ? 1 : -1;
        if (ca != cb) return ca - cb;
        ++i;
        ++j;
    }
}

}  // namespace pv::attribplus
