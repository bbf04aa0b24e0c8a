// Placing a node in the drawing: the node entity made or rebuilt, its record
// handed over, the members told about it.

#include <memory>

#include "PvAttribStore/InterItem.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvJointLayout/BarMember.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvToolbox/DbTools.h"
#include "UsageTally/UsageTally.h"
#include "acdb/open_object.h"

namespace {

// The node variables of the attribute (borrowed from the attribute store).
AcArray<CVarItemDesc*> VarItemsOf(const CString& attName) {
    AcArray<CVarItemDesc*> items;
    CInterItem::GetVarItemDescArray(attName, items);
    return items;
}

// Opens each member bar for write (or read) and closes it again; bars that do
// not open are skipped.
template <AcDb::OpenMode Mode, class Visit>
void ForEachBar(const AcArray<AcDbObjectId>& ids, Visit&& visit) {
    // The callback runs while the bar is open and must not close it or keep the reference.
    for (const AcDbObjectId& id : ids) {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, id, Mode) != Acad::eOk) continue;
        visit(*bar, id);
        bar->close();
    }
}

// The steel entities of the ids, nodes left out; ids that do not open are
// skipped. Closed objects stay resident and readable in this host.
AcArray<PvSteelData*> MembersOf(const AcArray<AcDbObjectId>& ids) {
    AcArray<PvSteelData*> members;
    for (const AcDbObjectId& id : ids) {
        PvSteelData* member = nullptr;
        if (acdbOpenObject(member, id, AcDb::kForRead) != Acad::eOk) continue;
        member->close();
        if (PvSteelNode::cast(member) == nullptr) members.append(member);
    }
    return members;
}

}  // namespace

// Wraps each entity in a view owned by `m_barMembers`; the ordering only borrows them. The next
// call destroys these views, so an ordering must not be used after it.
CMemberOrdering CNodeTypePlace::MatchViewsOf(const AcArray<PvSteelData*>& members) {
    m_barMembers.clear();
    CMemberOrdering ordering;
    for (const PvSteelData* member : members) {
        m_barMembers.push_back(std::make_unique<CBarMember>(member));
        ordering.push_back(m_barMembers.back().get());
    }
    return ordering;
}

bool CNodeTypePlace::PlaceNodeOnMembers(const AcArray<PvSteelData*>& members, const CString& attName,
                                        PvSteelNode*& node) {
    UsageTally scope("4.1\t布置节点\tCNodeTypePlace::PlaceNodeOnMembers");
    // Forget the previous node first: if this placement fails, BoundRecord must not return the old
    // record, and RecordMemberIds then falls back on the members tried.
    m_currentNode = nullptr;
    m_resolved = false;
    if (members.length() != m_matcher.GetMemberNum()) return false;
    const CMemberOrdering ordering = MatchViewsOf(members);
    const AcArray<CVarItemDesc*> varItems = VarItemsOf(attName);
    // Nothing is made before every check has passed.
    if (!ResolveOnMembers(ordering, varItems)) return false;
    return BuildNode(attName, node, varItems);
}

// Makes or reuses the node, gives it the new record, then places the parts. The order matters,
// because the member steps reach the record through `m_currentNode`.
bool CNodeTypePlace::BuildNode(const CString& attName, PvSteelNode*& node, const AcArray<CVarItemDesc*>& varItems) {
    UsageTally scope("4.1\t布置节点\tCNodeTypePlace::other");
    std::unique_ptr<CNodeLocalize> record;
    {
        // The block ends this tally right after the record is made, which is why `record` is
        // declared outside it.
        UsageTally bind("4.1\t布置节点\tCNodeTypePlace::SetNodeLocalize");
        record = NewRecord();
    }
    AcDbObjectId nodeId;
    if (node == nullptr) {
        auto fresh = std::make_unique<PvSteelNode>();
        // If adding fails, the unique_ptr still owns the entity and deletes it; ownership is let
        // go only after success.
        if (addToModelSpace(nodeId, fresh.get()) != Acad::eOk) return false;
        fresh.release();  // the drawing owns it now
        if (acdbOpenObject(node, nodeId, AcDb::kForWrite) != Acad::eOk) {
            // Leaves the caller with null, not a pointer that was never opened.
            node = nullptr;
            return false;
        }
    } else {
        nodeId = node->objectId();
    }
    m_currentNode = node;
    // The status is set on the class, not on this node, and stays off until the parts are placed.
    // An early return added before it is switched on again would leave it off.
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOff);
    node->SetAttName(attName);
    const CString layer = CPVLayerFun::GetLayerByObjName(attName, CString(), true, 0);
    // With no layer found for the attribute, the node keeps the one it has.
    if (!layer.IsEmpty()) node->setLayer(layer, true);
    node->SetNodePoint(m_matcher.GetNodePoint());
    // The record is handed to the node, and `owned` is only used to go on filling it. It must be
    // attached before MemberRememberTempMem, which finds it through the node.
    CNodeLocalize* owned = record.release();
    node->SetNodeLocalize(owned);
    owned->SetRealNodeId(nodeId);

    // Lends each bar its member entry while the parts are being placed; the matching call with
    // true at the end takes the pointers back.
    MemberRememberTempMem(false);
    PlaceParts(*owned, varItems);
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOn);
    AfterPlace();
    return MemberRememberTempMem(true);
}

bool CNodeTypePlace::PlaceNodeOnMembers(const AcArray<AcDbObjectId>& memberIds, const CString& attName,
                                        PvSteelNode*& node) {
    const AcArray<PvSteelData*> members = MembersOf(memberIds);
    // Ids that did not open are already missing here, so the count check in the other overload
    // turns the placement down when too few members remain.
    return !members.isEmpty() && PlaceNodeOnMembers(members, attName, node);
}

bool CNodeTypePlace::CalGeComponent(const AcArray<AcDbObjectId>& memberIds, const CString& attName) {
    const AcArray<PvSteelData*> members = MembersOf(memberIds);
    return !members.isEmpty() && CalGeComponent(MatchViewsOf(members), VarItemsOf(attName));
}

// Null when no node is bound or when the node has no record, so callers test it.
CNodeLocalize* CNodeTypePlace::BoundRecord() const {
    return m_currentNode != nullptr ? m_currentNode->GetNodeLocalize() : nullptr;
}

AcArray<AcDbObjectId> CNodeTypePlace::RecordMemberIds() const {
    AcArray<AcDbObjectId> ids;
    // A bound record takes precedence even when it lists no members; the fallback serves only when
    // there is none.
    if (const CNodeLocalize* record = BoundRecord()) {
        for (int i = 0; i < record->GetMemberNum(); ++i) ids.append(record->GetMember(i)->GetRealMemberId());
        return ids;
    }
    // No node was built: the members the placement was tried on.
    for (const auto& member : m_barMembers) {
        if (member->GetBar() != nullptr) ids.append(member->GetBar()->objectId());
    }
    return ids;
}

// Tells each bar about the node and the node about each bar. Bars that do not open get neither
// link, and without a current node only the bar's side is made.
bool CNodeTypePlace::MemberRememberNode(const AcDbObjectId& nodeId) {
    UsageTally scope("4.6\t布置节点\tCNodeTypePlace::MemberRememberNode");
    const AcArray<AcDbObjectId> members = RecordMemberIds();
    ForEachBar<AcDb::kForWrite>(members, [&](PvProfiledBar& bar, const AcDbObjectId& id) {
        bar.AddMemberLocalize(nodeId);
        bar.SetCutChangeFlag(true);
        if (m_currentNode != nullptr) m_currentNode->AddBarReactor(id);
    });
    return true;
}

// Flags all the node's bars except the one that changed, passing false where MemberRememberNode
// passes true.
bool CNodeTypePlace::RefreshOtherBar(const AcDbObjectId& changedMemberId) {
    AcArray<AcDbObjectId> others;
    for (const AcDbObjectId& id : RecordMemberIds()) {
        if (id != changedMemberId) others.append(id);
    }
    ForEachBar<AcDb::kForWrite>(others, [](PvProfiledBar& bar, const AcDbObjectId&) { bar.SetCutChangeFlag(false); });
    return true;
}

// The bars receive plain pointers into the node's record, so they must be reset to null once
// placing is over. Without a record the loop does nothing, and a bar that does not open is passed
// over; the result is true either way.
bool CNodeTypePlace::MemberRememberTempMem(bool clear) {
    UsageTally scope("4.6\t布置节点\tCNodeTypePlace::MemberRememberTempMem");
    const CNodeLocalize* record = BoundRecord();
    for (int i = 0; record != nullptr && i < record->GetMemberNum(); ++i) {
        CMemberLocalize* member = record->GetMember(i);
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, member->GetRealMemberId(), AcDb::kForRead) != Acad::eOk) continue;
        bar->SetTempMemLocalize(clear ? nullptr : member);
        bar->close();
    }
    return true;
}
