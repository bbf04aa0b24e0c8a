/*
 * Supplies the behaviour shared by all nodes of the component tree and the composite that keeps an
 * ordered, owned list of them. A node holds its parent as an id and resolves the pointer on
 * demand; a composite sets both when it takes a child in. Beside the child list a composite keeps
 * a merge index, copies still owed and each child's attached mark, and changes to the list must
 * keep these in step. Code that depends on child positions or reads the whole list calls Settle
 * first, so that owed copies are real nodes by then. Look-ups by id or key share one breadth-first
 * search.
 */
#include "node_base.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "guid_text.h"
#include "id_lookup.h"
#include "mfc/archive.h"
#include "model_root.h"
#include "model_archive.h"
#include "structure.h"

MEMBERMODEL::IObBase::~IObBase() = default;
MEMBERMODEL::IComponent::~IComponent() = default;
bool MEMBERMODEL::IComponent::AppendInstanceEntries(std::vector<InstanceEntry>&) const { return false; }
MEMBERMODEL::ISteelMaterial::~ISteelMaterial() = default;
MEMBERMODEL::IBoltMaterial::~IBoltMaterial() = default;
MEMBERMODEL::ICalItemRes::~ICalItemRes() = default;

IMPLEMENT_SERIAL(CPvStlbarBase, CObject, 1)
IMPLEMENT_SERIAL(CComposite, CPvStlbarBase, 1)

bool IsComponentKind(int kind) { return kind == PV_USERCOM || kind == PV_PICCOM || kind == PV_ACCPICCOM; }
bool IsRowKind(int kind) { return kind == PV_STEEL || kind == PV_BOLT || kind == PV_CALITEM; }
bool IsTypeKind(int kind) { return kind == PV_SMALLTYPE || kind == PV_LARGETYPE; }

namespace {
// Only ever incremented, so a reader that kept the value compares it for inequality to learn that
// its look-ups are stale.
unsigned long typeLayoutVersion = 1;
}  // namespace

unsigned long TypeLayoutVersion() { return typeLayoutVersion; }
void TypeLayoutChanged() { ++typeLayoutVersion; }

// The indexes are signed so that an empty span gives back = -1 and skips the loop. With five nodes
// and the target at 3, the first round compares 4 and 0, the second finds it at 3.
std::ptrdiff_t PositionOf(std::span<CPvStlbarBase* const> nodes, const CPvStlbarBase* node) {
    std::ptrdiff_t front = 0;
    std::ptrdiff_t back = static_cast<std::ptrdiff_t>(nodes.size()) - 1;
    for (; front <= back; ++front, --back) {
        if (nodes[static_cast<size_t>(back)] == node) return back;
        if (nodes[static_cast<size_t>(front)] == node) return front;
    }
    return -1;
}

// ---- CPvStlbarBase ----

CPvStlbarBase::CPvStlbarBase(GuidDrawn drawn) : name_("新工程") { NewGuidFor(drawn); }

// Only the parent's id is recorded here; parent_ stays null until SetParent or the first GetParent
// fills it.
CPvStlbarBase::CPvStlbarBase(int kind, const CString& name, int count, long id, long parentId, GuidDrawn drawn)
    : count_(count),
      id_(static_cast<LONG>(id == 0 ? CMyTop::NewId() : id)),
      parentId_(static_cast<LONG>(parentId)),
      kind_(kind),
      name_(name) {
    NewGuidFor(drawn);
}

// The copy starts unattached and without a parent pointer even when it keeps the identity, so
// whoever takes it in must still link it.
CPvStlbarBase::CPvStlbarBase(const CPvStlbarBase& source, bool sameIdentity, GuidDrawn drawn)
    : CObject(),
      count_(source.count_),
      id_(sameIdentity ? source.id_ : static_cast<LONG>(CMyTop::NewId())),
      parentId_(sameIdentity ? source.parentId_ : -1),
      kind_(source.kind_),
      name_(source.name_) {
    if (sameIdentity) {
        // Reading through Guid() makes the source draw a GUID it had put off, so both nodes end up
        // with the same one.
        guid_ = source.Guid();
    } else {
        NewGuidFor(drawn);
    }
    params_.Copy(source.params_);
}

void CPvStlbarBase::NewGuidFor(GuidDrawn drawn) {
    if (drawn == GuidDrawn::kAtOnce) {
        DrawGuid();
    } else {
        guidToDraw_ = true;
    }
}

// Const because a first reading may come through a const node; the text and the flag are mutable
// for this. Clearing the flag keeps later readings from drawing a different GUID.
void CPvStlbarBase::DrawGuid() const {
    guid_ = NewGuid();
    guidToDraw_ = false;
}

// GetParent dereferences the current node, so a destroyed node must not stay current.
CPvStlbarBase::~CPvStlbarBase() { CMyTop::Forget(this); }

// Both branches must keep the same field order: parameters, kind, id, parent id, name, count,
// GUID. The kind travels as a 16-bit WORD and is widened again through a local.
void CPvStlbarBase::Serialize(CArchive& ar) {
    params_.Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(kind_) << id_ << parentId_ << name_ << count_;
        ar.WriteString(Guid().view());
    } else {
        WORD kind = 0;
        ar >> kind >> id_ >> parentId_ >> name_ >> count_;
        std::string scratch;
        guid_ = ar.ReadStringView(scratch);
        // A GUID left to be drawn would otherwise replace the one just read. The parent pointer is
        // reset below for a similar reason: it belongs to the former parent id.
        guidToDraw_ = false;
        kind_ = kind;
        parent_ = nullptr;
    }
}

// Null means the kind cannot be copied; the composite's copy constructor leaves such children out.
CPvStlbarBase* CPvStlbarBase::Clone(bool, bool) const { return nullptr; }

std::optional<MEMBERMODEL::Pieces> CPvStlbarBase::CountOutOfRange() const {
    if (!MEMBERMODEL::IsCount(count_)) return count_;
    return std::nullopt;
}

// Adds six texts per node: kind, parent, id, name, parent, parent. Kind 3 with id 12 under 7 gives
// 3, 7, 12, the name, 7, 7. The parent comes from the argument, so InsertChild can write the row
// before the node is linked.
void CPvStlbarBase::AppendTreeRow(CStringArray* rows, long parentId) const {
    if (!rows) return;
    CString text;
    text.Format("%d", kind_);
    rows->Add(text);
    text.Format("%d", static_cast<int>(parentId));
    const CString parentText = text;
    rows->Add(parentText);
    text.Format("%d", static_cast<int>(id_));
    rows->Add(text);
    rows->Add(name_);
    rows->Add(parentText);
    rows->Add(parentText);
}

void CPvStlbarBase::AppendTreeRow1(CStringArray* rows) const {
    if (!rows) return;
    CString text;
    text.Format("%d", static_cast<int>(id_));
    rows->Add(text);
    rows->Add(name_);
}

// The count times the area of one piece, to three decimals: 3 pieces of 1.25 give 3.750.
CString CPvStlbarBase::GetAreaFormula() const {
    CString text;
    text.Format("%0.3f", GetCount() * GetSingleArea());
    return text;
}

CString CPvStlbarBase::GetWeightFormula() const {
    CString text;
    text.Format("%0.3f", GetCount() * GetSingleWeight());
    return text;
}

// A plain node holds no children, but ownership passed with the call, so refusing one means
// deleting it. The caller must not touch the child after a null answer.
CPvStlbarBase* CPvStlbarBase::AddChild(CPvStlbarBase* child, CStringArray*) {
    delete child;
    return nullptr;
}

CPvStlbarBase* CPvStlbarBase::FindById(long id, bool) { return id_ == id ? this : nullptr; }
CPvStlbarBase* CPvStlbarBase::FindByKey(const CString&, bool) { return nullptr; }

// Both outputs grow together, so ids[i] belongs to nodes[i] as long as the caller passes them in
// with equal lengths.
void CPvStlbarBase::CollectByKind(int kind, CDWordArray& ids, std::vector<CPvStlbarBase*>& nodes) {
    if (kind_ != kind) return;
    nodes.push_back(this);
    ids.Add(static_cast<DWORD>(id_));
}

// The walk starts at the node itself, so a floor answers with its own GUID. With no floor above,
// out is emptied; out must not be null.
CString* CPvStlbarBase::GetFloorGUID(CString* out) const {
    for (const CPvStlbarBase* node = this; node; node = node->GetParent()) {
        if (node->kind_ == PV_FLOOR) {
            *out = CString(node->Guid().view());
            return out;
        }
    }
    out->Empty();
    return out;
}

MEMBERMODEL::IObBase* CPvStlbarBase::GetParentItem() const { return GetParent(); }

// Changes the link alone: neither the old nor the new parent's child list is touched. A null
// parent with a valid id leaves the pointer for GetParent to look up.
void CPvStlbarBase::SetParent(long parentId, CPvStlbarBase* parent) {
    parentId_ = static_cast<LONG>(parentId);
    parent_ = parent;
}

// Both the old and the new kind count, since a node that stops being a type changes the layout as
// much as one that becomes one.
void CPvStlbarBase::SetKind(int kind) {
    if (IsTypeKind(kind) || IsTypeKind(kind_)) TypeLayoutChanged();
    kind_ = kind;
}

void CPvStlbarBase::SetGUID(const CString& guid) {
    if (IsTypeKind(kind_)) TypeLayoutChanged();
    guid_ = guid.view();
    // Without this the next reading would draw a fresh GUID over the one given.
    guidToDraw_ = false;
}

void CPvStlbarBase::SetName(const CString& name) {
    name_ = name;
    // The parent's merge index depends on names. parent_ is used only while attached, because a
    // detached node keeps its old pointer.
    if (auto* parent = dynamic_cast<CComposite*>(attached_ ? parent_ : nullptr)) parent->Reordered();
}

// Tries the current node before searching the building, and keeps the answer until SetParent or
// loading replaces it. The search does not enter components, so a parent inside one is found only
// if it is current or was set directly. A failed look-up is not remembered and runs again on the
// next call.
CPvStlbarBase* CPvStlbarBase::GetParent() const {
    if (parentId_ < 0) return nullptr;
    if (!parent_) {
        CPvStlbarBase* current = CMyTop::GetCurrent();
        parent_ =
            (current && current->GetID() == parentId_) ? current : CMyTop::GetBuilding()->FindById(parentId_, false);
    }
    return parent_;
}

bool CPvStlbarBase::IsTreeKind() const { return kind_ >= PV_FLOOR && kind_ <= PV_ACCPICCOM && kind_ != PV_UNUSED; }

CString CPvStlbarBase::GetFloorName() const {
    if (kind_ == PV_BUILDING) return CString();
    if (kind_ == PV_FLOOR) return name_;
    const CPvStlbarBase* parent = GetParent();
    return parent ? parent->GetFloorName() : CString();
}

// ---- CComposite ----

CComposite::CComposite(int kind, const CString& name) : CPvStlbarBase(kind, name, 1, 0, -1) {}

// The source is settled first so that its owed copies are cloned too. During construction AddChild
// resolves to the CComposite version, not to an override in a derived class; it also gives each
// copy this node as parent.
CComposite::CComposite(const CComposite& source, bool sameIdentity, bool withChildren)
    : CPvStlbarBase(source, sameIdentity) {
    if (!withChildren) return;
    source.Settle();
    children_.reserve(source.children_.size());
    for (const CPvStlbarBase* child : source.children_) {
        if (CPvStlbarBase* copy = child->Clone(sameIdentity, true)) AddChild(copy, nullptr);
    }
}

CComposite::~CComposite() { DeleteAllChildren(); }

void CComposite::Serialize(CArchive& ar) {
    CPvStlbarBase::Serialize(ar);
    if (ar.IsStoring()) {
        // Owed copies are not in the list yet and would be missing from the archive.
        Settle();
        StoreObjectArray(ar, children_);
        return;
    }
    DeleteAllChildren();
    // Children are attached only once the whole array has been read, so a damaged
    // file leaves no half-read subtree behind.
    auto loaded = LoadObjectArray<CPvStlbarBase>(ar, RUNTIME_CLASS(CPvStlbarBase));
    children_.reserve(loaded.size());
    for (auto& child : loaded) {
        if (!child) continue;
        // Links the child to the id just read, whatever parent id the child itself had stored.
        child->SetParent(id_, this);
        children_.push_back(child.get());
        Adopted(child.release(), true);
    }
}

double CComposite::GetSingleWeight() const {
    Settle();
    double sum = 0.0;
    for (const CPvStlbarBase* child : children_) sum += child->GetCount() * child->GetSingleWeight();
    return sum;
}

double CComposite::GetSingleArea() const {
    Settle();
    double sum = 0.0;
    for (const CPvStlbarBase* child : children_) sum += child->GetCount() * child->GetSingleArea();
    return sum;
}

double CComposite::GetSingleWeight1() const { return GetSingleWeight(); }
double CComposite::GetSingleArea1() const { return GetSingleArea(); }

void CComposite::AppendOwned(CPvStlbarBase* child) {
    if (child->GetID() == 0) child->SetID(CMyTop::NewId());
    child->SetParent(id_, this);
    children_.push_back(child);
    Adopted(child, true);
}

// atEnd matters only to the merge index: for a node placed further forward, InsertChildren has
// already told the index.
void CComposite::Adopted(CPvStlbarBase* child, bool atEnd) {
    child->attached_ = true;
    if (IsTypeKind(child->kind_)) TypeLayoutChanged();
    if (atEnd) mergeIndex_.Appended(child);
}

// Must run while the child is alive and still listed; callers erase it right afterwards. The child
// keeps its parent id and pointer, so only attached_ tells that it has left.
void CComposite::Released(CPvStlbarBase* child) {
    if (owed_) OwedChildLeft(child->GetID());
    Leaving(*child);
    child->attached_ = false;
    if (IsTypeKind(child->kind_)) TypeLayoutChanged();
    mergeIndex_.Removed(child);
    id_lookup::Drop();
}

// Nothing is destroyed: the nodes, including owed copies made by Settle, pass to the caller, who
// must already hold their pointers or fetch them beforehand.
void CComposite::RemoveAllChildren() {
    Settle();
    TypeLayoutChanged();
    for (CPvStlbarBase* child : children_) child->attached_ = false;
    children_.clear();
    mergeIndex_.Drop();
    id_lookup::Drop();
}

// The row is written after AppendOwned, which may first have to draw the child's id.
CPvStlbarBase* CComposite::AddChild(CPvStlbarBase* child, CStringArray* rows) {
    if (!child) return nullptr;
    AppendOwned(child);
    child->AppendTreeRow(rows, id_);
    return child;
}

void CComposite::InsertChild(CPvStlbarBase* child, int index, CStringArray* rows) {
    if (!child) return;
    // Drawn here because the row below shows the id; otherwise it would read 0.
    if (child->GetID() == 0) child->SetID(CMyTop::NewId());
    child->AppendTreeRow(rows, id_);
    InsertChildren({child}, index);
}

void CComposite::InsertChildren(const std::vector<CPvStlbarBase*>& nodes, int index) {
    // The index was worked out over the children with their copies made (each reader
    // makes them first; InsertAfter places a node without them).
    Settle();
    for (CPvStlbarBase* node : nodes) {
        if (node->GetID() == 0) node->SetID(CMyTop::NewId());
        node->SetParent(id_, this);
    }
    // With four children, index 3 inserts before the last one, while 4 or -1 appends. An empty
    // list always appends.
    const bool atEnd = index < 0 || index > static_cast<int>(children_.size()) - 1;
    if (!atEnd) {
        // The index is told before the list changes, while the neighbours on both sides of the gap
        // can still be read by position.
        mergeIndex_.Inserted(nodes, index == 0 ? nullptr : children_[static_cast<size_t>(index - 1)],
                             *children_[static_cast<size_t>(index)]);
    }
    children_.insert(atEnd ? children_.end() : children_.begin() + index, nodes.begin(), nodes.end());
    for (CPvStlbarBase* node : nodes) Adopted(node, atEnd);
}

CPvStlbarBase* CComposite::GetChildAt(int index) const {
    Settle();
    return (index >= 0 && index < GetChildCount()) ? children_[static_cast<size_t>(index)] : nullptr;
}

void CComposite::RemoveChildAt(int index) {
    Settle();
    if (index < 0 || index >= GetChildCount()) return;
    Released(children_[static_cast<size_t>(index)]);
    children_.erase(children_.begin() + index);
}

// Owed copies are dropped rather than made only to be deleted. The list is swapped out first, so
// code reached from a child's destructor sees an empty composite instead of half-deleted children.
void CComposite::DeleteAllChildren() {
    ForgetOwed();
    ChildList doomed;
    doomed.swap(children_);
    mergeIndex_.Drop();
    for (CPvStlbarBase* child : doomed) {
        child->attached_ = false;
        if (IsTypeKind(child->kind_)) TypeLayoutChanged();
        delete child;
    }
}

int CComposite::IndexOfChild(const CPvStlbarBase* child) const {
    Settle();
    return child ? static_cast<int>(PositionOf(children_, child)) : -1;
}

bool CComposite::RemoveChildById(long id, bool detachOnly) {
    Settle();
    // Ids are unique, and the child removed is most often the one just added.
    const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                    [id](const CPvStlbarBase* child) { return child->GetID() == id; });
    return found != children_.rend() && RemoveChild(*found, detachOnly);
}

// No Settle is needed, as the position is found and used within this call. Deletion comes last
// because Released still reads the child. With detachOnly the caller becomes the owner.
bool CComposite::RemoveChild(CPvStlbarBase* child, bool detachOnly) {
    // A kind holds thousands of components: pointers compare without a call per child.
    const std::ptrdiff_t at = PositionOf(children_, child);
    if (at < 0) return false;
    Released(child);
    children_.erase(children_.begin() + at);
    if (!detachOnly) delete child;
    return true;
}

template <class Match>
CPvStlbarBase* CComposite::SearchBreadthFirst(bool intoComponents, Match match) {
    std::deque<CPvStlbarBase*> work{this};
    while (!work.empty()) {
        CPvStlbarBase* node = work.front();
        work.pop_front();
        if (match(*node)) return node;
        // A component is tested itself but not opened. This holds for the starting node too: a
        // search begun at a component without intoComponents looks at that one node.
        if (!intoComponents && IsComponentKind(node->GetKind())) continue;
        if (auto* composite = dynamic_cast<CComposite*>(node)) {
            composite->Settle();
            work.insert(work.end(), composite->children_.begin(), composite->children_.end());
        }
    }
    return nullptr;
}

// The callback answers false so the search never stops early. visit must not destroy nodes: the
// visited one is read again afterwards, and others wait in the queue as plain pointers.
void CComposite::VisitBreadthFirst(bool intoComponents, const std::function<void(CPvStlbarBase&)>& visit) {
    SearchBreadthFirst(intoComponents, [&visit](CPvStlbarBase& node) {
        visit(node);
        return false;
    });
}

CPvStlbarBase* CComposite::FindById(long id, bool intoComponents) {
    return SearchBreadthFirst(intoComponents, [id](const CPvStlbarBase& node) { return node.GetID() == id; });
}

CPvStlbarBase* CComposite::FindByKey(const CString& key, bool intoComponents) {
    return SearchBreadthFirst(intoComponents, [&key](CPvStlbarBase& node) { return node.MatchesKey(key); });
}

CPvStlbarBase* CComposite::GetChildById(long id) const {
    Settle();
    for (CPvStlbarBase* child : children_) {
        if (child->GetID() == id) return child;
    }
    return nullptr;
}

// Looks at direct children only; a child of another kind is skipped along with whatever it holds.
void CComposite::AppendRowTexts(int kind, CStringArray* out) const {
    Settle();
    for (const CPvStlbarBase* child : children_) {
        if (child->GetKind() == kind) child->AppendRowTexts(kind, out);
    }
}

// Adds this node before its descendants, in child order, and enters components as well, unlike the
// searches above.
void CComposite::CollectByKind(int kind, CDWordArray& ids, std::vector<CPvStlbarBase*>& nodes) {
    Settle();
    CPvStlbarBase::CollectByKind(kind, ids, nodes);
    for (CPvStlbarBase* child : children_) child->CollectByKind(kind, ids, nodes);
}

void CComposite::DeleteChildrenOfKind(int kind, int tag) {
    Settle();
    // Runs backwards so that erasing a child does not shift those still to be checked.
    for (int i = GetChildCount() - 1; i >= 0; --i) {
        CPvStlbarBase* child = children_[static_cast<size_t>(i)];
        if (child->GetKind() != kind) continue;
        int childTag = -1;
        // With a specific tag, a child that has no tag is kept.
        if (tag != -1 && (!child->GetTag(childTag) || childTag != tag)) continue;
        Released(child);
        children_.erase(children_.begin() + i);
        delete child;
    }
}

bool CComposite::MoveChildUp(CPvStlbarBase* child) {
    Settle();
    const int index = IndexOfChild(child);
    // Covers both the first child, which cannot move further up, and a node that is not a child,
    // for which the index is -1.
    if (index <= 0) return false;
    std::swap(children_[static_cast<size_t>(index)], children_[static_cast<size_t>(index - 1)]);
    if (IsTypeKind(child->kind_)) TypeLayoutChanged();
    // The merge index relies on sibling order, so it is dropped and built anew later.
    Reordered();
    return true;
}

bool CComposite::MoveChildDown(CPvStlbarBase* child) {
    Settle();
    const int index = IndexOfChild(child);
    // The last child and a node that is not a child both stay put.
    if (index < 0 || index >= GetChildCount() - 1) return false;
    std::swap(children_[static_cast<size_t>(index)], children_[static_cast<size_t>(index + 1)]);
    if (IsTypeKind(child->kind_)) TypeLayoutChanged();
    Reordered();
    return true;
}

bool CComposite::ContainsKind(int kind) const {
    Settle();
    if (kind_ == kind) return true;
    // Components are asked about themselves, not about what they hold.
    return std::any_of(children_.begin(), children_.end(), [kind](const CPvStlbarBase* child) {
        // A component child can match by its own kind, but its contents are not asked. Called on a
        // component directly, the method does look at that component's children.
        return child->GetKind() == kind || (!IsComponentKind(child->GetKind()) && child->ContainsKind(kind));
    });
}

void CComposite::GetChildTreeStrAry(CStringArray* out) {
    Settle();
    for (const CPvStlbarBase* child : children_) {
        if (child->IsTreeKind()) child->AppendTreeRow(out, id_);
    }
}

void CComposite::GetChildTreeStrAry1(CStringArray* out) {
    Settle();
    for (const CPvStlbarBase* child : children_) {
        if (child->IsTreeKind()) child->AppendTreeRow1(out);
    }
}

// Replaces whatever out held. The pointers are only lent: the composite still owns the children.
void CComposite::GetChildren(CObArray& out) const {
    Settle();
    out.RemoveAll();
    for (CPvStlbarBase* child : children_) out.Add(child);
}

// Children without a tag are ignored, so an empty composite or one without tagged children answers
// true.
bool CComposite::OnlyCalculatedRows() const {
    Settle();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        int tag = 0;
        if ((*it)->GetTag(tag) && tag != 2) return false;
    }
    return true;
}
