/*
 * Keeps the upper levels of the component tree: a building's floors, their large types and the
 * small types below those. UpdateFloors makes the floors follow the project's records, while
 * templates built from the type registry serve both as patterns to clone and as the order in which
 * types stand. A type wanted on a floor is looked up there, otherwise cloned by AddType and filed
 * by PlaceType or PlaceSmall. Where the floor or type is already present, AddChild moves the
 * children over and deletes its argument, so callers must go on with the pointer it returns.
 */
#include "structure.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "PartTypeReg/CompTypeMng.h"
#include "PvProjectStore/FloorData.h"
#include "pic_component.h"
#include "factory.h"
#include "mfc/archive.h"
#include "model_root.h"

// MFC archives store the class name with its schema number, so renaming one of these classes makes
// objects already saved unreadable.
IMPLEMENT_SERIAL(CBuilding, CComposite, 1)
IMPLEMENT_SERIAL(CFloor, CComposite, 1)
IMPLEMENT_SERIAL(CComType, CComposite, 1)
IMPLEMENT_SERIAL(CUserFlod, CComposite, 1)

namespace {

// Inserts node right after the child whose GUID is prev (at the front when prev is
// empty, appended when that child is last or missing).
void InsertAfterGUID(CComposite& parent, CPvStlbarBase* node, const CString& prev, bool frontWhenEmpty,
                     CStringArray* rows) {
    if (prev.IsEmpty()) {
        if (frontWhenEmpty) {
            parent.InsertChild(node, 0, rows);
        } else {
            // The base class's AddChild is named outright because CComType::AddChild would lead
            // back here through PlaceSmall without end.
            parent.CComposite::AddChild(node, rows);
        }
        return;
    }
    const auto& children = parent.Children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->GetGUID() == prev) {
            parent.InsertChild(node, static_cast<int>(i + 1), rows);
            return;
        }
    }
    parent.InsertChild(node, parent.GetChildCount(), rows);
}

// A floor renamed in the project keeps its content under the new name; the
// graphic components below it name their floor by that key too.
void RenameFloorKey(CFloor& floor, const CString& name) {
    floor.SetName(name);
    floor.SetGUID(name);
    CDWordArray ids;
    std::vector<CPvStlbarBase*> pics;
    floor.CollectByKind(PV_PICCOM, ids, pics);
    floor.CollectByKind(PV_ACCPICCOM, ids, pics);
    for (CPvStlbarBase* pic : pics) static_cast<CPicCom2*>(pic)->SetFloorKey(name);
}

}  // namespace

// Works on a copy of the list, since from is emptied before the children are filed. They leave it
// first because to.AddChild may merge a child into an equal one and delete it. The node from
// itself stays with the caller.
void MoveChildrenInto(CComposite& from, CPvStlbarBase& to, CStringArray* rows) {
    const std::vector<CPvStlbarBase*> children(from.Children().begin(), from.Children().end());
    from.RemoveAllChildren();
    for (CPvStlbarBase* child : children) to.AddChild(child, rows);
}

// ---- CBuilding ----

CBuilding::CBuilding() : CComposite(1, CString()) { MakeTemplates(); }

// The templates are not copied; the new building makes its own when Templates is first called.
CBuilding::CBuilding(const CBuilding& source, bool sameIdentity, bool withChildren)
    : CComposite(source, sameIdentity, withChildren), syncedLevels_(source.syncedLevels_) {}

CBuilding::~CBuilding() {
    for (CComType* type : templates_) delete type;
}

CPvStlbarBase* CBuilding::Clone(bool sameIdentity, bool withChildren) const {
    return new CBuilding(*this, sameIdentity, withChildren);
}

const std::vector<CComType*>& CBuilding::Templates() const {
    // An empty list is tried again on each call, so a building made while there was no registry
    // still gets its templates later.
    if (templates_.empty()) {
        // The classes draw identifiers as they are made, but are no part of the tree: the
        // model's counter starts again after a new building's (CMyTop::GetInstance), and
        // is left as it was by classes made later.
        const long counter = CMyTop::ReserveIds(0);
        MakeTemplates();
        CMyTop::SetIdCounter(counter);
    }
    return templates_;
}

// Reads the registry's flat list in threes: name, GUID and the GUID of the large type, which is
// empty for a large type itself. From "A", "g1", "", "B", "g2", "g1" comes a template g1 holding
// g2. A small type joins only the large one read last; if that has another GUID, it stands at the
// top level of the list.
void CBuilding::MakeTemplates() const {
    IComponetTypeManger* registry = ICompTypeMngFactory::getPtrComTypeManger();
    if (!registry) return;
    CStringArray triples;
    registry->GetComTypeTriples(triples);
    const CFaceCreate1 factory;
    CComType* large = nullptr;
    for (INT_PTR i = 0; i + 2 < triples.GetSize(); i += 3) {
        const bool isLarge = triples[i + 2].IsEmpty();
        CComType* type = factory.CreateComType(triples[i], isLarge ? 6 : 4);
        type->SetGUID(triples[i + 1]);
        if (!isLarge) type->SetLargeGUID(triples[i + 2]);
        if (!isLarge && large && large->GetGUID() == triples[i + 2]) {
            large->CComposite::AddChild(type, nullptr);
            continue;
        }
        // The building is set as parent, but the template is not among its children, so walks over
        // the floors do not meet it.
        type->SetParent(id_, const_cast<CBuilding*>(this));
        templates_.push_back(type);
        if (isLarge) large = type;
    }
}

// Takes ownership of child but never adds a new floor: a floor whose GUID is already here is
// merged into that one, and a node of another kind or an unknown floor is deleted and null
// returned. New floors come in through UpdateFloors.
CPvStlbarBase* CBuilding::AddChild(CPvStlbarBase* child, CStringArray* rows) {
    if (!child) return nullptr;
    CFloor* existing = child->GetKind() == PV_FLOOR ? FindFloorByGUID(child->GetGUID()) : nullptr;
    if (!existing || existing == child) {
        if (existing != child) delete child;
        return existing;
    }
    MoveChildrenInto(*static_cast<CFloor*>(child), *existing, rows);
    delete child;
    return existing;
}

bool CBuilding::Accepts(const CPvStlbarBase& node) const {
    return node.GetKind() == PV_FLOOR && FindFloorByGUID(node.GetGUID()) != nullptr;
}

CPvStlbarBase* CBuilding::FindById(long id, bool intoComponents) {
    if (id_ == id) return this;
    return CComposite::FindById(id, intoComponents);
}

// Rebuilds the floor list in the order of the project's records. The floors are first taken out
// into work, and each record then claims one of them by name, claims one by level, or gets a new
// floor. What no record claims is deleted with its content.
void CBuilding::UpdateFloors() {
    FloorInfoArray records;
    CIFloorData::GetAllFloorInfo(records);
    std::vector<CFloor*> work;
    // Going from the last child down keeps the remaining indexes valid, and inserting at the front
    // of work restores the original order.
    for (int i = GetChildCount() - 1; i >= 0; --i) {
        if (auto* floor = dynamic_cast<CFloor*>(GetChildAt(i))) {
            RemoveChildAt(i);
            work.insert(work.begin(), floor);
        }
    }
    // Also removes the floor it finds from work, so no floor can serve two records, even when two
    // records carry the same name.
    auto take = [&work](auto&& matches) -> CFloor* {
        const auto found = std::find_if(work.begin(), work.end(), matches);
        if (found == work.end()) return nullptr;
        CFloor* floor = *found;
        work.erase(found);
        return floor;
    };
    // First the floors whose names are unchanged; then a new floor takes over a model
    // floor left without a name only when it lies on that floor's level: a floor
    // renamed in place keeps its components, a floor deleted while another is added
    // elsewhere goes with them (they stand on no floor of that name any more).
    const INT_PTR count = records.GetSize();
    std::vector<CFloor*> placed(static_cast<size_t>(count), nullptr);
    for (INT_PTR i = 0; i < count; ++i) {
        if (!records[i]) continue;
        const CString& name = records[i]->m_strName;
        placed[static_cast<size_t>(i)] = take([&name](const CFloor* floor) { return floor->GetGUID() == name; });
    }
    // Gives the level a floor name had at the last synchronisation, or null for a name not
    // recorded then. The orphans still carry their old names, so this must be asked before
    // syncedLevels_ is refilled below.
    const auto syncedLevel = [this](const CString& name) -> const double* {
        for (const auto& [synced, level] : syncedLevels_)
            if (synced == name) return &level;
        return nullptr;
    };
    for (INT_PTR i = 0; i < count; ++i) {
        if (!records[i]) continue;
        const CString& name = records[i]->m_strName;
        CFloor*& floor = placed[static_cast<size_t>(i)];
        if (!floor) {
            const double level = records[i]->m_dLevel;
            // For example, "F2" synchronised at level 3.3 is renamed "Hall" in the project: no
            // floor has the GUID "Hall", but the orphan "F2" was at 3.3, so it is taken and
            // renamed. This waits until every record has been matched by name, or a renamed floor
            // could take one that a later record still names.
            floor = take([&](const CFloor* orphan) {
                const double* was = syncedLevel(orphan->GetGUID());
                return was != nullptr && std::fabs(*was - level) <= CIFloorData::kLevelTolerance;
            });
            if (floor) RenameFloorKey(*floor, name);
        }
        if (!floor) {
            floor = CFaceCreate1().CreateFloor(name);
            floor->SetGUID(name);
            floor->SetParent(id_, this);
            floor->InitComTypes();
        }
        // InsertChild is used because this class's AddChild would delete a floor it does not
        // already hold.
        InsertChild(floor, static_cast<int>(i), nullptr);
    }
    for (CFloor* floor : work) delete floor;
    // The new names and levels become the basis for recognising renamed floors next time. They are
    // copied out before the records are deleted.
    syncedLevels_.clear();
    for (const FloorItemInfo* record : records)
        if (record) syncedLevels_.emplace_back(record->m_strName, record->m_dLevel);
    CIFloorData::DeleteFloorInfo(records);
}

void CBuilding::GetTreeStrAryByFloor1(CStringArray* out) {
    AppendTreeRow(out, parentId_);
    GetChildTreeStrAry(out);
}

CFloor* CBuilding::FindFloorByGUID(const CString& guid) const {
    for (CPvStlbarBase* child : children_) {
        if (child->GetKind() == PV_FLOOR && child->GetGUID() == guid) return static_cast<CFloor*>(child);
    }
    return nullptr;
}

// Makes the type if the floor lacks it, but never the floor: an unknown floor, a missing registry
// or a key without a type GUID gives null.
CComType* CBuilding::GetOrCreateType(const CString& floorGUID, const CString& componentKey) {
    CFloor* floor = FindFloorByGUID(floorGUID);
    IComponetTypeManger* registry = ICompTypeMngFactory::getPtrComTypeManger();
    if (!floor || !registry) return nullptr;
    const CString typeGUID = registry->GetComTypeGUIDByKey(componentKey);
    if (typeGUID.IsEmpty()) return nullptr;
    return floor->AddType(typeGUID, nullptr);
}

// Searches from the last top-level template to the first, each before its small types, the same
// order as CFloor::FindTypeByGUID, so a duplicated GUID resolves alike in both.
CComType* CBuilding::FindTemplateByGUID(const CString& guid) const {
    const std::vector<CComType*>& templates = Templates();
    for (auto it = templates.rbegin(); it != templates.rend(); ++it) {
        if ((*it)->GetGUID() == guid) return *it;
        for (CPvStlbarBase* child : (*it)->Children()) {
            if (child->GetGUID() == guid) return static_cast<CComType*>(child);
        }
    }
    return nullptr;
}

// Finds the nearest template before typeGUID, among its own siblings, that the floor already has.
// With templates A, B, C, D and a floor holding A and C, D gives C and B gives A. The result is
// empty when no earlier sibling is present or the GUID is in no template; InsertAfterGUID then
// puts a large type at the front and a small one at the end.
CString CBuilding::GetPrevTypeGUID(const CString& typeGUID, const CFloor& floor) const {
    auto lastExisting = [&](const auto& sequence) -> CString {
        CString prev;
        for (const CPvStlbarBase* node : sequence) {
            if (node->GetGUID() == typeGUID) return prev;
            if (floor.FindTypeByGUID(node->GetGUID())) prev = node->GetGUID();
        }
        return CString();
    };
    const std::vector<CComType*>& templates = Templates();
    for (const CComType* large : templates) {
        if (large->GetGUID() == typeGUID) return lastExisting(templates);
        for (const CPvStlbarBase* small : large->Children()) {
            if (small->GetGUID() == typeGUID) return lastExisting(large->Children());
        }
    }
    return CString();
}

// ---- CFloor ----

CFloor::CFloor(const CString& name) : CComposite(0, name) {}

CFloor::CFloor(const CFloor& source, bool sameIdentity, bool withChildren)
    : CComposite(source, sameIdentity, withChildren) {
    // The GUID is the key by which a building finds its floor, so it is set whatever sameIdentity
    // says.
    guid_ = source.guid_;
}

CPvStlbarBase* CFloor::Clone(bool sameIdentity, bool withChildren) const {
    return new CFloor(*this, sameIdentity, withChildren);
}

// Takes ownership of a type: it is placed, merged into the floor's type of the same GUID, or
// deleted with null returned when it cannot be placed.
CPvStlbarBase* CFloor::AddChild(CPvStlbarBase* child, CStringArray* rows) {
    if (!child) return nullptr;
    if (!IsTypeKind(child->GetKind())) return CComposite::AddChild(child, rows);
    auto* type = static_cast<CComType*>(child);
    if (CComType* existing = FindTypeByGUID(type->GetGUID()); existing && existing != type) {
        MoveChildrenInto(*type, *existing, rows);
        delete type;
        return existing;
    }
    if (!PlaceType(type, rows)) {
        delete type;
        return nullptr;
    }
    return type;
}

void CFloor::GetChildTreeStrAry(CStringArray* out) {
    // Listing can change the tree: a floor with fewer than 14 direct children first gets the
    // registered types it lacks. Those present stay as they are, since AddType returns them
    // untouched.
    if (GetChildCount() < 14) InitComTypes();
    CComposite::GetChildTreeStrAry(out);
}

void CFloor::InitComTypes() {
    IComponetTypeManger* registry = ICompTypeMngFactory::getPtrComTypeManger();
    if (!registry) return;
    CStringArray triples;
    registry->GetComTypeTriples(triples);
    // Index 1 of each triple is the type's GUID, so six entries give the types at 1 and 4.
    for (INT_PTR i = 1; i < triples.GetSize(); i += 3) AddType(triples[i], nullptr);
}

CComType* CFloor::AddType(const CString& typeGUID, CStringArray* rows) {
    if (typeGUID.IsEmpty()) return nullptr;
    if (CComType* existing = FindTypeByGUID(typeGUID)) return existing;
    // The pattern comes from the model's building, not from this floor's parent, so UpdateFloors
    // can fill a floor before inserting it.
    CBuilding* building = CMyTop::GetBuilding();
    const CComType* pattern = building ? building->FindTemplateByGUID(typeGUID) : nullptr;
    if (!pattern) return nullptr;
    // Cloned without children: a large type arrives empty, and its small types are added by their
    // own calls.
    auto* type = static_cast<CComType*>(pattern->Clone(false, false));
    if (!PlaceType(type, rows)) {
        delete type;
        return nullptr;
    }
    return type;
}

// The first type in the order of the search every caller relies on: the floor's types
// from the last, each before the types it holds, in their order. Each component a run
// files asks for its type: the answers are kept until a type moves in the tree.
CComType* CFloor::FindTypeByGUID(const CString& guid) const {
    // The map holds plain pointers, so any change to a floor's types must change
    // TypeLayoutVersion, or a moved or deleted type would still be returned. try_emplace keeps the
    // first type met for a GUID, which preserves the search order.
    if (typesSeen_ != TypeLayoutVersion()) {
        typeOfGUID_.clear();
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            if (!IsTypeKind((*it)->GetKind())) continue;
            typeOfGUID_.try_emplace((*it)->GetGUID().str(), static_cast<CComType*>(*it));
            for (CPvStlbarBase* child : static_cast<CComType*>(*it)->Children()) {
                if (IsTypeKind(child->GetKind()))
                    typeOfGUID_.try_emplace(child->GetGUID().str(), static_cast<CComType*>(child));
            }
        }
        typesSeen_ = TypeLayoutVersion();
    }
    const auto found = typeOfGUID_.find(guid.str());
    return found == typeOfGUID_.end() ? nullptr : found->second;
}

// Files a large type among the floor's children and a small one below its large type, which is
// created first if missing. On false nothing was placed and the caller still owns the type; both
// callers here delete it.
bool CFloor::PlaceType(CComType* type, CStringArray* rows) {
    if (!type) return false;
    if (type->IsSmall()) {
        CComType* large = FindTypeByGUID(type->GetLargeGUID());
        if (!large) large = AddType(type->GetLargeGUID(), rows);
        if (!large) return false;
        large->PlaceSmall(type, rows);
        return true;
    }
    if (type->GetKind() != PV_LARGETYPE) return false;
    CBuilding* building = CMyTop::GetBuilding();
    const CString prev = building ? building->GetPrevTypeGUID(type->GetGUID(), *this) : CString();
    InsertAfterGUID(*this, type, prev, true, rows);
    return true;
}

// ---- CComType ----

CComType::CComType(const CString& name, int kind) : CComposite(kind, name) {}

CComType::CComType(const CComType& source, bool sameIdentity, bool withChildren)
    : CComposite(source, sameIdentity, withChildren), flag_(source.flag_), largeGUID_(source.largeGUID_) {
    // A clone made from a template has a new identity but must keep the GUID, or FindTypeByGUID
    // would not find it on the floor.
    guid_ = source.guid_;
}

// Both branches must keep the same order, composite data, flag, large GUID, or saved models are
// misread.
void CComType::Serialize(CArchive& ar) {
    CComposite::Serialize(ar);
    if (ar.IsStoring()) {
        ar << flag_ << largeGUID_;
    } else {
        ar >> flag_ >> largeGUID_;
    }
}

CPvStlbarBase* CComType::Clone(bool sameIdentity, bool withChildren) const {
    return new CComType(*this, sameIdentity, withChildren);
}

// A large type has the floor as parent, a small one as grandparent. Templates hang below the
// building instead and get null.
CFloor* CComType::GetFloor() const {
    CPvStlbarBase* parent = GetParent();
    if (parent && parent->GetKind() == PV_FLOOR) return static_cast<CFloor*>(parent);
    CPvStlbarBase* grandparent = parent ? parent->GetParent() : nullptr;
    if (grandparent && grandparent->GetKind() == PV_FLOOR) return static_cast<CFloor*>(grandparent);
    return nullptr;
}

CPvStlbarBase* CComType::AddChild(CPvStlbarBase* child, CStringArray* rows) {
    if (!child) return nullptr;
    if (child->GetKind() != PV_SMALLTYPE) return CComposite::AddChild(child, rows);
    auto* small = static_cast<CComType*>(child);
    CFloor* floor = kind_ == PV_LARGETYPE ? GetFloor() : nullptr;
    // Without a floor, as for a template or a type not yet in the tree, there is nothing to search
    // for duplicates, so the small type is simply appended.
    if (!floor) {
        small->SetLargeGUID(CString(guid_.view()));
        return CComposite::AddChild(small, rows);
    }
    // The search covers the whole floor, so an equal small type under another large type also
    // takes over the children.
    if (CComType* existing = floor->FindTypeByGUID(small->GetGUID()); existing && existing != small) {
        MoveChildrenInto(*small, *existing, rows);
        delete small;
        return existing;
    }
    small->SetLargeGUID(CString(guid_.view()));
    PlaceSmall(small, rows);
    return small;
}

void CComType::InsertChild(CPvStlbarBase* child, int index, CStringArray*) {
    // InsertAfterGUID comes through here as well, so a small type inserted by position names this
    // type as its large one.
    if (child && child->GetKind() == PV_SMALLTYPE) static_cast<CComType*>(child)->SetLargeGUID(CString(guid_.view()));
    CComposite::InsertChild(child, index, nullptr);
}

void CComType::PlaceSmall(CComType* small, CStringArray* rows) {
    CFloor* floor = GetFloor();
    CBuilding* building = CMyTop::GetBuilding();
    // The template order needs a floor and a building; without them, or for another kind of node,
    // the child goes to the end.
    if (!small->IsSmall() || kind_ != PV_LARGETYPE || !floor || !building) {
        CComposite::AddChild(small, rows);
        return;
    }
    InsertAfterGUID(*this, small, building->GetPrevTypeGUID(small->GetGUID(), *floor), false, rows);
}

// ---- CUserFlod ----

CUserFlod::CUserFlod(const CString& name) : CComposite(7, name) {}

CUserFlod::CUserFlod(const CUserFlod& source, bool sameIdentity, bool withChildren)
    : CComposite(source, sameIdentity, withChildren) {}

CPvStlbarBase* CUserFlod::Clone(bool sameIdentity, bool withChildren) const {
    return new CUserFlod(*this, sameIdentity, withChildren);
}
