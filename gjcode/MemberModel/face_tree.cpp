// The facade's tree, grid and wizard operations: look the node up, call one node
// operation.

#include "MemberModel/FaceUser.h"
#include "MemberModel/ResultQuery.h"
#include "component_nodes.h"
#include "exact_cast.h"
#include "factory.h"
#include "model_root.h"
#include "pic_component.h"
#include "rows.h"
#include "structure.h"

namespace {

// Both ends of the range pass; any other value becomes PV_UNUSED, so a stray number from the
// caller never reaches the node operations as a kind.
int Convert(PVComType kind) { return (kind >= PV_FLOOR && kind <= PV_CALITEM) ? static_cast<int>(kind) : PV_UNUSED; }

// The flag sets the depth of the search: Find leaves out what lies inside components, FindInside
// takes it in, so operations on grid rows look up with FindInside.
CPvStlbarBase* Find(long id) { return CMyTop::FindObject(id, false); }
CPvStlbarBase* FindInside(long id) { return CMyTop::FindObject(id, true); }

// True when node is ancestor itself or lies below it.
bool IsWithin(const CPvStlbarBase* node, const CPvStlbarBase* ancestor) {
    for (; node; node = node->GetParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// Null for a kind that is not a grid row. The row has no parent yet, so the caller must place it
// or delete it. sheetPreset makes a difference for steel only.
CPvStlbarBase* NewGridRow(int kind, bool sheetPreset) {
    const CFaceCreate1 factory;
    switch (kind) {
        case PV_STEEL: return sheetPreset ? factory.CreateSheetSteel() : factory.CreateSteel();
        case PV_BOLT: return factory.CreateBolt();
        case PV_CALITEM: return factory.CreateCalItem();
        default: return nullptr;
    }
}

long AddGridRow(long parentId, PVComType kind, bool sheetPreset) {
    CPvStlbarBase* row = NewGridRow(Convert(kind), sheetPreset);
    if (!row) return -1;
    CPvStlbarBase* parent = Find(parentId);
    if (!parent) {
        // Nothing owns the row yet, so it is deleted here. Further down this is not needed: a
        // parent that refuses a child destroys it, which is also why the row's ID is read only
        // after AddChild has succeeded.
        delete row;
        return -1;
    }
    row->SetTag(0);
    CMyTop::SetCurrent(parent);
    return parent->AddChild(row, nullptr) ? row->GetID() : -1;
}

// The answer of op for the node (looked up into components), or missing.
template <class R, class Op>
R OnNode(long id, R missing, Op op) {
    CPvStlbarBase* node = FindInside(id);
    return node ? op(*node) : missing;
}

// out emptied, then filled by the component's list operation; false without the node.
bool ComponentList(long id, CStringArray& out, void (MEMBERMODEL::IComponent::*list)(CStringArray*) const) {
    CPvStlbarBase* node = FindInside(id);
    if (!node) return false;
    // Emptied only once the node is found: an unknown id leaves out as it was, while a node that
    // is no component gives true and an empty list.
    out.RemoveAll();
    // CComBase has IComponent as a second base beside CComposite, so a node pointer gets there
    // only by a run-time cast. The call through the member pointer is still virtual and reaches
    // the derived class's version.
    if (auto* component = dynamic_cast<MEMBERMODEL::IComponent*>(node)) (component->*list)(&out);
    return true;
}

// Does nothing for an unknown id or a node of another class, and does not tell the caller, so
// callers put their output in order beforehand.
template <class Op>
void ForPic(long id, Op op) {
    if (auto* pic = ExactCast<CPicCom2>(FindInside(id))) op(*pic);
}

}  // namespace

CObject* IResultQuery::GetBuildObj() { return CMyTop::GetBuilding(); }

// An id that is not found makes the building current instead of leaving the former node in place.
void CFaceUser::SetCurObj(long id) {
    CPvStlbarBase* node = Find(id);
    CMyTop::SetCurrent(node ? node : CMyTop::GetBuilding());
}

void CFaceUser::GetTreeStrAryByFloor1(CStringArray* out) { CMyTop::GetBuilding()->GetTreeStrAryByFloor1(out); }

void CFaceUser::GetChildTreeStrAry(long id, CStringArray* out) {
    if (CPvStlbarBase* node = Find(id)) node->GetChildTreeStrAry(out);
}

void CFaceUser::GetChildTreeStrAry1(long id, CStringArray* out) {
    if (CPvStlbarBase* node = Find(id)) node->GetChildTreeStrAry1(out);
}

bool CFaceUser::IsHaveTreeChild(long id) {
    CPvStlbarBase* node = Find(id);
    return node && node->HasChildren();
}

bool CFaceUser::IsTypeObject(long id, PVComType kind) {
    CPvStlbarBase* node = Find(id);
    return node && node->GetKind() == static_cast<int>(kind);
}

bool CFaceUser::IsHasTypeObject(long id, PVComType kind) {
    CPvStlbarBase* node = Find(id);
    return node && node->ContainsKind(Convert(kind));
}

// Only kinds 2 and 7 can be made here; any other gives -1 before the tree is touched. The new node
// becomes current only after the parent has taken it, whereas AddGridRow makes the parent current.
long CFaceUser::TreeNew(long parentId, PVComType kind) {
    CPvStlbarBase* parent = Find(parentId);
    if (!parent) return -1;
    const CFaceCreate1 factory;
    CPvStlbarBase* node = nullptr;
    if (Convert(kind) == 2) node = factory.CreateUserCom("新构件", nullptr, nullptr);
    if (Convert(kind) == 7) node = factory.CreateFolder("新构件夹");
    if (!node) return -1;
    if (!parent->AddChild(node, nullptr)) return -1;
    CMyTop::SetCurrent(node);
    return node->GetID();
}

bool CFaceUser::TreeReName(long id, const CString& name) {
    CPvStlbarBase* node = Find(id);
    if (!node) return false;
    node->SetName(name);
    return true;
}

bool CFaceUser::TreeDel(long id) {
    CPvStlbarBase* node = FindInside(id);
    return node && CMyTop::DeleteObject(node);
}

// Clone is asked for a new identity and for the children as well. The copy is complete before it
// is added, so a node can be copied to a place below itself without the copy growing while it is
// made.
bool CFaceUser::TreeCopy(long srcId, long dstId, CStringArray* rows) {
    CPvStlbarBase* source = Find(srcId);
    CPvStlbarBase* target = Find(dstId);
    if (!source || !target || IsRowKind(target->GetKind())) return false;
    CPvStlbarBase* copy = source->Clone(false, true);
    if (!copy) return false;
    // A destination that refuses the copy destroys it: that is a failed copy.
    return target->AddChild(copy, rows) != nullptr;
}

// The source needs a composite parent to be detached from, so a node without a parent cannot be
// moved. IsWithin also refuses the source itself as target: moving A into its own child B would
// leave both in a ring cut off from the tree.
bool CFaceUser::TreeMove(long srcId, long dstId, CStringArray* rows) {
    CPvStlbarBase* source = Find(srcId);
    CPvStlbarBase* target = Find(dstId);
    auto* parent = source ? dynamic_cast<CComposite*>(source->GetParent()) : nullptr;
    if (!source || !target || !parent) return false;
    // Checked before detaching: a refused node would otherwise be lost.
    if (!target->Accepts(*source) || IsWithin(target, source)) return false;
    // source is used again on the next line, so this removal must detach the node and leave it
    // alive.
    if (!parent->RemoveChildById(source->GetID(), true)) return false;
    return target->AddChild(source, rows) != nullptr;
}

bool CFaceUser::MoveUp(int id) {
    CPvStlbarBase* node = FindInside(id);
    auto* parent = node ? dynamic_cast<CComposite*>(node->GetParent()) : nullptr;
    // The parent decides what a move may do: a CComBase groups its rows by kind first and refuses
    // to move one past a row of another kind.
    return parent && parent->MoveChildUp(node);
}

bool CFaceUser::MoveDown(int id) {
    CPvStlbarBase* node = FindInside(id);
    auto* parent = node ? dynamic_cast<CComposite*>(node->GetParent()) : nullptr;
    return parent && parent->MoveChildDown(node);
}

// The -1 for an unknown id cannot be taken for a count, since counts run from 0 to kMostCounted.
MEMBERMODEL::Pieces CFaceUser::GetUserObjCount(long id) {
    CPvStlbarBase* node = FindInside(id);
    return node ? node->GetCount() : -1;
}

// A value that IsCount refuses is dropped without notice and the old count stays.
void CFaceUser::SetUserObjCount(long id, int count) {
    CPvStlbarBase* node = FindInside(id);
    if (node && MEMBERMODEL::IsCount(count)) node->SetCount(count);
}

// Unlike the list operations built on ComponentList, this empties out even when the id is unknown.
void CFaceUser::GetGjStrAry(long id, PVComType kind, CStringArray* out) {
    if (!out) return;
    out->RemoveAll();
    if (CPvStlbarBase* node = FindInside(id)) node->AppendRowTexts(Convert(kind), out);
}

long CFaceUser::GridNew(long parentId, PVComType kind) { return AddGridRow(parentId, kind, false); }
long CFaceUser::GridNew1(long parentId, PVComType kind) { return AddGridRow(parentId, kind, true); }

// The copy goes to the row's own parent. Its tag is set to 0 as for a row made in the grid, so a
// copied wizard row does not carry the 1 that CreateWizCom gives.
int CFaceUser::GridCopy(long id) {
    CPvStlbarBase* row = FindInside(id);
    CPvStlbarBase* parent = row ? row->GetParent() : nullptr;
    if (!parent) return -1;
    CPvStlbarBase* copy = row->Clone(false, true);
    if (!copy) return -1;
    copy->SetTag(0);
    return parent->AddChild(copy, nullptr) ? copy->GetID() : -1;
}

bool CFaceUser::GridChange(long id, long column, CString& value) {
    CPvStlbarBase* row = FindInside(id);
    return row && row->GridChange(static_cast<int>(column), value);
}

// Only the IDs are wanted; nodes is there because CollectByKind fills both lists, and it is thrown
// away.
void CFaceUser::GetSteelIDAry(long id, CDWordArray& ids) {
    std::vector<CPvStlbarBase*> nodes;
    if (CPvStlbarBase* node = Find(id)) node->CollectByKind(PV_STEEL, ids, nodes);
}

void CFaceUser::GetBoltIDAry(long id, CDWordArray& ids) {
    std::vector<CPvStlbarBase*> nodes;
    if (CPvStlbarBase* node = Find(id)) node->CollectByKind(PV_BOLT, ids, nodes);
}

double CFaceUser::GetSingleWeight(long id) {
    // The second argument is the answer for an unknown id and also fixes OnNode's return type, so
    // it has to be a double here.
    return OnNode(id, double(0.0), [](CPvStlbarBase& node) { return node.GetSingleWeight(); });
}

double CFaceUser::GetSingleArea(long id) {
    return OnNode(id, double(0.0), [](CPvStlbarBase& node) { return node.GetSingleArea(); });
}

double CFaceUser::GetSingleWeight1(long id) {
    return OnNode(id, double(0.0), [](CPvStlbarBase& node) { return node.GetSingleWeight1(); });
}

double CFaceUser::GetSingleArea1(long id) {
    return OnNode(id, double(0.0), [](CPvStlbarBase& node) { return node.GetSingleArea1(); });
}

CString CFaceUser::GetWeightFormulal(long id) {
    return OnNode(id, CString(), [](CPvStlbarBase& node) { return node.GetWeightFormula(); });
}

CString CFaceUser::GetAreaFormulal(long id) {
    return OnNode(id, CString(), [](CPvStlbarBase& node) { return node.GetAreaFormula(); });
}

CString CFaceUser::GetAttName(long id) {
    return OnNode(id, CString(), [](CPvStlbarBase& node) { return node.GetAttNameText(); });
}

CString CFaceUser::GetFloorGUID(long) { return CString(); }

// The steel rows are collected before the first is recalculated, so the walk through the tree is
// over when rows begin to change. They are then handled from the last collected to the first.
void CFaceUser::ReCalUserGBObj() {
    CDWordArray ids;
    std::vector<CPvStlbarBase*> rows;
    CMyTop::GetBuilding()->CollectByKind(PV_STEEL, ids, rows);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) (*it)->Recalculate();
}

// Rows are added only after the parent has taken the component, because a refusal destroys it and
// the pointer must not be used then. Any of the three row arrays may be null, as each Add call
// checks its own. The rows get tag 1.
int CFaceUser::CreateWizCom(CString& name, CStringArray* picTexts, CStringArray* steelTexts, CStringArray* boltTexts,
                            CStringArray* calcTexts, long parentId) {
    CPvStlbarBase* parent = Find(parentId);
    if (!parent) return -1;
    CComponentType* component = CFaceCreate1().CreateUserCom(name, picTexts, nullptr);
    CMyTop::SetCurrent(parent);
    if (!parent->AddChild(component, nullptr)) return -1;
    component->AddSteelRowsFromTexts(steelTexts, 1);
    component->AddBoltRowsFromTexts(boltTexts, 1);
    component->AddCalcRowsFromTexts(calcTexts, 1);
    return component->GetID();
}

// The caller chooses the tag here, where CreateWizCom fixes it at 1; ClearGjOfCom takes a tag too,
// so the two calls should agree on it.
void CFaceUser::AddGjToWizCom(int id, CStringArray* steelTexts, CStringArray* boltTexts, CStringArray* calcTexts,
                              int tag) {
    if (CPvStlbarBase* node = Find(id)) node->AddRows(steelTexts, boltTexts, calcTexts, tag);
}

void CFaceUser::ClearGjOfCom(int id, PVComType kind, int tag) {
    if (CPvStlbarBase* node = FindInside(id)) node->DeleteChildrenOfKind(Convert(kind), tag);
}

// For a component the pointer leads to the array inside the node, not to a copy: changes through
// it change the component, and it must not be kept beyond the node's life.
CStringArray* CFaceUser::GetPtrPicAry(long id) {
    CPvStlbarBase* node = Find(id);
    return node ? node->GetPicAry() : nullptr;
}

// Copies the texts into the node's own array, so the caller keeps its array. Null texts leave the
// present ones standing rather than clearing them.
void CFaceUser::SetPtrPicAry(long id, CStringArray* const texts) {
    CPvStlbarBase* node = Find(id);
    CStringArray* own = node ? node->GetPicAry() : nullptr;
    if (texts && own) own->Copy(*texts);
}

bool CFaceUser::GetPicComponent(long id, CStringArray* steel, CStringArray* bolt, CStringArray* calc) {
    auto* pic = ExactCast<CPicCom2>(FindInside(id));
    return pic && pic->CollectAllRowTexts(steel, bolt, calc);
}

bool CFaceUser::GetPicHandle(long id, CStringArray& out) {
    return ComponentList(id, out, &MEMBERMODEL::IComponent::GetPicHandle);
}

// GetPicHandle1 is called on CPicCom2 itself, so ForPic is used and not ComponentList. The lookup
// beforehand tells an unknown id (false, out untouched) from a node of another class (true, out
// empty).
bool CFaceUser::GetPicHandle1(long id, CStringArray& out) {
    if (!FindInside(id)) return false;
    out.RemoveAll();
    ForPic(id, [&out](CPicCom2& pic) { pic.GetPicHandle1(&out); });
    return true;
}

bool CFaceUser::GetPicPosition(long id, CStringArray& out) {
    return ComponentList(id, out, &MEMBERMODEL::IComponent::GetPicPosition);
}

bool CFaceUser::GetPicPosition1(long id, CStringArray& out) {
    return ComponentList(id, out, &MEMBERMODEL::IComponent::GetPicPosition1);
}

void CFaceUser::GetPicAttName(long id, CStringArray* out) {
    if (!out) return;
    // Emptied before the lookup, since ForPic leaves out alone when the id is unknown or names
    // another class.
    out->RemoveAll();
    ForPic(id, [out](CPicCom2& pic) { pic.GetPicAttName(9, out); });
}

// The switch is set on the class and not on a node, so it needs no id.
void CFaceUser::SetShowAllAccPic(bool showAll) { CPicCom2::SetShowAllAccessories(showAll); }

void CFaceUser::UnitSamePicCom() { CMyTop::GetBuilding()->MergeAllSamePics(); }

void CFaceUser::OrderPicComponents() { CMyTop::GetBuilding()->OrderAllPicsByHandle(); }
