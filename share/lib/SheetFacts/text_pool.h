#pragma once
// Texts a bill makes from the query's rows (a floor's name, a reduced attribute name, a
// table's text as a CString), each made once and kept where it was made until the bill
// is built: the records' texts (record_texts.h) point at them, and records made from
// equal texts point at one text.

#include <deque>
#include <string_view>
#include <unordered_map>

#include "mfc/cstring.h"

namespace sheetfacts {

// Distinct texts, each kept once at an address that never changes.
class TextPool {
public:
    TextPool() = default;
    // The index points into the texts.
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;

    const CString& Intern(CString text) {
        if (const auto found = byBytes_.find(text.view()); found != byBytes_.end()) return *found->second;
        const CString& kept = texts_.emplace_back(std::move(text));
        byBytes_.emplace(kept.view(), &kept);
        return kept;
    }

    // Forgets every text: nothing may read them any more.
    void Clear() {
        byBytes_ = {};
        texts_ = {};
    }

private:
    std::deque<CString> texts_;
    std::unordered_map<std::string_view, const CString*> byBytes_;
};

// Where a text lies, the key of the text made from it.
inline const void* PlaceOf(const CString& text) { return &text; }
inline const void* PlaceOf(const char* text) { return text; }

// A text made from a text of the query's rows, made once for each text it is made from,
// known by where it lies: the rows keep their texts until the query is released, and
// the texts of the rows' tables (grades, section kinds) never move. The rows of an
// instance, and mostly the instances of a component, follow each other and share the
// texts: a row mostly asks again for the text the row before asked for.
template <class From, CString (*Make)(From)>
class MadeTexts {
public:
    explicit MadeTexts(TextPool& pool) : pool_(pool) {}

    const CString& Of(From from) {
        const void* place = PlaceOf(from);
        if (place != from_) {
            from_ = place;
            const auto [at, added] = madeOf_.try_emplace(place, nullptr);
            if (added) at->second = &pool_.Intern(Make(from));
            made_ = at->second;
        }
        return *made_;
    }

private:
    TextPool& pool_;
    std::unordered_map<const void*, const CString*> madeOf_;
    const void* from_ = nullptr;
    const CString* made_ = nullptr;
};

inline CString TableText(const char* text) { return CString(text); }
inline CString SameTextCopy(const CString& text) { return text; }

// The texts of the rows' tables as CStrings.
using TableTexts = MadeTexts<const char*, TableText>;
// The texts of the query's rows and of the bill's own tables kept for as long as the
// bills: the records read them rather than copying them (CBillText).
using KeptTexts = MadeTexts<const CString&, SameTextCopy>;

}  // namespace sheetfacts
