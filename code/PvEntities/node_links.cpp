// How nodes and their members hold each other: persistent reactors both ways, erased
// together, and never duplicated by a copy.
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "reactor_ids.h"

namespace {

bool Contains(const AcDbObjectIdArray& ids, const AcDbObjectId& id) {
    for (int i = 0; i < ids.length(); ++i) {
        if (ids[i] == id) return true;
    }
    return false;
}

}  // namespace

// ---- Bar side

bool PvProfiledBar::AddMemberLocalize(const AcDbObjectId& nodeId) {
    // A node already linked is not added twice but still gives true; false means only that the id
    // is null. This makes the bar's half of the link, and AddBarReactor makes the node's half.
    assertWriteEnabled();
    if (!nodeId.isValid()) return false;
    if (!Contains(GetNodeIdArray(), nodeId)) addPersistentReactor(nodeId);
    return true;
}

bool PvProfiledBar::RemoveMemberLocalize(const AcDbObjectId& nodeId) {
    assertWriteEnabled();
    if (!nodeId.isValid()) {
        acutPrintf("RemoveMemberLocalize出错，nodeId无效");
        return false;
    }
    removePersistentReactor(nodeId);
    // The bar's solid depended on the node that is now gone, so it is marked changed.
    SetCutChangeFlag(false);
    return true;
}

// The solid is marked changed in both cases; only with moveNodes false is SetNullLastFlag called
// as well.
void PvProfiledBar::SetCutChangeFlag(bool moveNodes) {
    assertWriteEnabled();
    MarkSolidChanged();
    if (!moveNodes) SetNullLastFlag();
}

// Erasing a bar takes its nodes with it. With a node joining bars A and B, erasing A erases the
// node, whose own subErase then makes B drop its link; B itself stays. Undoing an erase goes no
// further than the base.
Acad::ErrorStatus PvProfiledBar::subErase(Adesk::Boolean erasing) {
    const Acad::ErrorStatus es = PvSteelData::subErase(erasing);
    if (es != Acad::eOk || !erasing) return es;
    const AcDbObjectIdArray nodes = GetNodeIdArray();
    for (int i = 0; i < nodes.length(); ++i) {
        // The bar drops the link itself, because it is already open for write and the node's
        // subErase cannot open it again to do so.
        removePersistentReactor(nodes[i]);
        AcDbObject* node = nullptr;
        if (acdbOpenObject(node, nodes[i], AcDb::kForWrite) != Acad::eOk) continue;
        node->erase();
        node->close();
    }
    return Acad::eOk;
}

// Called on a bar when an object it is linked to is copied. A copied node that still names one of
// the source's members would put a second node on the same bars: source members A, B and copy
// members A, B are shared, while a copy naming only C, D is kept.
void PvProfiledBar::copied(const AcDbObject* source, const AcDbObject* copy) {
    const auto* sourceNode = PvSteelNode::cast(source);
    auto* copyNode = PvSteelNode::cast(const_cast<AcDbObject*>(copy));
    if (sourceNode == nullptr || copyNode == nullptr) {
        PvSteelData::copied(source, copy);
        return;
    }
    const AcDbObjectIdArray sourceMembers = sourceNode->GetBarIdArray();
    const AcDbObjectIdArray copyMembers = copyNode->GetBarIdArray();
    bool shared = false;
    for (int i = 0; i < copyMembers.length() && !shared; ++i) shared = Contains(sourceMembers, copyMembers[i]);
    // The copy arrives open for write: it lets go of this bar and goes. Each of its
    // members hears of it; the first one erases it and says why, once.
    if (shared && !copyNode->isErased()) {
        if (copyNode->isWriteEnabled()) {
            copyNode->removePersistentReactor(objectId());
            copyNode->erase();
        }
        acutPrintf("节点不能存在\n");
    }
    PvSteelData::copied(source, copy);
}

// ---- Node side

void PvSteelNode::AddBarReactor(const AcDbObjectId& memberId) {
    assertWriteEnabled();
    if (memberId.isValid() && !Contains(GetBarIdArray(), memberId)) addPersistentReactor(memberId);
}

// The list is drawn from the node's reactors on each call, so there is no second list to keep in
// step.
AcDbObjectIdArray PvSteelNode::GetBarIdArray() const { return pventities::ReactorIds(this); }

void PvSteelNode::RemoveAllReactors() {
    assertWriteEnabled();
    // The ids are taken before the loop, so removing reactors does not disturb the walk. The bars'
    // own links to this node stay.
    const AcDbObjectIdArray members = GetBarIdArray();
    for (int i = 0; i < members.length(); ++i) removePersistentReactor(members[i]);
}

// A linked bar is about to change, so what was derived from its present shape is dropped on both
// sides: on the bar itself and in this node's record of it. The record may be null or lack that
// bar.
void PvSteelNode::openedForModify(const AcDbObject* object) {
    if (auto* bar = PvProfiledBar::cast(const_cast<AcDbObject*>(object))) {
        bar->SetNullLastFlag();
        if (CMemberLocalize* member = record_ ? record_->GetMember(bar->objectId()) : nullptr)
            member->ForgetCommonArea();
    }
    PvSteelData::openedForModify(object);
}

// Opening for write drops the common area of the members in the record, since the edit may alter
// what it rests on. Opening for read keeps it.
Acad::ErrorStatus PvSteelNode::subOpen(AcDb::OpenMode mode) {
    if (mode == AcDb::kForWrite && record_ != nullptr)
        for (int i = 0; i < record_->GetMemberNum(); ++i)
            if (CMemberLocalize* member = record_->GetMember(i)) member->ForgetCommonArea();
    return PvSteelData::subOpen(mode);
}

// Called on a node when a linked bar is copied. The copy drops the nodes it shares with the
// source: if both name N1 and N2, the copy ends with neither. Otherwise erasing the copy would
// erase the source bar's nodes through PvProfiledBar::subErase.
void PvSteelNode::copied(const AcDbObject* source, const AcDbObject* copy) {
    const auto* sourceBar = PvProfiledBar::cast(source);
    auto* copyBar = PvProfiledBar::cast(const_cast<AcDbObject*>(copy));
    if (sourceBar != nullptr && copyBar != nullptr && copyBar->isWriteEnabled()) {
        const AcDbObjectIdArray sourceNodes = sourceBar->GetNodeIdArray();
        const AcDbObjectIdArray copyNodes = copyBar->GetNodeIdArray();
        for (int i = 0; i < copyNodes.length(); ++i) {
            if (Contains(sourceNodes, copyNodes[i])) copyBar->removePersistentReactor(copyNodes[i]);
        }
    }
    PvSteelData::copied(source, copy);
}

// The bars outlive the node: those that open for write drop their link and have their solid marked
// changed. A bar whose own erase led here is already open, so it is passed over.
Acad::ErrorStatus PvSteelNode::subErase(Adesk::Boolean erasing) {
    const Acad::ErrorStatus es = PvSteelData::subErase(erasing);
    if (es != Acad::eOk) return es;
    if (erasing) {
        const AcDbObjectIdArray members = GetBarIdArray();
        for (int i = 0; i < members.length(); ++i) {
            PvProfiledBar* bar = nullptr;
            if (acdbOpenObject(bar, members[i], AcDb::kForWrite) != Acad::eOk) continue;
            bar->RemoveMemberLocalize(objectId());
            bar->close();
        }
    }
    return Acad::eOk;
}

// The first member in record order with the wanted kind decides, even when more of that kind
// follow. Without a record or a match the text is empty.
CString PvSteelNode::GetFatherHandle(Object::Kind kind) const {
    const CNodeLocalize* record = GetNodeLocalize();
    for (int i = 0; record != nullptr && i < record->GetMemberNum(); ++i) {
        const PvProfiledBar* member = record->GetMember(i)->GetRealMember();
        if (member != nullptr && member->GetKind() == kind) return member->objectId().handle().asciiText().c_str();
    }
    return "";
}
