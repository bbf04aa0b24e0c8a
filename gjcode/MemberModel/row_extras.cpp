/*
 * Makes and compares the shared lists behind the rows' extra texts. A list asked for is first
 * sought among the eight kept last and copied only when none is equal; reading from an archive
 * takes the same way, so loaded rows share lists too.
 */
#include "row_extras.h"

#include <utility>

#include "mfc/archive.h"
#include "recent_shares.h"

namespace {

// The lists of the rows made last.
RecentShares<RowExtras, 8>& RecentLists() { return LastingRecentShares<RowExtras, 8>::Get(); }

}  // namespace

RowExtras RowExtras::Of(const CStringArray& texts, INT_PTR at, INT_PTR count) {
    RowExtras extras;
    // A count of zero or less leaves the pointer null, which Texts answers as an empty list.
    if (count <= 0) return extras;
    auto& recent = RecentLists();
    if (const RowExtras* kept =
            recent.Find([&](const RowExtras& made) { return made.list_ && made.SameAs(texts, at, count); }))
        return *kept;
    auto list = std::make_shared<CStringArray>();
    list->SetSize(count);
    for (INT_PTR i = 0; i < count; ++i) (*list)[i] = texts[at + i];
    extras.list_ = std::move(list);
    recent.Keep(extras);
    return extras;
}

const CStringArray& RowExtras::Texts() const {
    static const CStringArray none;
    return list_ ? *list_ : none;
}

bool RowExtras::SameAs(const CStringArray& texts, INT_PTR at, INT_PTR count) const {
    const CStringArray& mine = Texts();
    // Sizes are compared first, so the loop never reads past this list's end.
    if (mine.GetSize() != count) return false;
    for (INT_PTR i = count - 1; i >= 0; --i) {
        if (mine[i] != texts[at + i]) return false;
    }
    return true;
}

void RowExtras::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CStringArray none;
        (list_ ? const_cast<CStringArray&>(*list_) : none).Serialize(ar);
        return;
    }
    CStringArray read;
    read.Serialize(ar);
    *this = Of(read);
}
