// Probe commands on the node placer, so that a transcript shows where the nodes
// stand after moves, undo, save and reopen.
#include "node_commands.h"

#include <cstdio>
#include <memory>
#include <string>

#include "PvEntities/GeCut.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvToolbox/EntSelect.h"
#include "acdb/open_object.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "acrx/result_codes.h"
#include "probe_input.h"

namespace steelprobe {
namespace {

// Rounded to a tenth, so that the last bits of the geometry do not show.
std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    std::string text = buffer;
    // A small negative value rounds to a signed zero: -0.04 is written as "-0.0" and returned as
    // "0.0", so that both sides of zero read the same in a transcript.
    if (text == "-0.0") text = "0.0";
    return text;
}

std::string point(const AcGePoint3d& p) { return number(p.x) + "," + number(p.y) + "," + number(p.z); }
std::string vector(const AcGeVector3d& v) { return number(v.x) + "," + number(v.y) + "," + number(v.z); }

// Gives a picked bar a member kind (300 column, 301 main beam, 302 secondary beam).
void memberKind() {
    const AcDbObjectId id = pick("\nMember: ");
    int kind = 0;
    if (id.isNull() || acedGetInt("\nKind: ", &kind) != RTNORM) return;
    PvProfiledBar* bar = nullptr;
    // The typed open also turns down an entity that is not a profiled bar, with the same message
    // as a failed open.
    if (acdbOpenObject(bar, id, AcDb::kForWrite) != Acad::eOk) {
        acutPrintf("no bar\n");
        return;
    }
    bar->SetKind(static_cast<Object::Kind>(kind));
    bar->close();
    acutPrintf("kind %d\n", kind);
}

// Places a node of a node attribute on the picked members, as the node command
// does: a new node is linked to its members with re-placement off, then closed.
void placeNode() {
    char attName[256] = {};
    if (acedGetString(1, "\nNode attribute: ", attName, sizeof attName) != RTNORM) return;
    acutPrintf("\nMembers: ");
    EntSelect members;
    if (!members.doIt()) return;
    // The attribute name chooses the placer; the same name goes on to the placement below.
    std::unique_ptr<CNodeTypePlace> placer = CNodeTypePlace::CreateNodeTypePlace(attName);
    if (!placer) {
        acutPrintf("no node type\n");
        return;
    }
    PvSteelNode* node = nullptr;
    // The node comes back through the last argument still open: its id is read below and it has to
    // be closed here.
    if (!placer->PlaceNodeOnMembers(members.ids(), attName, node) || node == nullptr) {
        acutPrintf("node not placed\n");
        return;
    }
    // The status is set on the class, not on this node, so it reaches beyond this command. It has
    // to be turned back on once the members are linked, and no return may come between the two
    // calls.
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOff);
    placer->MemberRememberNode(node->objectId());
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOn);
    // Read before the close, since the node pointer is not to be used after it.
    const AcDbHandle handle = node->objectId().handle();
    node->close();
    acutPrintf("node %s\n", handle.asciiText().c_str());
}

// Prints a line for a plane, not for a cut, so a cut of two planes gives two lines; an index that
// yields no cut is passed over.
void listCuts(const CCutHolder& holder) {
    for (int c = 0; c < holder.GetCutNum(); ++c) {
        CGeCut* cut = nullptr;
        if (!holder.GetCut(c, cut) || cut == nullptr) continue;
        for (const AcGePlane& plane : cut->GetPlanes())
            acutPrintf("    cut at %s facing %s\n", point(plane.pointOnPlane()).c_str(),
                       vector(plane.normal()).c_str());
    }
}

void listNode(const PvSteelNode& node) {
    acutPrintf("%s node \"%s\" at %s\n", node.objectId().handle().asciiText().c_str(), node.GetAttName().GetString(),
               point(node.GetNodePoint()).c_str());
    // A node without a record has no members or parts to walk, so its head line is followed by
    // "empty" alone.
    const CNodeLocalize* record = node.GetNodeLocalize();
    if (record == nullptr) {
        acutPrintf("  empty\n");
        return;
    }
    for (int i = 0; i < record->GetMemberNum(); ++i) {
        const CMemberLocalize* member = record->GetMember(i);
        const AcDbObjectId id = member->GetRealMemberId();
        acutPrintf("  member %s side %d end %d\n", id.isNull() ? "none" : id.handle().asciiText().c_str(),
                   member->GetRealConnectSide(), member->GetDirectFlag());
        // A member record is itself a cut holder, so the cuts indented under it are those this
        // node keeps for that member.
        listCuts(*member);
    }
    for (int i = 0; i < record->GetPlateNum(); ++i) {
        const PvSteelPlate* plate = record->GetPlate(i)->GetRealPlate();
        // A slot of the record can be without a real plate. Such slots, like those of bolt groups
        // and bolts below, are left out, while a member without an id still gets a line, with
        // "none".
        if (plate == nullptr) continue;
        // The thickness vector is normalised first, so the line shows its direction alone: 0,12,0
        // prints as 0.0,1.0,0.0.
        acutPrintf("  plate %gx%gx%g %s centre %s thickness along %s\n", plate->GetLen(), plate->GetWidth(),
                   plate->GetThick(), plate->GetMatName().GetString(), point(plate->GetCenterPoint()).c_str(),
                   vector(plate->GetThickVec().normal()).c_str());
    }
    for (int i = 0; i < record->GetBoltGroupNum(); ++i) {
        const PvBoltGroup* group = record->GetBoltGroup(i)->GetRealBoltGroup();
        if (group == nullptr) continue;
        acutPrintf("  bolt group M%g x%d %s\n", group->GetDiam(), group->GetBoltNum(), group->GetStrLen().GetString());
        for (int b = 0; b < group->GetBoltNum(); ++b)
            acutPrintf("    %s -> %s\n", point(group->GetBoltDef(b).start).c_str(),
                       point(group->GetBoltDef(b).end).c_str());
    }
    for (int i = 0; i < record->GetBoltNum(); ++i) {
        const PvBolt* bolt = record->GetBolt(i)->GetRealBolt();
        if (bolt == nullptr) continue;
        acutPrintf("  bolt M%g length %g at %s\n", bolt->GetDiam(), bolt->GetLen(), point(bolt->GetPoint()).c_str());
    }
}

// Every bar with its kind and node count, and every node with its parts.
void listNodes() {
    for (const AcDbObjectId& id : steelprobe::modelSpaceIds()) {
        PvSteelData* steel = nullptr;
        // Opening as PvSteelData passes over entities that are not steel; of the steel ones, those
        // that are neither node nor bar are closed without a line.
        if (acdbOpenObject(steel, id, AcDb::kForRead) != Acad::eOk) continue;
        if (const PvSteelNode* node = PvSteelNode::cast(steel)) {
            listNode(*node);
        } else if (const PvProfiledBar* bar = PvProfiledBar::cast(steel)) {
            acutPrintf("%s bar kind %d nodes %d\n", id.handle().asciiText().c_str(), static_cast<int>(bar->GetKind()),
                       bar->GetNodeIdArray().length());
        }
        steel->close();
    }
}

}  // namespace

void addNodeCommands(const char* group) {
    acedRegCmds->addCommand(group, "STEELKIND", "STEELKIND", ACRX_CMD_MODAL, memberKind);
    acedRegCmds->addCommand(group, "STEELJOINT", "STEELJOINT", ACRX_CMD_MODAL, placeNode);
    acedRegCmds->addCommand(group, "JOINTLIST", "JOINTLIST", ACRX_CMD_MODAL, listNodes);
}

}  // namespace steelprobe
