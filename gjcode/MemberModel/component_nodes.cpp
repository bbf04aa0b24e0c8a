/*
 * Turns groups of texts into steel, bolt and calculation rows and keeps them as children of a
 * component. CComBase declares hooks that do nothing for steel and bolt texts, CComponentType
 * overrides them with the parsing, and both hand each finished row to AddRow, which tags and
 * appends it. Children are regrouped by kind before one is moved, so a move goes ahead only when
 * the neighbour on that side has the same kind. Each class serializes its base part first and then
 * its own texts, and reading relies on that same order.
 */
#include "component_nodes.h"

#include <utility>

#include "mfc/archive.h"
#include "rows.h"
#include "sec_size_calc.h"
#include "text_numbers.h"

IMPLEMENT_SERIAL(CComBase, CComposite, 1)
IMPLEMENT_SERIAL(CComponentType, CComBase, 1)

// ---- CComBase ----

CComBase::CComBase(int kind, const CString& name) : CComposite(kind, name) {}

CComBase::CComBase(const CComBase& source, bool sameIdentity, bool withChildren)
    : CComposite(source, sameIdentity, withChildren) {
    picTexts_.Copy(source.picTexts_);
}

void CComBase::Serialize(CArchive& ar) {
    CComposite::Serialize(ar);
    picTexts_.Serialize(ar);
    // A reserved text: written empty, skipped when read.
    CString reserved;
    // The reserved text keeps its place in the stream: leaving it out on one side would shift what
    // is read after it, starting with CComponentType's wizard texts.
    if (ar.IsStoring()) {
        ar << reserved;
    } else {
        ar >> reserved;
    }
}

void CComBase::AddRows(CStringArray* steel, CStringArray* bolt, CStringArray* calc, int tag) {
    if (steel) AddSteelRowsFromTexts(steel, tag);
    if (bolt) AddBoltRowsFromTexts(bolt, tag);
    if (calc) AddCalcRowsFromTexts(calc, tag);
}

// The qualified call goes straight to the composite's AddChild, past any override in a derived
// class.
void CComBase::AddRow(CPvStlbarBase* row, int tag) {
    row->SetTag(tag);
    CComposite::AddChild(row, nullptr);
}

// With 25 texts, items are made at 0 and 11, and the last three texts are left over.
void CComBase::AddCalcRowsOfGroups(const CStringArray& t, int tag) {
    for (INT_PTR i = 0; i + kCalcItemTexts <= t.GetSize(); i += kCalcItemTexts) AddRow(CalcItemAt(t, i), tag);
}

// Reads t[i] to t[i + 10] without looking at the size, so the caller makes sure that a whole group
// is there, as the loop in AddCalcRowsOfGroups does. The new row belongs to the caller.
CPvStlbarBase* CComBase::CalcItemAt(const CStringArray& t, INT_PTR i) {
    // An item is made for every object a run files: its path and extras are shared with
    // the items made before it (see RecentShares).
    return new CCalItemRes(t[i], t[i + 1], t[i + 2], TextToDouble(t[i + 3]), t[i + 4], TextToInt(t[i + 5]),
                           SharedTextPool::ShareRecent(t[i + 6].view()), t[i + 7], t[i + 8],
                           RowExtras::Of(t, i + 9, 2));
}

// One pass for each row kind and a last one (-1) for children that are not rows, so children of a
// kind keep their order: kinds 10, 9, 11, 9 become 9, 9, 10, 11. A new row kind must be added to
// the list, or no pass would collect its rows and they would drop out of the component.
void CComBase::GroupRowsByKind() {
    std::vector<CPvStlbarBase*> ordered;
    for (int kind : {9, 10, 11, -1}) {
        for (CPvStlbarBase* child : children_) {
            const bool isRow = IsRowKind(child->GetKind());
            if ((kind == -1 && !isRow) || child->GetKind() == kind) ordered.push_back(child);
        }
    }
    // The nodes live on through the pointers in ordered; emptying the list first keeps the loop
    // below from listing a child twice.
    children_.clear();
    Reordered();
    for (CPvStlbarBase* child : ordered) CComposite::AddChild(child, nullptr);
}

// The index is taken after the regrouping, which may have changed it. In steel, steel, bolt the
// bolt at index 2 stays where it is, because its upper neighbour is steel. The regrouping remains
// even when the answer is false.
bool CComBase::MoveChildUp(CPvStlbarBase* child) {
    GroupRowsByKind();
    const int index = IndexOfChild(child);
    if (index <= 0 || GetChildAt(index - 1)->GetKind() != child->GetKind()) return false;
    return CComposite::MoveChildUp(child);
}

bool CComBase::MoveChildDown(CPvStlbarBase* child) {
    GroupRowsByKind();
    const int index = IndexOfChild(child);
    if (index < 0 || index >= GetChildCount() - 1 || GetChildAt(index + 1)->GetKind() != child->GetKind()) {
        return false;
    }
    return CComposite::MoveChildDown(child);
}

// Looks at most two levels up: a parent that is a floor answers itself, otherwise the grandparent
// does whatever its kind, as for a component in a folder right below a floor. Empty when there is
// no such node.
CString CComBase::GetFloorGUIDText() const {
    const CPvStlbarBase* parent = GetParent();
    if (!parent) return CString();
    if (parent->GetKind() == PV_FLOOR) return parent->GetGUID();
    const CPvStlbarBase* grandparent = parent->GetParent();
    return grandparent ? grandparent->GetGUID() : CString();
}

CString* CComBase::GetFloorGUID(CString* out) const {
    *out = GetFloorGUIDText();
    return out;
}

// Appends without emptying out. The text comes from the virtual GetPosition, so a derived class
// changes this list by overriding that alone.
void CComBase::GetPicPosition(CStringArray* out) const {
    if (out) out->Add(GetPosition());
}

void CComBase::AppendAttName(CStringArray* out) const {
    if (out) out->Add(GetAttName());
}

void CComBase::GetPicHandle(CStringArray* out) const {
    if (out) out->Add(GetHandle());
}

void CComBase::GetInstanceCounts(CUIntArray* out) const {
    if (out) out->Add(static_cast<UINT>(GetCount()));
}

CString* CComBase::GetPicText(CString* out, int) const {
    out->Empty();
    return out;
}

// ---- CComponentType ----

CComponentType::CComponentType(const CString& name, const CStringArray* picTexts, const CStringArray* wizardTexts2)
    : CComBase(2, name) {
    if (picTexts) picTexts_.Copy(*picTexts);
    if (wizardTexts2) wizardTexts2_.Copy(*wizardTexts2);
}

CComponentType::CComponentType(const CComponentType& source, bool sameIdentity, bool withChildren)
    : CComBase(source, sameIdentity, withChildren) {
    wizardTexts1_.Copy(source.wizardTexts1_);
    wizardTexts2_.Copy(source.wizardTexts2_);
}

void CComponentType::Serialize(CArchive& ar) {
    CComBase::Serialize(ar);
    wizardTexts1_.Serialize(ar);
    wizardTexts2_.Serialize(ar);
}

CPvStlbarBase* CComponentType::Clone(bool sameIdentity, bool withChildren) const {
    return new CComponentType(*this, sameIdentity, withChildren);
}

void CComponentType::AddSteelRowsFromTexts(CStringArray* texts, int tag) {
    if (!texts) return;
    const CStringArray& t = *texts;
    for (INT_PTR i = 0; i + 6 <= t.GetSize(); i += 6) {
        const CString& kindName = t[i];
        const CString& size = t[i + 1];
        double weight = 0;
        double area = 0;
        // Both results start at 0 and are worked out from the texts as given, before the names are
        // turned into codes for the row.
        CalcSingleWeight(weight, kindName, size, t[i + 2]);
        CalcSingleArea(area, kindName, size, t[i + 2]);
        AddRow(new CSteelMaterial(KindCodeFromName(kindName), size, SteelGradeCodeFromName(t[i + 3]),
                                  TextToDouble(t[i + 2]), CString(), weight, area, TextToInt(t[i + 4]), 0, 0, t[i + 5],
                                  nullptr),
               tag);
    }
}

void CComponentType::AddBoltRowsFromTexts(CStringArray* texts, int tag) {
    if (!texts) return;
    const CStringArray& t = *texts;
    for (INT_PTR i = 0; i + 6 <= t.GetSize(); i += 6) {
        AddRow(new CBoltMaterial(6, BoltKindCodeFromName(t[i]), BoltGradeCodeFromName(t[i + 1]),
                                 BoltDiameterFromText(t[i + 2]), TextToDouble(t[i + 3]), TextToInt(t[i + 4]), t[i + 5],
                                 nullptr),
               tag);
    }
}

// True even for null texts: it tells that this class keeps calculation items, where the base hook
// answers false.
bool CComponentType::AddCalcRowsFromTexts(CStringArray* texts, int tag) {
    if (texts) AddCalcRowsOfGroups(*texts, tag);
    return true;
}
