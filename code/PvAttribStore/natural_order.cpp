/*
 * Orders names by walking their GBK bytes in step and comparing digit runs as numbers.
 * CompareNatural converts both names on every call, while SortNatural converts each name once and
 * sorts the converted keys together with the original names. Both rest on CompareBytes, so they
 * agree on the order.
 */
#include "natural_order.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "win32/codepage.h"

namespace pv::attribstore {
namespace {

bool IsDigit(unsigned char byte) { return byte >= '0' && byte <= '9'; }
bool IsSeparator(unsigned char byte) { return byte == '-' || byte == '.' || byte == '_'; }

// Compares the digit runs starting at a[i] and b[j] by value (any length) and
// moves both positions past their runs.
int CompareDigitRuns(std::string_view a, std::size_t& i, std::string_view b, std::size_t& j) {
    auto run = [](std::string_view text, std::size_t& at) {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(static_cast<unsigned char>(text[at]))) ++at;
        std::string_view digits = text.substr(start, at - start);
        while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
        return digits;
    };
    const std::string_view x = run(a, i);
    const std::string_view y = run(b, j);
    // Without leading zeros the longer run is the larger number: "10" beats "2" by length alone.
    // No integer is formed, so long runs cannot overflow.
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
}

int CompareBytes(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[j]);
        if (IsDigit(x) && IsDigit(y)) {
            // Equal runs may differ in length, so each position moves past its own run: "A01B" and
            // "A1B" meet again at "B". The continue skips the single-byte step below.
            if (const int order = CompareDigitRuns(a, i, b, j)) return order;
            continue;
        }
        if (IsSeparator(x) && IsSeparator(y)) {
            if (x != y) return x < y ? -1 : 1;
        } else if (IsSeparator(x)) {
            return 1;
        } else if (IsSeparator(y)) {
            return -1;
        } else if (x != y) {
            return x < y ? -1 : 1;
        }
        ++i;
        ++j;
    }
    // An ended name counts as 0, so a prefix sorts first: "GL" against "GL-1" gives 0 - 45, a
    // negative result.
    const int x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    const int y = j < b.size() ? static_cast<unsigned char>(b[j]) : 0;
    return x - y;
}

}  // namespace

int CompareNatural(const CString& a, const CString& b) {
    return CompareBytes(pv::codepage::Utf8ToGbk(a.str()), pv::codepage::Utf8ToGbk(b.str()));
}

void SortNatural(CStringArray& names) {
    std::vector<std::pair<std::string, CString>> keyed;
    for (const CString& name : names) keyed.emplace_back(pv::codepage::Utf8ToGbk(name.str()), name);
    // Swapping can reorder equal names: "A01", "A1", "A0" becomes "A0", "A1", "A01". A stable sort
    // would keep "A01" before "A1", so replacing this loop changes the visible order.
    for (std::size_t i = 0; i < keyed.size(); ++i)
        for (std::size_t j = i; j < keyed.size(); ++j)
            if (CompareBytes(keyed[i].first, keyed[j].first) > 0) std::swap(keyed[i], keyed[j]);
    names.RemoveAll();
    for (const auto& entry : keyed) names.Add(entry.second);
}

}  // namespace pv::attribstore
