#include "row_extras.h"

#include "mfc/archive.h"
#include "recent_shares.h"

namespace {

// The lists of the rows made last.
RecentShares<RowExtras, 8>& RecentLists() { return LastingRecentShares<RowExtras, 8>::Get(); }

}  // namespace

RowExtras RowExtras::Of(const CStringArray& texts, INT_PTR at, INT_PTR count) {
    RowExtras extras;
    if (count <= 0) return extras;
    auto& recent = RecentLists();
    if (const RowExtras* kept =
            recent.Find([&](const RowExtras& made) { return made.block_ && made.SameAs(texts, at, count); }))
        return *kept;
    extras.block_ = new Block{{1}, {}};
    CStringArray& list = extras.block_->texts;
    list.SetSize(count);
    for (INT_PTR i = 0; i < count; ++i) list[i] = texts[at + i];
    recent.Keep(extras);
    return extras;
}

const CStringArray& RowExtras::Texts() const {
    static const CStringArray none;
    return block_ ? block_->texts : none;
}

bool RowExtras::SameAs(const CStringArray& texts, INT_PTR at, INT_PTR count) const {
    const CStringArray& mine = Texts();
    if (mine.GetSize() != count) return false;
    for (INT_PTR i = count - 1; i >= 0; --i) {
        if (mine[i] != texts[at + i]) return false;
    }
    return true;
}

void RowExtras::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CStringArray none;
        (block_ ? block_->texts : none).Serialize(ar);
        return;
    }
    CStringArray read;
    read.Serialize(ar);
    *this = Of(read);
}

void RowExtras::Release() noexcept {
    if (!block_) return;
    if (block_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block_;
    block_ = nullptr;
}
