// Filing a calculated instance into an equal merged component without making a
// component for it: the comparison IsSameData makes, from the calculator's texts alone,
// and the instance group merging hands over.

#include "pic_filing.h"

#include "MemberModel/FilingMode.h"

#include <algorithm>
#include <vector>

#include "exact_cast.h"
#include "guid_text.h"
#include "model_root.h"
#include "pic_component.h"
#include "rows.h"

namespace {

// How many rows of width texts a component makes from texts (the rest is ignored).
INT_PTR RowsIn(const CStringArray* texts, INT_PTR width) { return texts ? texts->GetSize() / width : 0; }

INT_PTR RowsOf(const CStringArray* steel, const CStringArray* bolts, const CStringArray* items) {
    return RowsIn(steel, CSteelMaterial::kTexts) + RowsIn(bolts, CBoltMaterial::kTexts) +
           RowsIn(items, CComBase::kCalcItemTexts);
}

// Whether the count rows from first on are each of Row and equal to the rows the texts
// make, the last first.
template <class Row>
bool SameRowsAsTexts(const ChildList& children, std::size_t first, INT_PTR count, const CStringArray* texts,
                     INT_PTR width) {
    for (INT_PTR r = count; r-- > 0;) {
        const auto* row = ExactCast<const Row>(children[first + static_cast<std::size_t>(r)]);
        if (!row || !row->SameAsTexts(*texts, r * width)) return false;
    }
    return true;
}

}  // namespace

CPicCom2::Likeness CPicCom2::LikeTexts(const CString& name, const CStringArray* keyTexts, const CStringArray* steel,
                                       const CStringArray* bolts, const CStringArray* items) const {
    // In IsSameData's order: name, key texts, number of children, then the rows.
    if (name_ != name) return Likeness::kOther;
    const CStringArray& mine = KeyTexts();
    const INT_PTR keys = keyTexts ? keyTexts->GetSize() : 0;
    if (mine.GetSize() != keys) return Likeness::kOther;
    for (INT_PTR i = 0; i < keys; ++i) {
        if (mine[i] != (*keyTexts)[i]) return Likeness::kOther;
    }
    const INT_PTR steelRows = RowsIn(steel, CSteelMaterial::kTexts);
    const INT_PTR boltRows = RowsIn(bolts, CBoltMaterial::kTexts);
    const INT_PTR itemRows = RowsIn(items, kCalcItemTexts);
    if (children_.size() != static_cast<std::size_t>(steelRows + boltRows + itemRows)) return Likeness::kOther;
    if (std::any_of(children_.begin(), children_.end(), IsAccessory)) return Likeness::kUndecided;
    // The component made would hold the steel rows, the bolts, then the items (all rows);
    // compared the last first.
    const auto boltsFrom = static_cast<std::size_t>(steelRows);
    const auto itemsFrom = boltsFrom + static_cast<std::size_t>(boltRows);
    const bool same = SameRowsAsTexts<CCalItemRes>(children_, itemsFrom, itemRows, items, kCalcItemTexts) &&
                      SameRowsAsTexts<CBoltMaterial>(children_, boltsFrom, boltRows, bolts, CBoltMaterial::kTexts) &&
                      SameRowsAsTexts<CSteelMaterial>(children_, 0, steelRows, steel, CSteelMaterial::kTexts);
    return same ? Likeness::kSame : Likeness::kOther;
}

void CPicCom2::AbsorbInstance(const CString& attPath, const CString& handle, const CString& position) {
    // The group the component made for the instance would hand over: its GUID (drawn
    // when made), path, handle and position, a count of one and no parts.
    auto group = std::make_unique<CSameDataPic>();
    group->self.guid = NewGuid();
    group->self.attPath = SharedTextPool::ShareRecent(attPath.view());
    group->self.handle = handle;
    group->self.position = position;
    const CSameDataPic* shown = groups_.empty() ? nullptr : groups_.front().get();
    InsertGroup(std::move(group));
    if (shown && groups_.front().get() != shown) ApplyGroup(*groups_.front());
}

namespace {

bool& Direct() {
    static bool direct = true;
    return direct;
}

}  // namespace

void CFilingMode::SetDirect(bool direct) { Direct() = direct; }

namespace pic_filing {

CPicCom2* FileIntoEqualSibling(CComposite& type, const CString& name, const CStringArray* keyTexts,
                               const CString& attPath, const CString& handle, const CString& position,
                               const CStringArray* steel, const CStringArray* bolts, const CStringArray* items) {
    if (!Direct()) return nullptr;
    const std::vector<CPvStlbarBase*>& alike = type.MergedAlike(CPicCom2::MergeKeyOf(name, keyTexts));
    if (alike.empty()) return nullptr;
    // Tried last first, as merging a made component tries them.
    for (size_t i = alike.size(); i-- > 0;) {
        auto* sibling = ExactCast<CPicCom2>(alike[i]);
        if (!sibling) continue;
        const CPicCom2::Likeness likeness = sibling->LikeTexts(name, keyTexts, steel, bolts, items);
        if (likeness == CPicCom2::Likeness::kOther) continue;
        if (likeness == CPicCom2::Likeness::kUndecided) break;
        // The identifiers the component made and its rows would have drawn.
        CMyTop::ReserveIds(static_cast<long>(RowsOf(steel, bolts, items)) + 1);
        sibling->AbsorbInstance(attPath, handle, position);
        return sibling;
    }
    return nullptr;
}

}  // namespace pic_filing
