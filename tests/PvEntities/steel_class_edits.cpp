// The steel entity classes in the fuzzed round trip of drawings: how to make one of each
// and change it through its setters of coordinates, sizes, angles and planes. Bars take
// their sections from the catalogue the test loads (SteelClassEditSections).

#include "steel_class_edits.h"

#include <algorithm>

#include "PvEntities/Markers.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "acdbgeom/line.h"
#include "fuzzed_edits.h"

SteelClassEditSections& SteelClassEditSections::instance() {
    static SteelClassEditSections sections;
    return sections;
}

namespace {

template <typename Entity>
Entity& As(AcDbEntity& entity) {
    return *Entity::cast(&entity);
}

// A plane cannot be made with a zero normal (it throws); one not finite it takes, for the
// setters to refuse.
AcGePlane FuzzedPlane(FuzzedValues& v) {
    const AcGePoint3d point = v.point();
    const AcGeVector3d normal = v.vector();
    return AcGePlane(point, normal.isZeroLength() ? AcGeVector3d::kZAxis : normal);
}

// A placement of the same kind along a fuzzed path (or at a fuzzed column point),
// taken only when every value was: a refused one keeps the placement the entity had.
void EditPlacement(PvSteelData& entity, FuzzedValues& v) {
    const ObjectPos* pos = entity.GetObjectPos();
    if (pos == nullptr) return;
    const AcDbLine path(v.point(), v.point());
    switch (pos->GetObjPosKind()) {
        case kXBLIPos:
        case kXBGJPos: {
            auto* next = pos->GetObjPosKind() == kXBLIPos ? new ObjXBLIPos() : new ObjXBGJPos();
            const bool taken = next->SetCurve(&path) && next->SetInsPtInfo(8, v.number(), v.number(), v.number());
            if (taken)
                entity.SetObjectPos(next);
            else
                delete next;
            break;
        }
        case kDJBZPos: {
            auto* next = new ObjDJBZPos();
            const bool point = next->SetPoint(v.point2d()), bottom = next->SetBottom(v.number());
            const bool top = next->SetTop(v.number());
            if (point && bottom && top)
                entity.SetObjectPos(next);
            else
                delete next;
            break;
        }
        case kZDZCPos: {
            auto* next = new ObjZDZCPos();
            if (next->SetCurve(&path))
                entity.SetObjectPos(next);
            else
                delete next;
            break;
        }
        default: break;
    }
}

// What every steel entity takes: its name's position, its placement, now and then a cut
// (a few only: each cut is a boolean when the solid is built).
void EditSteelData(AcDbEntity& e, FuzzedValues& v) {
    PvSteelData& entity = As<PvSteelData>(e);
    entity.setPntNamePos(v.point());
    EditPlacement(entity, v);
    if (v.below(4) == 0) entity.AddCut(AcArray<AcGePlane>{FuzzedPlane(v)});
}

void EditBar(AcDbEntity& e, FuzzedValues& v) {
    EditSteelData(e, v);
    As<PvProfiledBar>(e).SetInsPtInfo(static_cast<short>(v.below(9)), v.number(), v.number(), v.number());
}

void EditPlate(AcDbEntity& e, FuzzedValues& v) {
    PvSteelPlate& plate = As<PvSteelPlate>(e);
    switch (v.below(4)) {
        case 0: plate.SetSizes(v.number(), v.number(), v.number()); break;
        case 1: plate.SetLen(v.number()); break;
        case 2: plate.SetWidth(v.number()); break;
        default: plate.SetThick(v.number()); break;
    }
    plate.SetFrame(v.point(), v.vector(), v.vector(), v.vector());
    if (v.below(4) == 0) plate.SetPlane(AcArray<AcGePlane>{FuzzedPlane(v), FuzzedPlane(v), FuzzedPlane(v)});
}

void EditBolt(AcDbEntity& e, FuzzedValues& v) {
    PvBolt& bolt = As<PvBolt>(e);
    bolt.SetSizes(v.number(), v.number());
    bolt.SetWasher(v.number(), v.number(), v.number(), v.number());
    bolt.SetPlacement(v.point(), FuzzedPlane(v));
}

void EditBoltGroup(AcDbEntity& e, FuzzedValues& v) {
    PvBoltGroup& group = As<PvBoltGroup>(e);
    group.SetDiam(v.number());
    group.AddBoltDef(v.point(), v.point());
}

// The node and the parts its record owns, each through its own setters.
void EditNode(AcDbEntity& e, FuzzedValues& v) {
    PvSteelNode& node = As<PvSteelNode>(e);
    node.SetNodePoint(v.point());
    const CNodeLocalize* record = node.GetNodeLocalize();
    if (record == nullptr) return;
    if (PvSteelPlate* plate = record->GetPlate(0)->GetRealPlate()) EditPlate(*plate, v);
    if (PvBoltGroup* group = record->GetBoltGroup(0)->GetRealBoltGroup()) EditBoltGroup(*group, v);
}

void EditWorkPlane(AcDbEntity& e, FuzzedValues& v) {
    As<PvTransparentPlane>(e).SetPlane(FuzzedPlane(v));
    As<PvTransparentPlane>(e).setPntNamePos(v.point());
}

const SteelClassEditSections& Sections() { return SteelClassEditSections::instance(); }

// A bar of the section with the placement.
AcDbEntity* MakeBar(const PvSectionID& section, ObjectPos* pos) {
    auto* bar = new PvProfiledBar();
    bar->SetSectionID(section);
    bar->SetObjectPos(pos);
    return bar;
}

template <typename Pos>
Pos* AlongX(double length) {
    auto* pos = new Pos();
    const AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0));
    pos->SetCurve(&path);
    return pos;
}

ObjDJBZPos* Column() {
    auto* pos = new ObjDJBZPos();
    pos->SetPoint(AcGePoint2d(100, 200));
    pos->SetTop(3000);
    return pos;
}

AcDbEntity* MakeCutBar() {
    auto* bar = static_cast<PvProfiledBar*>(MakeBar(Sections().uniform, AlongX<ObjXBLIPos>(4000)));
    bar->AddCut(AcArray<AcGePlane>{AcGePlane(AcGePoint3d(3900, 0, 0), AcGeVector3d(-1, 0, 0.5))});
    return bar;
}

AcDbEntity* MakeSteelData(ObjectPos* pos) {
    auto* entity = new PvSteelData();
    entity->SetObjectPos(pos);
    return entity;
}

// A node whose record owns a plate never given sizes and an empty bolt group.
AcDbEntity* MakeNode() {
    auto* node = new PvSteelNode();
    node->SetNodePoint(AcGePoint3d(500, 0, 0));
    auto* record = new CNodeLocalize(0, 1, 0, 1, 0);
    record->GetPlate(0)->SetRealPlate(new PvSteelPlate());
    record->GetBoltGroup(0)->SetRealBoltGroup(new PvBoltGroup());
    node->SetNodeLocalize(record);
    return node;
}

AcDbEntity* MakeBrace() {
    auto* brace = new PvCompositeBrace();
    brace->SetObjectPos(AlongX<ObjXBLIPos>(6000));
    return brace;
}

// The steel pline is the host's polyline with its own class: the host's edit drives it.
FuzzedEdit::Edit HostPolylineEdit() {
    const std::vector<FuzzedEdit> host = HostClassEdits();
    const auto polyline =
        std::find_if(host.begin(), host.end(), [](const FuzzedEdit& e) { return e.className == "AcDbPolyline"; });
    return polyline == host.end() ? FuzzedEdit::Edit() : polyline->edit;
}

const RegisterFuzzedEdit kSteelClasses[] = {
    RegisterFuzzedEdit(
        {"PvProfiledBar along a path", [] { return MakeBar(Sections().uniform, AlongX<ObjXBLIPos>(4000)); }, EditBar}),
    RegisterFuzzedEdit({"PvProfiledBar along a grid line",
                        [] { return MakeBar(Sections().uniform, AlongX<ObjXBGJPos>(3000)); }, EditBar}),
    RegisterFuzzedEdit({"PvProfiledBar as a column", [] { return MakeBar(Sections().uniform, Column()); }, EditBar}),
    RegisterFuzzedEdit({"PvProfiledBar with a cut", MakeCutBar, EditBar}),
    RegisterFuzzedEdit(
        {"PvProfiledBar tapered", [] { return MakeBar(Sections().tapered, AlongX<ObjXBLIPos>(5000)); }, EditBar}),
    RegisterFuzzedEdit(
        {"PvSteelData on a curve", [] { return MakeSteelData(AlongX<ObjZDZCPos>(2000)); }, EditSteelData}),
    RegisterFuzzedEdit({"PvSteelPlate never given sizes", [] { return new PvSteelPlate(); }, EditPlate}),
    RegisterFuzzedEdit({"PvBolt", [] { return new PvBolt(); }, EditBolt}),
    RegisterFuzzedEdit({"PvBoltGroup", [] { return new PvBoltGroup(); }, EditBoltGroup}),
    RegisterFuzzedEdit({"PvSteelNode with parts", MakeNode, EditNode}),
    RegisterFuzzedEdit({"PvCompositeBrace", MakeBrace, EditSteelData}),
    RegisterFuzzedEdit({"PvTransparentPlane", [] { return new PvTransparentPlane(); }, EditWorkPlane}),
    // The marker has no setter of a value: it must still save and reopen among the others.
    RegisterFuzzedEdit({"PvCoordinate", [] { return new PvCoordinate(); }, [](AcDbEntity&, FuzzedValues&) {}}),
    RegisterFuzzedEdit({"PvSteelPline", [] { return new PvSteelPline(); }, HostPolylineEdit()}),
};

}  // namespace
