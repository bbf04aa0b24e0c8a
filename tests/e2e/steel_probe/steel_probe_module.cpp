// A module of probe commands on the steel entity module: they make steel entities
// from script answers and list every steel record, so that a transcript shows what a
// drawing holds after save, reopen, copy and undo.
#include <cstdio>
#include <memory>
#include <string>

#include "PvEntities/Markers.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "acsolid/solid3d.h"
#include "PvEntities/ObjAxisPos.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/SteelNode.h"
#include "PvToolbox/DbTools.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/dictionary.h"
#include "acdb/open_object.h"
#include "acdb/xrecord.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/line.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "acrx/result_codes.h"
#include "acrx/rx_class.h"
#include "../probe_sections.h"
#include "member_dump.h"
#include "solid_file_probe.h"
#include "node_commands.h"
#include "probe_input.h"

namespace {

// The one group for the commands of this module, also passed to the files that add their own, so
// that a single removeGroup at unload takes them all away.
constexpr const char* kGroup = "STEELPROBE";

// %g keeps six significant digits and drops trailing zeros: 3000.0 becomes "3000" and 1234567
// becomes "1.23457e+06".
std::string pointText(const AcGePoint3d& p) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%g,%g,%g", p.x, p.y, p.z);
    return buffer;
}

// A cut of a single horizontal plane through the height z, with its normal pointing down.
AcArray<AcGePlane> cutAt(double z) {
    AcArray<AcGePlane> planes;
    planes.append(AcGePlane(AcGePoint3d(0, 0, z), AcGeVector3d(0, 0, -1)));
    return planes;
}

// Takes over the entity: when it cannot be added it is deleted here, so callers pass one made with
// new and do not touch it after the call.
void report(const char* what, AcDbEntity* entity) {
    AcDbObjectId id;
    if (addToModelSpace(id, entity) != Acad::eOk) {
        delete entity;
        acutPrintf("%s not added\n", what);
        return;
    }
    acutPrintf("%s %s\n", what, id.handle().asciiText().c_str());
}

void steelColumn() {
    ads_point p;
    ads_real bottom = 0, top = 0;
    // The answers are read before anything is allocated, so a cancelled prompt can return with
    // nothing to free. The other commands that make entities keep the same order.
    if (acedGetPoint(nullptr, "\nColumn position: ", p) != RTNORM || acedGetReal("\nBottom: ", &bottom) != RTNORM ||
        acedGetReal("\nTop: ", &top) != RTNORM) {
        return;
    }
    auto* column = new PvProfiledBar();
    // The probe's names stand in no attribute store: the base keeps the name alone.
    column->PvSteelData::SetAttName("钢结构\\柱\\钢柱\\GZ1");
    column->SetKind(Object::kSteelColumn);
    // The name stands at the top height over the column point, not at the height picked.
    column->setPntNamePos(AcGePoint3d(p[0], p[1], top));
    auto* pos = new ObjDJBZPos();
    pos->SetPoint(AcGePoint2d(p[0], p[1]));
    pos->SetBottom(bottom);
    pos->SetTop(top);
    column->SetObjectPos(pos);
    column->Update();
    // Set after the placement is on the column and Update has run. Point 8 is also the one barTurn
    // falls back to when a bar reports a negative index.
    pos->SetInsPtInfo(8, 0, 0, -90);
    // The plane lies exactly at the top: with a top of 3000 it passes through 0,0,3000 and faces
    // down the column.
    column->AddCut(cutAt(top));
    report("column", column);
}

void steelBeam() {
    ads_point a, b;
    // The start point is the base of the second prompt, so the editor draws the rubber band from
    // it and takes relative input against it.
    if (acedGetPoint(nullptr, "\nBeam start: ", a) != RTNORM || acedGetPoint(a, "\nBeam end: ", b) != RTNORM) return;
    auto* beam = new PvProfiledBar();
    // Qualified as in steelColumn, so that the base class keeps the name and the bar's own
    // SetAttName is not run.
    beam->PvSteelData::SetAttName("钢结构\\梁\\主梁\\L1");
    beam->SetKind(Object::kSteelMainBeam);
    auto* pos = new ObjXBLIPos();
    const AcDbLine path(AcGePoint3d(a[0], a[1], a[2]), AcGePoint3d(b[0], b[1], b[2]));
    pos->SetCurve(&path);
    beam->SetObjectPos(pos);
    report("beam", beam);
}

// A catalogue of the rolled narrow-flange H sizes the scripts use, in the current
// folder, so that bars can be placed without a project.
void steelSections() {
    // Points the project folder at the current folder and loads the catalogue there before adding
    // the type, so later commands of the session work with that catalogue.
    if (!probe::MakeFolderSections()) {
        acutPrintf("sections not made\n");
        return;
    }
    // Written out by hand: it has to follow the sizes that AddNarrowFlangeSizes inserts.
    acutPrintf("sections HN400*200 HN300*150\n");
}

// A bar of a section (type and size name) between two points.
void steelBar() {
    char typeName[64] = {}, sizeName[64] = {};
    ads_point a, b;
    // The 0 makes a space end the answer, so type and size names are typed without spaces, on one
    // script line if wanted.
    if (acedGetString(0, "\nSection type: ", typeName, sizeof typeName) != RTNORM ||
        acedGetString(0, "\nSection size: ", sizeName, sizeof sizeName) != RTNORM ||
        acedGetPoint(nullptr, "\nBar start: ", a) != RTNORM || acedGetPoint(a, "\nBar end: ", b) != RTNORM) {
        return;
    }
    auto* bar = new PvProfiledBar();
    // The section is looked up first, while the bar is not yet in the drawing and can simply be
    // deleted; a result of 0 means that the names gave no section.
    if (bar->SetSectionIDByName(typeName, sizeName) == 0) {
        delete bar;
        acutPrintf("no section %s %s\n", typeName, sizeName);
        return;
    }
    // The base class call leaves alone the section just set by name; the bar's own SetAttName
    // would go by the attributes of the name instead, as steelMember uses it.
    bar->PvSteelData::SetAttName("钢结构\\梁\\钢梁\\GL1");
    bar->SetKind(Object::kSteelMainBeam);
    auto* pos = new ObjXBLIPos();
    const AcDbLine path(AcGePoint3d(a[0], a[1], a[2]), AcGePoint3d(b[0], b[1], b[2]));
    pos->SetCurve(&path);
    bar->SetObjectPos(pos);
    report("bar", bar);
}

using steelprobe::pick;

// A member of an attribute name of the project between two points: its section is the
// one its attributes name.
void steelMember() {
    char name[256] = {};
    ads_point a, b;
    if (acedGetString(1, "\nAttribute name: ", name, sizeof name) != RTNORM ||
        acedGetPoint(nullptr, "\nMember start: ", a) != RTNORM || acedGetPoint(a, "\nMember end: ", b) != RTNORM) {
        return;
    }
    auto* bar = new PvProfiledBar();
    // Here the bar's own SetAttName is wanted, since it is the one that finds the section. A
    // result of 0 does not stop the command: the bar is still added and only the word in the
    // report differs.
    const int named = bar->SetAttName(name);
    auto* pos = new ObjXBLIPos();
    const AcDbLine path(AcGePoint3d(a[0], a[1], a[2]), AcGePoint3d(b[0], b[1], b[2]));
    pos->SetCurve(&path);
    bar->SetObjectPos(pos);
    report(named != 0 ? "member" : "member without section", bar);
}

// A bar's own listing and its grid position.
void barInfo() {
    const AcDbObjectId id = pick("\nBar: ");
    PvProfiledBar* bar = nullptr;
    if (id.isNull() || acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) return;
    bar->list();
    CString position;
    // The position line appears only when the bar finds one; the listing above is printed in
    // either case.
    if (bar->GetAxisPos(position)) acutPrintf("\nposition %s\n", position.GetString());
    bar->close();
}

// Turns a bar's section to an angle, keeping its insertion point and offsets.
void barTurn() {
    const AcDbObjectId id = pick("\nBar: ");
    ads_real angle = 0;
    // Both answers are in before the bar is opened for write, so a cancelled prompt leaves it
    // untouched and closed.
    if (id.isNull() || acedGetReal("\nAngle: ", &angle) != RTNORM) return;
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, id, AcDb::kForWrite) != Acad::eOk) return;
    short index = 0;
    double x = 0, y = 0, was = 0;
    // The old angle is read into "was" only because the call returns the four values together; the
    // other three go back in below with the new angle.
    bar->GetInsPtInfo(index, x, y, was);
    // A negative index is replaced by point 8, and others are kept: -1 becomes 8, 3 stays 3.
    bar->SetInsPtInfo(index < 0 ? 8 : index, x, y, angle);
    bar->close();
}

// Puts a bar on a line placement onto the straight path between two points as it
// stands, unchecked: a member no placement command or panel makes (a path of no length),
// for what the calculation says of it.
void barPath() {
    const AcDbObjectId id = pick("\nBar: ");
    ads_point a, b;
    if (id.isNull() || acedGetPoint(nullptr, "\nPath start: ", a) != RTNORM ||
        acedGetPoint(a, "\nPath end: ", b) != RTNORM)
        return;
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, id, AcDb::kForWrite) != Acad::eOk) return;
    // The bar gives out its placement as const. The cast away from const lets it be changed in
    // place, which needs the bar open for write, as it is here. A placement of another kind makes
    // the dynamic_cast null, and the bar is left as it was.
    auto* along = dynamic_cast<ObjXBLIPos*>(const_cast<ObjectPos*>(bar->GetObjectPos()));
    if (along != nullptr) {
        const AcDbLine path(AcGePoint3d(a[0], a[1], a[2]), AcGePoint3d(b[0], b[1], b[2]));
        along->SetCurve(&path);
        // Run after the new curve is set and before the close, so that the bar follows its changed
        // placement.
        bar->Update();
    }
    bar->close();
    // After the close the placement pointer is only compared with null, never followed. Both
    // formats take the one handle argument, so they have to keep the same single %s.
    acutPrintf(along != nullptr ? "bar %s on its path\n" : "bar %s has no line placement\n",
               id.handle().asciiText().c_str());
}

// Lays a bar along a picked curve of the drawing (a polyline, which no placement command
// takes, as older drawings hold them).
void barCurve() {
    const AcDbObjectId id = pick("\nBar: ");
    // Without a bar the second prompt is not shown; the null id then ends the command at the test
    // below.
    const AcDbObjectId curveId = id.isNull() ? AcDbObjectId::kNull : pick("\nCurve: ");
    AcDbCurve* curve = nullptr;
    // The curve is opened first and stays open for read while the bar takes it; from here on the
    // single path leads through its close, even when the bar does not open.
    if (curveId.isNull() || acdbOpenObject(curve, curveId, AcDb::kForRead) != Acad::eOk) return;
    PvProfiledBar* bar = nullptr;
    bool laid = false;
    if (acdbOpenObject(bar, id, AcDb::kForWrite) == Acad::eOk) {
        auto* along = dynamic_cast<ObjXBLIPos*>(const_cast<ObjectPos*>(bar->GetObjectPos()));
        // The steps run left to right and stop at the first failure: a curve that SetCurve refuses
        // never reaches Update, and the bar is reported as not laid.
        laid = along != nullptr && along->SetCurve(curve) && bar->Update();
        bar->close();
    }
    curve->close();
    acutPrintf(laid ? "bar %s along the curve\n" : "bar %s not laid\n", id.handle().asciiText().c_str());
}

// A bar's box and its insertion point, offsets and angle.
void barBox() {
    const AcDbObjectId id = pick("\nBar: ");
    PvProfiledBar* bar = nullptr;
    if (id.isNull() || acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) return;
    AcDbExtents box;
    // A bar without extents is not an error here: it prints "no box" and goes on to its insertion
    // line.
    if (bar->getGeomExtents(box) == Acad::eOk) {
        acutPrintf("box %.1f,%.1f,%.1f %.1f,%.1f,%.1f\n", box.minPoint().x, box.minPoint().y, box.minPoint().z,
                   box.maxPoint().x, box.maxPoint().y, box.maxPoint().z);
    } else {
        acutPrintf("no box\n");
    }
    short index = 0;
    double x = 0, y = 0, angle = 0;
    if (bar->GetInsPtInfo(index, x, y, angle) != 0) acutPrintf("insertion %d %g,%g angle %g\n", index, x, y, angle);
    bar->close();
}

// Builds a node by hand, without the placer, from two picked members and fixed parts. The
// coordinates are constants around 0,0,3000, so the parts do not follow the members picked.
void steelNode() {
    const AcDbObjectId first = pick("\nFirst member: ");
    const AcDbObjectId second = pick("\nSecond member: ");
    if (first.isNull() || second.isNull()) return;
    // The slots filled below are two members, one plate and one bolt group.
    auto* record = new CNodeLocalize(2, 1, 0, 1, 0);
    int index = 0;
    for (const AcDbObjectId& id : {first, second}) {
        PvProfiledBar* bar = nullptr;
        // A pick that does not open as a bar is skipped without moving the index, so the record
        // fills from slot 0 without a gap: if the first fails, the second takes slot 0 and side 0.
        if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) continue;
        record->GetMember(index)->SetRealMember(bar);
        record->GetMember(index)->SetRealConnectSide(index);
        // The cut lies at 2900, which is 100 below the node point at 3000.
        record->GetMember(index)->AddCut(cutAt(2900));
        bar->close();
        ++index;
    }
    auto* plate = new PvSteelPlate();
    plate->SetSizes(300, 200, 12);
    const AcGePoint3d plateCentre(300, 0, 3000);
    // Three planes through the plate centre, square to each other, with normals along X, Z and Y
    // in that order.
    plate->SetPlane({AcGePlane(plateCentre, AcGeVector3d::kXAxis), AcGePlane(plateCentre, AcGeVector3d::kZAxis),
                     AcGePlane(plateCentre, AcGeVector3d::kYAxis)});
    plate->SetMaterial(3, "Q345");
    plate->setColorIndex(5);  // as the placer colours its parts
    record->GetPlate(0)->SetRealPlate(plate);
    auto* group = new PvBoltGroup();
    group->SetBolt(20, 10, 4, 1, "Q235", "自动计算");
    // Both bolts run along Y from -20 to 20, across the plane y = 0 that holds the plate centre,
    // and stand 50 to either side of the centre at x = 300.
    group->AddBoltDef(AcGePoint3d(250, -20, 3000), AcGePoint3d(250, 20, 3000));
    group->AddBoltDef(AcGePoint3d(350, -20, 3000), AcGePoint3d(350, 20, 3000));
    record->GetBoltGroup(0)->SetRealBoltGroup(group);
    auto* node = new PvSteelNode();
    node->SetNodePoint(AcGePoint3d(0, 0, 3000));
    node->SetNodeLocalize(record);
    AcDbObjectId nodeId;
    // The record, plate and bolt group are on the node before it is added, so the drawing receives
    // it complete; the links to the members wait until it has an id.
    if (addToModelSpace(nodeId, node) != Acad::eOk) {
        delete node;
        acutPrintf("node not added\n");
        return;
    }
    // The node and its members hold each other, as the placer links them.
    for (const AcDbObjectId& id : {first, second}) {
        // The node and the bar are opened in turn through their ids and closed at once, so neither
        // is still open when the next pass asks for it. An open that fails skips that half of the
        // link and the loop goes on.
        PvSteelNode* open = nullptr;
        if (acdbOpenObject(open, nodeId, AcDb::kForWrite) == Acad::eOk) {
            open->AddBarReactor(id);
            open->close();
        }
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, id, AcDb::kForWrite) == Acad::eOk) {
            bar->AddMemberLocalize(nodeId);
            bar->close();
        }
    }
    acutPrintf("node %s\n", nodeId.handle().asciiText().c_str());
}

// A composite brace along a line in plan with its two crossing members, 0 to 3000 high,
// which show only through the brace.
void steelBrace() {
    ads_point a, b;
    if (acedGetPoint(nullptr, "\nBrace start: ", a) != RTNORM || acedGetPoint(a, "\nBrace end: ", b) != RTNORM) return;
    AcArray<AcDbHandle> members;
    // The first pass runs from height 0 at the start to 3000 at the end, the second from 3000 down
    // to 0, so the two lines cross at half length at 1500. The heights of the picked points are
    // not used.
    for (const double from : {0.0, 3000.0}) {
        auto* member = new PvProfiledBar();
        member->PvSteelData::SetAttName("钢结构\\支撑\\单个支撑杆\\ZC1");
        member->SetKind(Object::kSteelBrace);
        auto* pos = new ObjXBLIPos();
        const AcDbLine path(AcGePoint3d(a[0], a[1], from), AcGePoint3d(b[0], b[1], 3000 - from));
        pos->SetCurve(&path);
        member->SetObjectPos(pos);
        member->setVisibility(AcDb::kInvisible);
        AcDbObjectId id;
        if (addToModelSpace(id, member) != Acad::eOk) {
            delete member;
            acutPrintf("member not added\n");
            return;
        }
        // The brace refers to its members by handle, which they have only once they are in the
        // drawing; this is why they are added before the brace is made.
        members.append(id.handle());
    }
    auto* brace = new PvCompositeBrace();
    brace->PvSteelData::SetAttName("钢结构\\支撑\\组合支撑\\ZHC1");
    auto* pos = new ObjXBLIPos();
    // The brace itself lies on the line in plan at height 0, below its crossing members.
    const AcDbLine line(AcGePoint3d(a[0], a[1], 0), AcGePoint3d(b[0], b[1], 0));
    pos->SetCurve(&line);
    brace->SetObjectPos(pos);
    brace->SetSubBraces(members);
    report("brace", brace);
}

// Adds a marker with nothing set but its colour, so the rest is as the class makes it.
void steelMarker() {
    auto* marker = new PvCoordinate();
    marker->setColorIndex(3);
    report("marker", marker);
}

void listPlacement(const ObjectPos* pos) {
    if (pos == nullptr) {
        acutPrintf("  placement none\n");
        return;
    }
    acutPrintf("  placement kind %d", pos->GetObjPosKind());
    if (const auto* profile = dynamic_cast<const ObjProfilePos*>(pos)) {
        // The clone belongs to this function and is freed by the unique_ptr. Its points are
        // printed as it holds them, with no matrix applied here, unlike printPath in
        // member_dump.cpp. Without a clone the path is left out and the insertion still printed.
        std::unique_ptr<AcDbLine> line(profile->GetCurveClone());
        if (line)
            acutPrintf(" path %s -> %s", pointText(line->startPoint()).c_str(), pointText(line->endPoint()).c_str());
        acutPrintf(" insertion %d angle %g", profile->GetInsPtIndex(), profile->GetAngle());
    }
    acutPrintf("\n");
}

void listNode(const PvSteelNode* node) {
    const CNodeLocalize* record = node->GetNodeLocalize();
    // A node without a record adds no lines below its placement.
    if (record == nullptr) return;
    acutPrintf("  node point %s\n", pointText(node->GetNodePoint()).c_str());
    for (int i = 0; i < record->GetMemberNum(); ++i) {
        const CMemberLocalize* member = record->GetMember(i);
        const AcDbObjectId id = member->GetRealMemberId();
        // A member slot is printed even when no member stands behind it, with "none" for the
        // handle; empty plate and bolt group slots below are passed over.
        acutPrintf("  member %s side %d cuts %d\n", id.isNull() ? "none" : id.handle().asciiText().c_str(),
                   member->GetRealConnectSide(), member->GetCutNum());
    }
    for (int i = 0; i < record->GetPlateNum(); ++i) {
        const PvSteelPlate* plate = record->GetPlate(i)->GetRealPlate();
        if (plate != nullptr) {
            acutPrintf("  plate %gx%gx%g %s colour %d\n", plate->GetLen(), plate->GetWidth(), plate->GetThick(),
                       plate->GetMatName().GetString(), plate->colorIndex());
        }
    }
    for (int i = 0; i < record->GetBoltGroupNum(); ++i) {
        const PvBoltGroup* group = record->GetBoltGroup(i)->GetRealBoltGroup();
        if (group != nullptr) {
            acutPrintf("  bolt group d%g bolts %d length %s\n", group->GetDiam(), group->GetBoltNum(),
                       group->GetStrLen().GetString());
        }
    }
}

// Prints a block for what opens in model space: handle and DXF name first, then the steel data, or
// just the colour for an entity of another kind. Further lines depend on the class, through
// listNode for a node and the member handles for a brace.
void steelList() {
    for (const AcDbObjectId& id : steelprobe::modelSpaceIds()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        acutPrintf("%s %s", id.handle().asciiText().c_str(), entity->isA()->dxfName());
        if (const PvSteelData* steel = PvSteelData::cast(entity)) {
            AcGePoint3d namePos;
            steel->pntNamePos(namePos);
            acutPrintf(" kind %d name \"%s\" cuts %d name at %s\n", static_cast<int>(steel->GetKind()),
                       steel->GetAttName().GetString(), steel->GetCutNum(), pointText(namePos).c_str());
            listPlacement(steel->GetObjectPos());
            // The solid is handed over to the caller and freed at the end of the block. The area
            // line is left out when there is no solid or its area cannot be computed.
            std::unique_ptr<AcDb3dSolid> solid(steel->GetSolid(nullptr));
            double area = 0;
            if (solid && solid->getArea(area) == Acad::eOk) acutPrintf("  solid area %.1f\n", area);
            if (const PvSteelNode* node = PvSteelNode::cast(steel)) listNode(node);
            if (const PvCompositeBrace* brace = PvCompositeBrace::cast(steel)) {
                acutPrintf("  members");
                for (const AcDbHandle& member : brace->GetSubBraces()) acutPrintf(" %s", member.asciiText().c_str());
                acutPrintf("\n");
            }
            if (steel->visibility() == AcDb::kInvisible) acutPrintf("  invisible\n");
        } else {
            acutPrintf(" colour %d\n", entity->colorIndex());
        }
        entity->close();
    }
}

// Names a picked line or arc as a grid axis (its "OBJ_ATTRIBUTE" record).
void axisName() {
    const AcDbObjectId id = pick("\nAxis: ");
    char name[256] = {};
    if (id.isNull() || acedGetString(0, "\nAxis name: ", name, sizeof name) != RTNORM) return;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) return;
    // An object gets its extension dictionary on first need, so the id can be read only after this
    // step. The id alone is carried on, and the object is closed before the dictionary is opened.
    if (object->extensionDictionary().isNull()) object->createExtensionDictionary();
    const AcDbObjectId dictionaryId = object->extensionDictionary();
    object->close();
    AcDbDictionary* dictionary = nullptr;
    if (acdbOpenObject(dictionary, dictionaryId, AcDb::kForWrite) != Acad::eOk) return;
    auto* record = new AcDbXrecord();
    AcDbObjectId recordId;
    // setAt makes the record part of the drawing and leaves it open, so it is closed below and not
    // deleted. A record already under this key is replaced, so naming an axis again keeps the last
    // name.
    dictionary->setAt("OBJ_ATTRIBUTE", record, recordId);
    // One pair of group code 1, a text, and the name; the final 0 ends the argument list.
    resbuf* chain = acutBuildList(1, name, 0);
    record->setFromRbChain(*chain);
    // The record has taken its data from the chain, which still belongs to this function and is
    // released here.
    acutRelRb(chain);
    record->close();
    dictionary->close();
}

// The status is printed beside the text as a number, 0 being Acad::eOk, so that a failed lookup
// also leaves a line in the transcript.
void printPosition(const char* what, Acad::ErrorStatus es, const CString& text) {
    acutPrintf("%s position: \"%s\" (status %d)\n", what, text.GetString(), static_cast<int>(es));
}

void axisColumn() {
    const AcDbObjectId id = pick("\nColumn outline: ");
    ads_point p;
    if (id.isNull() || acedGetPoint(nullptr, "\nColumn point: ", p) != RTNORM) return;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return;
    CString text;
    // The outline has to stay open while the lookup reads it; it is closed before the result is
    // printed. The point is asked for apart from the pick and is passed on with its height.
    const Acad::ErrorStatus es = CIObjAxisPos::GetColumnPosition(entity, AcGePoint3d(p[0], p[1], p[2]), text);
    entity->close();
    printPosition("column", es, text);
}

void axisObject() {
    const AcDbObjectId id = pick("\nObject: ");
    if (id.isNull()) return;
    CString text;
    // Takes the id instead of an open entity, so there is no open or close to pair here.
    const Acad::ErrorStatus es = CIObjAxisPos::getObjectPosition(id, text);
    printPosition("object", es, text);
}

void axisBeam() {
    const AcDbObjectId id = pick("\nBeam axis: ");
    ads_real width = 0;
    if (id.isNull() || acedGetReal("\nWidth: ", &width) != RTNORM) return;
    CString text;
    // The width is typed by the user and not measured from the drawing; the picked axis goes in as
    // an id.
    const Acad::ErrorStatus es = CIObjAxisPos::GetWallOrBeamPosition(width, id, text);
    printPosition("beam", es, text);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            // Unlocking lets the module be unloaded on request, which is what brings the unload
            // message below. Registering it as MDI aware tells the host that it works with several
            // drawings open.
            acrxDynamicLinker->unlockApplication(appId);
            acrxDynamicLinker->registerAppMDIAware(appId);
            acedRegCmds->addCommand(kGroup, "STEELCOLUMN", "STEELCOLUMN", ACRX_CMD_MODAL, steelColumn);
            acedRegCmds->addCommand(kGroup, "STEELBEAM", "STEELBEAM", ACRX_CMD_MODAL, steelBeam);
            acedRegCmds->addCommand(kGroup, "STEELNODE", "STEELNODE", ACRX_CMD_MODAL, steelNode);
            acedRegCmds->addCommand(kGroup, "STEELMARKER", "STEELMARKER", ACRX_CMD_MODAL, steelMarker);
            acedRegCmds->addCommand(kGroup, "STEELBRACE", "STEELBRACE", ACRX_CMD_MODAL, steelBrace);
            acedRegCmds->addCommand(kGroup, "STEELSECTIONS", "STEELSECTIONS", ACRX_CMD_MODAL, steelSections);
            acedRegCmds->addCommand(kGroup, "STEELBAR", "STEELBAR", ACRX_CMD_MODAL, steelBar);
            acedRegCmds->addCommand(kGroup, "STEELLIST", "STEELLIST", ACRX_CMD_MODAL, steelList);
            acedRegCmds->addCommand(kGroup, "STEELMEMBER", "STEELMEMBER", ACRX_CMD_MODAL, steelMember);
            acedRegCmds->addCommand(kGroup, "BARINFO", "BARINFO", ACRX_CMD_MODAL, barInfo);
            acedRegCmds->addCommand(kGroup, "BARTURN", "BARTURN", ACRX_CMD_MODAL, barTurn);
            acedRegCmds->addCommand(kGroup, "BARBOX", "BARBOX", ACRX_CMD_MODAL, barBox);
            acedRegCmds->addCommand(kGroup, "BARPATH", "BARPATH", ACRX_CMD_MODAL, barPath);
            acedRegCmds->addCommand(kGroup, "BARCURVE", "BARCURVE", ACRX_CMD_MODAL, barCurve);
            acedRegCmds->addCommand(kGroup, "AXISNAME", "AXISNAME", ACRX_CMD_MODAL, axisName);
            acedRegCmds->addCommand(kGroup, "AXISCOLUMN", "AXISCOLUMN", ACRX_CMD_MODAL, axisColumn);
            acedRegCmds->addCommand(kGroup, "AXISOBJECT", "AXISOBJECT", ACRX_CMD_MODAL, axisObject);
            acedRegCmds->addCommand(kGroup, "AXISBEAM", "AXISBEAM", ACRX_CMD_MODAL, axisBeam);
            // These register into the same group, so they need no removal of their own at unload.
            steelprobe::addNodeCommands(kGroup);
            steelprobe::addMemberDump(kGroup);
            steelprobe::addSolidFileProbe(kGroup);
            break;
        // The commands point at functions of this module, so they have to be gone before its code
        // is.
        case AcRx::kUnloadAppMsg: acedRegCmds->removeGroup(kGroup); break;
        default: break;
    }
    return AcRx::kRetOK;
}
