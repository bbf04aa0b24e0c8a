#pragma once
// The small texts the rule language and the wizards share: name/value lists
// (name, value, name, value ...), texts split at a separator, and call texts of the
// form name(arg,arg).

#include <optional>
#include <string>
#include <unordered_map>

#include "CalcRuleReader_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace pv::rules {

// The position of the value of the first pair whose name (an even position)
// equals `name` without regard to ASCII case; -1 when there is none. A name in the
// last place with no value after it is not a pair.
CALCRULEREADER_EXPORT INT_PTR FindPairValue(const CStringArray& pairs, const CString& name);

// The value of the first pair of that name; false, value untouched, when none.
CALCRULEREADER_EXPORT bool LookUpPair(const CStringArray& pairs, const CString& name, CString& value);

// Replaces the value of the first pair of that name, or appends the pair.
CALCRULEREADER_EXPORT void WritePair(CStringArray& pairs, const CString& name, const CString& value);

// An index of a name/value list's names (compared as FindPairValue compares them, each
// at its first pair), so that looking up or writing the many pairs of a long list takes
// one step each instead of a walk of the list. The list changes only through Write, or
// by pairs appended at its end that Track then takes in.
class CALCRULEREADER_EXPORT PairIndex {
public:
    explicit PairIndex(CStringArray& pairs);
    PairIndex(const PairIndex&) = delete;
    PairIndex& operator=(const PairIndex&) = delete;

    CStringArray& Pairs() { return pairs_; }
    // As FindPairValue and LookUpPair of the list.
    INT_PTR Find(const CString& name) const;
    bool LookUp(const CString& name, CString& value) const;
    // As WritePair into the list.
    void Write(const CString& name, const CString& value);
    // Takes in the pairs appended to the list since it was indexed last.
    void Track();

private:
    CStringArray& pairs_;
    std::unordered_map<std::string, INT_PTR> values_;  // key of a name -> position of its first value
    INT_PTR indexed_ = 0;  // pairs_[0, indexed_) are indexed
};

// The pieces between separators, empty ones included, and the text after the last:
// n separators give n + 1 pieces, the empty text one empty piece. Replaces pieces.
CALCRULEREADER_EXPORT void SplitAt(const CString& text, char separator, CStringArray& pieces);

// The text read as a decimal integer the way atoi reads it (leading blanks, a
// sign, the digits that follow; 0 when there are none), held at the ends of the
// 32-bit range instead of overflowing.
CALCRULEREADER_EXPORT int LeadingInteger(const CString& text);

// The text read as a decimal number as a user writes one ("2400", "-3.5", "1e3"),
// blanks around it allowed; nothing when anything else is in it ("abc", "2400/0",
// "12mm", the empty text) or it is not finite.
CALCRULEREADER_EXPORT std::optional<double> PlainNumber(const CString& text);

// A call text: a name, optionally followed by arguments in parentheses separated
// by ",". A text with neither parenthesis is a bare name without arguments; one
// whose "(" is missing or does not come before its ")" is no call at all.
struct CALCRULEREADER_EXPORT CallText {
    bool valid = false;
    CString name;
    CStringArray args;
};
CALCRULEREADER_EXPORT CallText ParseCallText(const CString& text);

}  // namespace pv::rules
