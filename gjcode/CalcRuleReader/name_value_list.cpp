/*
 * Looks up and writes flat lists in which each name is followed by its value, and takes apart the
 * short texts rules use: separated pieces, numbers and calls. Names match without regard to case,
 * and the first pair of a name wins, in the linear functions and in PairIndex alike. PairIndex
 * extends its map through Track as the list grows and does not look again at positions already
 * indexed, so pairs may be appended but not moved or removed.
 */
#include "CalcRuleReader/NameValueList.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "win32/codepage.h"

namespace pv::rules {

INT_PTR FindPairValue(const CStringArray& pairs, const CString& name) {
    // Steps by two so that a value is never matched as a name; a last name without a value is
    // passed over.
    for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2)
        if (pairs[i].CompareNoCase(name) == 0) return i + 1;
    return -1;
}

bool LookUpPair(const CStringArray& pairs, const CString& name, CString& value) {
    const INT_PTR at = FindPairValue(pairs, name);
    // The caller's value is left as it was when the name is missing.
    if (at < 0) return false;
    value = pairs[at];
    return true;
}

void WritePair(CStringArray& pairs, const CString& name, const CString& value) {
    const INT_PTR at = FindPairValue(pairs, name);
    if (at >= 0) {
        pairs[at] = value;
        return;
    }
    pairs.Add(name);
    pairs.Add(value);
}

PairIndex::PairIndex(CStringArray& pairs) : pairs_(pairs) { Track(); }

INT_PTR PairIndex::Find(const CString& name) const {
    const auto found = values_.find(pv::codepage::GbkOrderKeyNoCase(name.view()));
    return found == values_.end() ? -1 : found->second;
}

bool PairIndex::LookUp(const CString& name, CString& value) const {
    const INT_PTR at = Find(name);
    if (at < 0) return false;
    value = pairs_[at];
    return true;
}

void PairIndex::Write(const CString& name, const CString& value) {
    // Catches up with pairs appended to the list directly; otherwise a name already there could be
    // added twice.
    Track();
    if (const INT_PTR at = Find(name); at >= 0) {
        pairs_[at] = value;
        return;
    }
    pairs_.Add(name);
    pairs_.Add(value);
    Track();
}

void PairIndex::Track() {
    // A name in the last place with no value after it is no pair yet: it waits for its value.
    for (; indexed_ + 1 < pairs_.GetSize(); indexed_ += 2)
        values_.try_emplace(pv::codepage::GbkOrderKeyNoCase(pairs_[indexed_].view()), indexed_ + 1);
}

// Empty pieces are kept: "a$$b" gives "a", "" and "b", and an empty text gives one empty piece, so
// pieces[0] always exists. The text must not be an element of pieces, which is emptied first.
void SplitAt(const CString& text, char separator, CStringArray& pieces) {
    pieces.RemoveAll();
    const std::string_view all = text.view();
    std::size_t start = 0;
    for (std::size_t at = all.find(separator); at != std::string_view::npos; at = all.find(separator, start)) {
        pieces.Add(CString(all.substr(start, at - start)));
        start = at + 1;
    }
    pieces.Add(CString(all.substr(start)));
}

std::optional<double> PlainNumber(const CString& text) {
    const std::string& bytes = text.str();
    const std::size_t first = bytes.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = bytes.find_last_not_of(" \t");
    const std::string number = bytes.substr(first, last - first + 1);
    // strtod would take hexadecimal, "inf" and "nan" too; a user's number is none of them.
    if (number.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // "1-2" passes the character test but strtod stops after the 1, and "1e999" overflows to
    // infinity; both are refused here.
    if (end != number.c_str() + number.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// More lenient than PlainNumber: "12abc" gives 12 and "abc" gives 0. Values beyond int are
// clamped, not wrapped.
int LeadingInteger(const CString& text) {
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

CallText ParseCallText(const CString& text) {
    CallText call;
    const int open = text.Find('(');
    const int close = text.Find(')');
    if (open < 0 && close < 0) {
        call.valid = true;
        call.name = text;
        return call;
    }
    // A missing ")" is -1 and so also less than open. "f(a,b)" goes on to give the name "f" and
    // two arguments, "f()" one empty argument.
    if (open < 0 || close < open) return call;
    call.valid = true;
    call.name = text.Left(open);
    SplitAt(text.Mid(open + 1, close - open - 1), ',', call.args);
    return call;
}

}  // namespace pv::rules
