// Graphic components during a quantity calculation: one component per calculated
// entity, parts hung under their members, identical results merged, and the
// results of a recalculation replacing the calculated rows while user rows stay.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "PartTypeReg/CompTypeMng.h"
#include "PvProjectStore/FloorData.h"
#include "exact_cast.h"
#include "factory.h"
#include "handle_table.h"
#include "model_root.h"
#include "owed_copies.h"
#include "pic_component.h"
#include "pic_filing.h"
#include "rows.h"
#include "structure.h"
#include "tree_index.h"

namespace {

constexpr int kCalculatedTag = 2;

struct SplitPath {
    CString parentPath;
    CString name;
};

SplitPath SplitAttPath(const CString& attPath) {
    const int slash = attPath.ReverseFind('\\');
    if (slash < 0) return {CString(), attPath};
    return {attPath.Left(slash), attPath.Mid(slash + 1)};
}

CString KeyOfPath(const CString& path) {
    IComponetTypeManger* registry = ICompTypeMngFactory::getPtrComTypeManger();
    return registry ? registry->GetComKeyByAttPath(path) : CString();
}

CString ClassOfKey(const CString& key) {
    IComponetTypeManger* registry = ICompTypeMngFactory::getPtrComTypeManger();
    return registry ? registry->GetComTypeGUIDByKey(key) : CString();
}

std::vector<CPvStlbarBase*> CollectPicsOfClass(const CString& classGUID, int kind) {
    CDWordArray ids;
    std::vector<CPvStlbarBase*> nodes;
    for (CPvStlbarBase* floor : CMyTop::GetBuilding()->Children()) {
        if (floor->GetKind() != PV_FLOOR) continue;
        if (CComType* type = static_cast<CFloor*>(floor)->FindTypeByGUID(classGUID))
            type->CollectByKind(kind, ids, nodes);
    }
    return nodes;
}

// Whether node hangs below the type of classGUID on its floor, where
// CollectPicsOfClass looks.
bool IsOfClass(const CPvStlbarBase& node, const CString& classGUID) {
    const CPvStlbarBase* floor = &node;
    while (floor && floor->GetKind() != PV_FLOOR) floor = floor->GetParent();
    if (!floor || floor->GetParent() != CMyTop::GetBuilding()) return false;
    const CComType* type = static_cast<const CFloor*>(floor)->FindTypeByGUID(classGUID);
    for (const CPvStlbarBase* above = node.GetParent(); type && above; above = above->GetParent()) {
        if (above == type) return true;
    }
    return false;
}

// The GUID of a component key's type class, asked of the registry when first needed: a
// recalculated object's earlier result is most often gone before its new one is filed,
// and no candidate asks.
class ClassOfKeyWhenAsked {
public:
    explicit ClassOfKeyWhenAsked(const CString& key) : key_(key) {}
    const CString& operator()() {
        if (!asked_) {
            guid_ = ClassOfKey(key_);
            asked_ = true;
        }
        return guid_;
    }

private:
    const CString& key_;
    CString guid_;
    bool asked_ = false;
};

// The earlier result of the entity with handle, found through the handle index;
// when several qualify, the first in the tree's order, as a walk finds it.
CPicCom2* FindEarlierResult(const CString& handle, ClassOfKeyWhenAsked& classGUID, int kind,
                            const CPvStlbarBase* target) {
    const auto qualifies = [&](const CPicCom2& pic) {
        return pic.GetHandle() == handle && pic.GetCount() < 2 && &pic != target && pic.GetKind() == kind;
    };
    owed_copies::MakeFor(handle);
    // Most handles have one earlier result or none: it is found without a list made, and
    // only several are looked at again as the tree's order decides between them.
    const auto answers = [&](CPicCom2& pic) {
        return qualifies(pic) && CMyTop::IsInTree(&pic, true) && IsOfClass(pic, classGUID());
    };
    CPicCom2* only = nullptr;
    bool several = false;
    pic_handle_index::ForEachCandidate(handle, [&](CPicCom2* pic) {
        if (!answers(*pic)) return true;
        several = only != nullptr;
        only = pic;
        return !several;
    });
    if (!several) return only;
    CPicCom2* found = nullptr;
    for (CPicCom2* pic : pic_handle_index::Candidates(handle)) {
        if (!answers(*pic)) continue;
        if (found) {
            for (CPvStlbarBase* node : CollectPicsOfClass(classGUID(), kind)) {
                if (qualifies(*static_cast<CPicCom2*>(node))) return static_cast<CPicCom2*>(node);
            }
        }
        found = pic;
    }
    return found;
}

// Detaches node from its parent; the parent's instance groups are rebuilt unless the
// caller rebuilds them once it has detached every part it takes.
bool Detach(CPvStlbarBase* node, bool rebuildParent = true) {
    auto* parent = CastExpecting<CComposite, CComType, CPicCom2>(node->GetParent());
    if (!parent || !parent->RemoveChild(node, true)) return false;
    if (!rebuildParent) return true;
    if (auto* main = ExactCast<CPicCom2>(parent)) main->RebuildGroups();
    return true;
}

// The type class a part stands in once released from its member; null when it has none.
CComType* TypeOfReleased(const CPicCom2& part) {
    if (part.GetKind() != PV_ACCPICCOM || !ICompTypeMngFactory::getPtrComTypeManger()) return nullptr;
    CBuilding* building = CMyTop::GetBuilding();
    if (!building->FindFloorByGUID(part.GetFloorKey())) return nullptr;
    return building->GetOrCreateType(part.GetFloorKey(), KeyOfPath(SplitAttPath(part.GetAttName()).parentPath));
}

// A part that stands in no composite becomes a main component of type.
bool FileAsMain(CPicCom2& part, CComType& type) {
    part.SetKind(PV_PICCOM);
    part.RebuildGroups();
    return type.AddChild(&part, nullptr) != nullptr;
}

// A part becomes a main component of its own type class.
bool ReleaseAccessory(CPvStlbarBase* node, bool rebuildMain = true) {
    auto* part = ExactCast<CPicCom2>(node);
    CComType* type = part ? TypeOfReleased(*part) : nullptr;
    if (!type || !Detach(part, rebuildMain)) return false;
    return FileAsMain(*part, *type);
}

// The groups are rebuilt once, after the last part has left.
void ReleaseAllAccessories(CPicCom2& component) {
    for (CPicCom2* accessory : component.Accessories()) ReleaseAccessory(accessory, false);
    component.RebuildGroups();
    component.SetMerged(false);
}

// The parts under an isolated instance stand alone again; their handles are added to
// released.
void ReleaseAccessoriesOf(CPvStlbarBase* node, CStringArray& released) {
    auto* main = ExactCast<CPicCom2>(node);
    if (!main || !main->ContainsKind(PV_ACCPICCOM)) return;
    for (const CPicCom2* accessory : main->Accessories()) accessory->GetPicHandle(&released);
    ReleaseAllAccessories(*main);
}

// The user rows of kind of an earlier result, detached for the new component; while
// accessories are shown with their member, their user rows come along too.
std::vector<CPvStlbarBase*> TakeUserRows(CPicCom2* old, int kind) {
    std::vector<CPvStlbarBase*> rows;
    if (!old) return rows;
    std::vector<CComposite*> holders{old};
    if (CPicCom2::ShowAllAccessories()) {
        for (CPicCom2* accessory : old->Accessories()) holders.push_back(accessory);
    }
    for (CComposite* holder : holders) {
        std::vector<CPvStlbarBase*> taken;
        for (CPvStlbarBase* child : holder->Children()) {
            int tag = 0;
            if (child->GetKind() == kind && child->GetTag(tag) && tag != kCalculatedTag) taken.push_back(child);
        }
        for (CPvStlbarBase* row : taken) holder->RemoveChild(row, true);
        rows.insert(rows.end(), taken.begin(), taken.end());
    }
    return rows;
}

// The calculated steel and bolt rows of a component go; the component itself goes
// too unless rows of the user's remain and its entity still lives, so that the next
// result of the entity can take those rows over.
bool DropCalculatedRows(CPicCom2& pic) {
    // Nothing of the user's: the component goes with its rows, not row by row first.
    if (pic.OnlyCalculatedRows()) return CMyTop::DeleteObject(&pic);
    pic.DeleteChildrenOfKind(PV_STEEL, kCalculatedTag);
    pic.DeleteChildrenOfKind(PV_BOLT, kCalculatedTag);
    if (!pic.OnlyCalculatedRows() && !CMyTop::IsHandleDead(pic.GetHandle())) return true;
    return CMyTop::DeleteObject(&pic);
}

// The handles of a run's objects, asked about every component of the kinds run: those in
// the drawing's own form by number (two such texts are the same exactly when their numbers
// are), any other text by text, each list sorted.
class KeptHandles {
public:
    explicit KeptHandles(const CStringArray& handles) {
        for (INT_PTR h = 0; h < handles.GetSize(); ++h) {
            std::uint64_t number = 0;
            if (pic_handle_index::CanonicalHandle(handles[h].view(), number)) {
                numbers_.push_back(number);
            } else {
                texts_.push_back(handles[h].view());
            }
        }
        std::sort(numbers_.begin(), numbers_.end());
        std::sort(texts_.begin(), texts_.end());
    }

    bool Holds(const CString& handle) const {
        std::uint64_t number = 0;
        if (pic_handle_index::CanonicalHandle(handle.view(), number))
            return std::binary_search(numbers_.begin(), numbers_.end(), number);
        return std::binary_search(texts_.begin(), texts_.end(), handle.view());
    }

private:
    std::vector<std::uint64_t> numbers_;
    std::vector<std::string_view> texts_;
};

// Whether a look-up of handle would find a component other than the copies owed for
// it: the current one (or its parent) or a live component of the tree answers to it.
bool AnsweredInTree(const CString& handle) {
    const auto answers = [&handle](const CPvStlbarBase* node) {
        const auto* pic = ExactCast<const CPicCom2>(node);
        return pic && pic->AnswersTo(handle);
    };
    if (CPvStlbarBase* current = CMyTop::GetCurrent(); current && (answers(current) || answers(current->GetParent())))
        return true;
    bool elsewhere = false;
    pic_handle_index::ForEachCandidate(handle, [&](CPicCom2* pic) {
        CPicCom2* main = pic->GetKind() == PV_ACCPICCOM ? ExactCast<CPicCom2>(pic->GetParent()) : nullptr;
        for (CPicCom2* candidate : {pic, main}) {
            if (candidate && candidate->AnswersTo(handle) && CMyTop::IsInTree(candidate, true)) elsewhere = true;
        }
        return !elsewhere;
    });
    return elsewhere;
}

// A copy owed for handle that a look-up of handle would find alone is dropped: found,
// split (it shows one instance), its parts released to their kinds (made for that) and
// stripped of its calculated rows (all it holds), it would go whole.
bool DropOwedAlone(const CString& handle, CStringArray& released) {
    CComposite* holder = nullptr;
    std::size_t slot = 0;
    if (!owed_copies::OwedOnce(handle, holder, slot) || AnsweredInTree(handle)) return false;
    // The copy's parts, made alone, are released as from the copy: their handles noted
    // first, then each filed under its kind (one that has none goes, as with the copy).
    std::vector<std::unique_ptr<CPicCom2>> parts = holder->TakeOwed(slot);
    for (const std::unique_ptr<CPicCom2>& part : parts) part->GetPicHandle(&released);
    for (std::unique_ptr<CPicCom2>& part : parts) {
        if (CComType* type = TypeOfReleased(*part)) FileAsMain(*part.release(), *type);
    }
    return true;
}

// A part moved under the member that a copy still owed shows, where the part hangs
// last already, is left there: the two look-ups would make every copy owed beside it
// (a first later run's look-ups of the nodes on members not reached yet did, for whole
// kinds) and find the part and the copy, the move would append the part again and
// rebuild the copy's groups. The copy owes that rebuilding instead.
bool MoveInOwedCopy(const CString& handle, const CString& mainHandle) {
    if (mainHandle.IsEmpty() || mainHandle == handle) return false;
    CComposite* holder = nullptr;
    CComposite* mainHolder = nullptr;
    std::size_t slot = 0, mainSlot = 0;
    if (!owed_copies::OwedOnce(handle, holder, slot) || !owed_copies::OwedOnce(mainHandle, mainHolder, mainSlot))
        return false;
    if (holder != mainHolder || slot != mainSlot) return false;
    if (AnsweredInTree(handle) || AnsweredInTree(mainHandle)) return false;
    return holder->OweMoveInPlace(slot, mainHandle, handle);
}

void AppendUserRows(CPicCom2& component, const std::vector<CPvStlbarBase*>& rows) {
    for (CPvStlbarBase* row : rows) {
        row->SetTag(0);
        component.AddChild(row, nullptr);
    }
}

}  // namespace

int CFaceUser::CreatePicComponent(const CString& floorGUID, const CString& attPath, const CString& handle,
                                  const CString& position, const CString& mainHandle, CStringArray* keyTexts,
                                  CStringArray*, CStringArray*, CStringArray* steelTexts, CStringArray* boltTexts,
                                  CStringArray* calcTexts) {
    const SplitPath path = SplitAttPath(attPath);
    const CString componentKey = KeyOfPath(path.parentPath);
    if (floorGUID.IsEmpty() || componentKey.IsEmpty() || handle.IsEmpty()) return -1;

    CPvStlbarBase* target = nullptr;
    bool isPart = false;
    if (!mainHandle.IsEmpty() && mainHandle != handle) {
        if (auto* main = ExactCast<CPicCom2>(CMyTop::FindObjectByKey(mainHandle, false))) {
            target = main->SplitOut(mainHandle);
            isPart = target != nullptr;
        }
    }
    if (!target) target = CMyTop::GetBuilding()->GetOrCreateType(floorGUID, componentKey);
    if (!target) return -1;

    // The earlier result of the same entity hands its user rows over; its
    // calculated rows are replaced by the new ones.
    const auto* targetPic = ExactCast<const CPicCom2>(target);
    ClassOfKeyWhenAsked classGUID(isPart && targetPic ? targetPic->GetKeyText() : componentKey);
    CPicCom2* old = FindEarlierResult(handle, classGUID, isPart ? 8 : 5, target);
    const std::vector<CPvStlbarBase*> userSteel = TakeUserRows(old, 9);
    const std::vector<CPvStlbarBase*> userBolts = TakeUserRows(old, 10);
    if (old) CMyTop::DeleteObject(old);

    // Most results join an equal merged sibling at once: no component is made for them.
    auto* type = CastExpecting<CComposite, CComType, CPicCom2>(target);
    if (!isPart && type && userSteel.empty() && userBolts.empty()) {
        if (CPicCom2* merged = pic_filing::FileIntoEqualSibling(*type, path.name, keyTexts, attPath, handle, position,
                                                                steelTexts, boltTexts, calcTexts)) {
            CMyTop::SetCurrent(merged);
            return merged->GetID();
        }
    }
    CPicCom2* component = CFaceCreate1().CreatePicCom(path.name, componentKey, floorGUID, attPath, handle, position,
                                                      mainHandle, keyTexts);

    if (!target->AddChild(component, nullptr)) {
        for (CPvStlbarBase* row : userSteel) delete row;
        for (CPvStlbarBase* row : userBolts) delete row;
        return -1;
    }
    if (isPart) component->SetKind(PV_ACCPICCOM);
    component->AddSteelRowsFromTexts(steelTexts, kCalculatedTag);
    AppendUserRows(*component, userSteel);
    component->AddBoltRowsFromTexts(boltTexts, kCalculatedTag);
    AppendUserRows(*component, userBolts);
    component->AddCalcRowsFromTexts(calcTexts, kCalculatedTag);

    CPicCom2* merging = component;
    if (isPart) {
        merging = ExactCast<CPicCom2>(target);
        if (!merging) return component->GetID();
    }
    merging->RebuildGroups();
    CPvStlbarBase* result = merging->MergeIntoParent();
    CMyTop::SetCurrent(result);
    return result->GetID();
}

bool CFaceUser::MovePicComponent(const CString& handle, const CString& mainHandle) {
    if (MoveInOwedCopy(handle, mainHandle)) return true;
    auto* holder = ExactCast<CPicCom2>(CMyTop::FindObjectByKey(handle, true));
    if (!holder) return false;
    CPvStlbarBase* part = holder->SplitOut(handle);
    if (!part || !part->GetParent()) return false;
    CPvStlbarBase* target = nullptr;
    if (!mainHandle.IsEmpty() && mainHandle != handle) {
        if (auto* main = ExactCast<CPicCom2>(CMyTop::FindObjectByKey(mainHandle, false))) {
            target = main->SplitOut(mainHandle);
        }
    }
    if (!target) return ReleaseAccessory(part);
    if (target->GetKind() != PV_PICCOM || target == part) return false;
    if (!Detach(part)) return false;
    part->SetKind(PV_ACCPICCOM);
    const bool accepted = target->AddChild(part, nullptr) != nullptr;
    static_cast<CPicCom2*>(target)->RebuildGroups();
    return accepted;
}

namespace {

// Whether moving the parts of handles one after another under the current component,
// which stands for mainHandle alone, would leave its children where they are: the parts
// are its last children, in that order, and none of its other parts shares their
// handles. Each move would take a part off the end and append it again; after the last
// the order is the one before.
bool PartsHangLastInOrder(const CStringArray& handles, const CString& mainHandle) {
    auto* main = ExactCast<CPicCom2>(CMyTop::GetCurrent());
    if (!main || main->GetKind() != PV_PICCOM || main->Groups().size() != 1 || main->GetHandle() != mainHandle)
        return false;
    if (!main->GetParent() || !main->IsAttached()) return false;
    const auto& children = main->Children();
    const auto count = static_cast<std::size_t>(handles.GetSize());
    if (count == 0 || count > children.size()) return false;
    const std::size_t tail = children.size() - count;
    const auto listed = [&handles](const CString& handle) {
        for (INT_PTR i = 0; i < handles.GetSize(); ++i)
            if (handles[i] == handle) return true;
        return false;
    };
    for (std::size_t c = 0; c < children.size(); ++c) {
        const CPvStlbarBase* child = children[c];
        if (child->GetKind() != PV_ACCPICCOM) {
            if (c >= tail) return false;
            continue;
        }
        const CString handle = static_cast<const CPicCom2*>(child)->GetHandle();
        if (c < tail ? listed(handle) : handle != handles[static_cast<INT_PTR>(c - tail)]) return false;
    }
    return true;
}

}  // namespace

void CFaceUser::MovePicComponents(const CStringArray& handles, const CString& mainHandle) {
    // The parts an object's recalculation released are most often back under its new
    // component already (its calculator filed its nodes there), last and in this order.
    // The moves would each find the part and the component (the current one answers to
    // both), take the part off and append it again and rebuild the component's groups:
    // what is left of them is showing its one group, the copies an explosion owes for
    // the handles made, and the groups rebuilt once.
    if (!mainHandle.IsEmpty() && PartsHangLastInOrder(handles, mainHandle)) {
        for (INT_PTR i = 0; i < handles.GetSize(); ++i) {
            owed_copies::MakeFor(handles[i]);
            owed_copies::MakeFor(mainHandle);
        }
        auto* main = static_cast<CPicCom2*>(CMyTop::GetCurrent());
        main->MatchesKey(mainHandle);
        main->RebuildGroups();
        return;
    }
    for (INT_PTR i = 0; i < handles.GetSize(); ++i) MovePicComponent(handles[i], mainHandle);
}

bool CFaceUser::DelPicComponentByInsGUID(const CString& handle, bool withAccessories) {
    auto* holder = ExactCast<CPicCom2>(CMyTop::FindObjectByKey(handle, true));
    if (!holder) return false;
    CPvStlbarBase* node = holder->SplitOut(handle);
    if (!withAccessories) {
        CStringArray released;
        ReleaseAccessoriesOf(node, released);
    }
    return CMyTop::DeleteObject(node);
}

bool CFaceUser::DelPicComponentReleasingAccessories(const CString& handle, CStringArray& released) {
    if (DropOwedAlone(handle, released)) return true;
    auto* holder = ExactCast<CPicCom2>(CMyTop::FindObjectByKey(handle, true));
    if (!holder) return false;
    CPvStlbarBase* node = holder->SplitOut(handle);
    ReleaseAccessoriesOf(node, released);
    // A component the user added rows to stays, with those rows only, until the new
    // result of its entity takes them over.
    auto* pic = ExactCast<CPicCom2>(node);
    return pic ? DropCalculatedRows(*pic) : CMyTop::DeleteObject(node);
}

void CFaceUser::PrefetchPicComponentsAhead(const CString* handles, int count, int at) {
    if (count <= 0 || at < 0) return;
    pic_handle_index::PrefetchAhead(handles, static_cast<std::size_t>(count), static_cast<std::size_t>(at));
}

CString CFaceUser::GetMainHandle(const CString& handle) {
    // The search answers with the outermost component that holds the handle.
    const auto* holder = ExactCast<const CPicCom2>(CMyTop::FindObjectByKey(handle, true));
    if (!holder) return CString();
    if (holder->GetKind() == PV_ACCPICCOM) {
        const auto* main = ExactCast<const CPicCom2>(holder->GetParent());
        return main ? main->GetHandle() : CString();
    }
    for (const CPicCom2* accessory : holder->Accessories()) {
        CStringArray handles;
        accessory->GetPicHandle(&handles);
        for (INT_PTR i = 0; i < handles.GetSize(); ++i)
            if (handles[i] == handle) return holder->GetHandle();
    }
    return CString();
}

bool CFaceUser::DelPicComponentByInsGUID(const CStringArray& handles, const std::vector<bool>* withAccessories) {
    if (withAccessories && static_cast<INT_PTR>(withAccessories->size()) != handles.GetSize()) return false;
    bool all = true;
    for (INT_PTR i = 0; i < handles.GetSize(); ++i) {
        const bool with = withAccessories ? (*withAccessories)[static_cast<size_t>(i)] : true;
        all = DelPicComponentByInsGUID(handles[i], with) && all;
    }
    return all;
}

namespace {

struct KindsCleared {
    bool all = true;  // every component that had to go went
    bool released = false;  // parts of a component were filed under their own kinds
};

// One pass over the components of kindPaths on every floor: each instance stands alone,
// and those whose handles keepHandles lacks lose their calculated rows.
KindsCleared ClearKindsOnce(const CStringArray& kindPaths, const KeptHandles& kept, bool withAccessories) {
    KindsCleared cleared;
    FloorInfoArray floors;
    CIFloorData::GetAllFloorInfo(floors);
    CBuilding* building = CMyTop::GetBuilding();
    for (INT_PTR f = 0; f < floors.GetSize(); ++f) {
        if (!floors[f]) continue;
        CFloor* floor = building->FindFloorByGUID(floors[f]->m_strName);
        for (INT_PTR k = 0; floor && k < kindPaths.GetSize(); ++k) {
            CComType* type = floor->FindTypeByGUID(ClassOfKey(KeyOfPath(kindPaths.GetAt(k))));
            if (!type) continue;
            // Every instance stands alone before its rows are judged; the copies of
            // components whose objects all stay are owed, most to be dropped unmade
            // when their objects are recalculated (DropOwedAlone), and those owed
            // already (members with parts) are passed over as their objects stay.
            const auto held = [&kept](const CString& handle) { return kept.Holds(handle); };
            CDWordArray ids;
            std::vector<CPvStlbarBase*> list;
            type->CollectHeld(5, ids, list, held);
            for (size_t i = list.size(); i-- > 0;) {
                auto* pic = static_cast<CPicCom2*>(list[i]);
                if (pic->ExplodeOwing(held)) continue;
                std::vector<CPvStlbarBase*> pieces;
                pic->Explode(pieces);
                list.insert(list.end(), pieces.begin(), pieces.end());
            }
            for (size_t i = list.size(); i-- > 0;) {
                auto* pic = ExactCast<CPicCom2>(list[i]);
                if (!pic || pic->GetKind() != PV_PICCOM) continue;
                if (kept.Holds(pic->GetHandle())) continue;
                if (!withAccessories && pic->ContainsKind(PV_ACCPICCOM)) {
                    ReleaseAllAccessories(*pic);
                    cleared.released = true;
                }
                cleared.all = DropCalculatedRows(*pic) && cleared.all;
            }
        }
    }
    CIFloorData::DeleteFloorInfo(floors);
    return cleared;
}

}  // namespace

bool CFaceUser::DelMainPicComponentsByAttPath(CStringArray* kindPaths, const CStringArray& keepHandles,
                                              bool withAccessories) {
    if (!kindPaths) return true;
    // Every object of a building is kept and every component asks: sorted lists, not a walk.
    const KeptHandles kept(keepHandles);
    const KindsCleared first = ClearKindsOnce(*kindPaths, kept, withAccessories);
    // Parts released from a component went to their own kinds, perhaps one cleared
    // before: a second pass judges them. Without them it would find every instance
    // alone already and every row judged, and change nothing (a later run walked and
    // asked every component of its kinds twice for that).
    if (!first.released) return first.all;
    return ClearKindsOnce(*kindPaths, kept, withAccessories).all && first.all;
}

// Every member that carries parts stands alone again, so that a part can be replaced
// on one instance. The parts are not merged with one another: two equal nodes on one
// member stay two parts, each found by its own handle, and the members merge again at
// the end of the run. A part of a kind the run covers whose object the run does not
// hold (erased since the last run) goes with its rows: its member's recalculation
// would file it under the new result again, and it would be billed for ever.
bool CFaceUser::DelAccPicComponentByAttPath(const CStringArray& kindPaths, const CStringArray& runHandles) {
    CDWordArray ids;
    std::vector<CPvStlbarBase*> gathered;
    CMyTop::GetBuilding()->CollectByKind(PV_ACCPICCOM, ids, gathered);
    // A member whose instances and parts all stay in the run owes its copies: each is
    // made when its member is recalculated, for its parts to be released.
    const KeptHandles inRun(runHandles);
    const auto held = [&inRun](const CString& handle) { return inRun.Holds(handle); };
    for (size_t i = gathered.size(); i-- > 0;) {
        auto* part = static_cast<CPicCom2*>(gathered[i]);
        auto* main = ExactCast<CPicCom2>(part->GetParent());
        if (!kindPaths.IsEmpty() && main && main->ExplodeOwing(held)) continue;
        part->Explode(gathered);
    }
    if (kindPaths.IsEmpty()) return true;
    std::vector<CString> runKeys;
    for (INT_PTR k = 0; k < kindPaths.GetSize(); ++k) runKeys.push_back(KeyOfPath(kindPaths[k]));
    for (CPvStlbarBase* node : gathered) {
        auto* part = static_cast<CPicCom2*>(node);
        if (std::find(runKeys.begin(), runKeys.end(), part->GetKeyText()) == runKeys.end()) continue;
        if (inRun.Holds(part->GetHandle())) continue;
        auto* main = ExactCast<CPicCom2>(part->GetParent());
        CMyTop::DeleteObject(part);
        if (main) main->RebuildGroups();
    }
    return true;
}

void CFaceUser::GetAllPicHandleNumbers(std::vector<std::uint64_t>& numbers) {
    numbers.clear();
    // The handles each component hands out (GetPicHandle), read in place.
    std::vector<MEMBERMODEL::IComponent::InstanceEntry> instances;
    CMyTop::GetBuilding()->VisitBreadthFirst(true, [&numbers, &instances](CPvStlbarBase& node) {
        if (node.GetKind() != PV_PICCOM && node.GetKind() != PV_ACCPICCOM) return;
        const auto* pic = ExactCast<const CPicCom2>(&node);
        if (!pic) return;
        instances.clear();
        pic->AppendInstanceEntries(instances);
        for (const MEMBERMODEL::IComponent::InstanceEntry& instance : instances)
            if (std::uint64_t number = 0; pic_handle_index::CanonicalHandle(instance.handle->view(), number))
                numbers.push_back(number);
    });
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
}

void CFaceUser::GetAllPicHandles(CStringArray& out) {
    std::vector<std::uint64_t> numbers;
    GetAllPicHandleNumbers(numbers);
    // Written as "%llX" writes them, without a format read for each.
    char digits[16];
    for (const std::uint64_t number : numbers) {
        const auto written = std::to_chars(std::begin(digits), std::end(digits), number, 16);
        for (char* digit = digits; digit != written.ptr; ++digit)
            if (*digit >= 'a') *digit = static_cast<char>(*digit - 'a' + 'A');
        out.Add(CString(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits))));
    }
}

bool CFaceUser::DelPicComponentOfGoneObject(const CString& handle) {
    auto* holder = ExactCast<CPicCom2>(CMyTop::FindObjectByKey(handle, true));
    if (!holder) return false;
    CPvStlbarBase* node = holder->SplitOut(handle);
    if (!node || !node->GetParent()) return false;
    // A part goes from under its member, whose groups then lose its entry; the parts
    // of a main component stand alone, judged by their own objects.
    auto* main = node->GetKind() == PV_ACCPICCOM ? ExactCast<CPicCom2>(node->GetParent()) : nullptr;
    if (!main) {
        CStringArray released;
        ReleaseAccessoriesOf(node, released);
    }
    const bool deleted = CMyTop::DeleteObject(node);
    if (main) main->RebuildGroups();
    return deleted;
}

bool CFaceUser::HasPicComponent(const CString& handle) { return CMyTop::FindObjectByKey(handle, true) != nullptr; }

bool CFaceUser::GetPicComponent(const CString& handle, CStringArray* steel, CStringArray* bolt, CStringArray* calc) {
    auto* pic = ExactCast<CPicCom2>(CMyTop::FindObjectByKey(handle, true));
    return pic && pic->CollectRowTexts(steel, bolt, calc);
}
