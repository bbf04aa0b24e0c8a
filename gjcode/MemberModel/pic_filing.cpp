// Filing a calculated instance into an equal merged component without making a
// component for it: the comparison IsSameData makes, from the rows alone, and the
// instance group merging hands over.

#include "pic_filing.h"

#include "MemberModel/FilingMode.h"

#include <algorithm>

#include "guid_text.h"
#include "model_root.h"
#include "pic_component.h"
#include "rows.h"

CPicCom2::Likeness CPicCom2::LikeRows(const CString& name, const CStringArray* keyTexts,
                                      const std::vector<std::unique_ptr<CPvStlbarBase>>& rows) const {
    // In IsSameData's order: name, key texts, number of children, then the rows.
    if (name_ != name) return Likeness::kOther;
    const CStringArray& mine = KeyTexts();
    const INT_PTR keys = keyTexts ? keyTexts->GetSize() : 0;
    if (mine.GetSize() != keys) return Likeness::kOther;
    for (INT_PTR i = 0; i < keys; ++i) {
        if (mine[i] != (*keyTexts)[i]) return Likeness::kOther;
    }
    if (children_.size() != rows.size()) return Likeness::kOther;
    if (std::any_of(children_.begin(), children_.end(), IsAccessory)) return Likeness::kUndecided;
    // The new component's rows against this one's, the last first (rows from texts
    // are all rows).
    for (size_t i = rows.size(); i-- > 0;) {
        if (!static_cast<const CRowBase&>(*rows[i]).SameValues(*children_[i])) return Likeness::kOther;
    }
    return Likeness::kSame;
}

void CPicCom2::AbsorbInstance(const CString& attPath, const CString& handle, const CString& position) {
    // The group the component made for the instance would hand over: its GUID (drawn
    // when made), path, handle and position, a count of one and no parts.
    auto group = std::make_unique<CSameDataPic>();
    group->self.guid = NewGuid();
    group->self.attPath = SharedText(attPath.view());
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
    // The rows draw their identifiers as the component's would after its own; when
    // nothing is filed the counter goes back, for the component made then to draw them.
    const long before = CMyTop::ReserveIds(0);
    const std::vector<std::unique_ptr<CPvStlbarBase>> rows = CPicCom2::RowsFromTexts(steel, bolts, items);
    // Tried last first, as merging a made component tries them.
    for (size_t i = alike.size(); i-- > 0;) {
        auto* sibling = dynamic_cast<CPicCom2*>(alike[i]);
        if (!sibling) continue;
        const CPicCom2::Likeness likeness = sibling->LikeRows(name, keyTexts, rows);
        if (likeness == CPicCom2::Likeness::kOther) continue;
        if (likeness == CPicCom2::Likeness::kUndecided) break;
        CMyTop::NewId();  // the component's own
        sibling->AbsorbInstance(attPath, handle, position);
        return sibling;
    }
    CMyTop::SetIdCounter(before);
    return nullptr;
}

}  // namespace pic_filing
