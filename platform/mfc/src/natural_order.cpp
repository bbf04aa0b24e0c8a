#include "mfc/natural_order.h"

#include <string>
#include <utility>
#include <vector>

#include "win32/codepage.h"

namespace pv::mfc {
namespace {

bool IsDigit(unsigned char byte) { return byte >= '0' && byte <= '9'; }
bool IsSeparator(unsigned char byte) { return byte == '-' || byte == '.' || byte == '_'; }

// The byte at a position; 0 past the end, as at a text's terminator.
unsigned char ByteAt(std::string_view text, std::size_t at) {
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
}

// Compares the digit runs starting at a[i] and b[j] by value and moves both
// positions past their runs: leading zeros are skipped, then the longer run is
// the larger number, then the digits decide.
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

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The length of the equal beginning of two UTF-8 texts, ending at the start of a
// character and before any digit run it would split.
std::size_t CommonStart(std::string_view a, std::string_view b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    if (at == a.size() && at == b.size()) return at;
    const auto continues = [](std::string_view text, std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    while (at > 0 && (continues(a, at) || continues(b, at) || IsDigit(ByteAt(a, at - 1)))) --at;
    return at;
}

}  // namespace

int CompareNaturalBytes(std::string_view a, std::string_view b) {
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

int CompareNatural(const CString& a, const CString& b) {
    std::string_view textA = a.view();
    std::string_view textB = b.view();
    // The texts compare as their code page 936 bytes, but a sorted insertion compares
    // mostly equal texts and texts that differ in plain ASCII after a common beginning:
    // neither needs converting. The common beginning is skipped up to a whole
    // character outside a digit run (its characters are equal, so they decide nothing,
    // and a number is compared whole).
    const std::size_t common = CommonStart(textA, textB);
    if (common == textA.size() && common == textB.size()) return 0;
    textA.remove_prefix(common);
    textB.remove_prefix(common);
    if (IsAscii(textA) && IsAscii(textB)) return CompareNaturalBytes(textA, textB);
    return CompareNaturalBytes(pv::codepage::Utf8ToGbk(textA), pv::codepage::Utf8ToGbk(textB));
}

void SortNatural(CStringArray& texts, bool descending) {
    // Each text is converted once; the comparisons walk the code page 936 bytes.
    std::vector<std::pair<std::string, CString>> keyed;
    keyed.reserve(static_cast<std::size_t>(texts.GetSize()));
    for (const CString& text : texts) keyed.emplace_back(pv::codepage::Utf8ToGbk(text.view()), text);

    for (std::size_t i = 0; i < keyed.size(); ++i) {
        for (std::size_t j = i + 1; j < keyed.size(); ++j) {
            const int order = CompareNaturalBytes(keyed[i].first, keyed[j].first);
            if (descending ? order < 0 : order > 0) std::swap(keyed[i], keyed[j]);
        }
    }
    for (std::size_t i = 0; i < keyed.size(); ++i) texts[static_cast<INT_PTR>(i)] = keyed[i].second;
}

}  // namespace pv::mfc
