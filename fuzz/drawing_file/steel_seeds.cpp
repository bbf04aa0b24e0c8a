// Seeds of drawings with steel entities: bars with cuts in every placement kind, a
// node holding member records, a plate, a link bar and a bolt group, and a composite
// brace with its sub-brace. The seed writer runs without a section catalogue, so the
// bars' bodies are filed without solids; the parts build theirs when drawn. A single
// bolt is left out: meshing its four solids takes about ten seconds a run under the
// sanitizers, the fuzzer's time limit.
#include "steel_seeds.h"

#include "PvEntities/Markers.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/open_object.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "fuzz_support.h"

namespace {

// Takes an entity made with new, adds it to model space and closes it. The caller's pointer must
// not be used afterwards, so everything is set on the entity first and only the returned id is
// kept. A failed open or append stops the seed writer instead of leaving a seed short of an
// entity.
AcDbObjectId appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
    AcDbBlockTableRecord* space = nullptr;
    AcDbObjectId id;
    pv::fuzz::Require(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) == Acad::eOk, "model space opens");
    pv::fuzz::Require(space->appendAcDbEntity(id, entity) == Acad::eOk, "a steel entity is appended");
    entity->close();
    space->close();
    return id;
}

// AddCut takes a list of planes that together make one cut; this is the list for a cut by a single
// plane.
AcArray<AcGePlane> cut(const AcGePoint3d& point, const AcGeVector3d& normal) {
    return AcArray<AcGePlane>{AcGePlane(point, normal)};
}

// Returns a bar that is in no drawing yet: the caller either appends it or hands it to a node
// record.
PvProfiledBar* beam(const char* name, const AcGePoint3d& from, const AcGePoint3d& to, double angle) {
    auto* bar = new PvProfiledBar();
    bar->PvSteelData::SetAttName(name);
    bar->SetKind(Object::kSteelMainBeam);
    auto* pos = new ObjXBLIPos();
    const AcDbLine path(from, to);
    pos->SetCurve(&path);
    bar->SetObjectPos(pos);
    bar->SetInsPtInfo(8, 10, -5, angle);
    // The name sits halfway along the path: (3000, 0, 3000) for the main beam below.
    bar->setPntNamePos(from + (to - from) / 2);
    return bar;
}

}  // namespace

// The order of the ids matters: steelNode takes the first two, the beam and the column, as its
// members.
AcArray<AcDbObjectId> steelBars(AcDbDatabase& db) {
    AcArray<AcDbObjectId> ids;
    PvProfiledBar* main = beam("钢结构\\梁\\主梁\\L1", AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3000), 30);
    // A slanted end cut: the plane crosses the axis at x = 5900, 100 short of the end, and at x =
    // 5920 a height of 100 above it.
    main->AddCut(cut(AcGePoint3d(5900, 0, 3000), AcGeVector3d(-1, 0, 0.2)));
    // One cut of three planes whose normals face a common region at mid-span: x from 2900 to 3100,
    // below z = 3100.
    main->AddCut(AcArray<AcGePlane>{AcGePlane(AcGePoint3d(3000, 0, 3100), AcGeVector3d(0, 0, -1)),
                                    AcGePlane(AcGePoint3d(2900, 0, 3000), AcGeVector3d(1, 0, 0)),
                                    AcGePlane(AcGePoint3d(3100, 0, 3000), AcGeVector3d(-1, 0, 0))});
    ids.append(appendToModelSpace(db, main));

    auto* column = new PvProfiledBar();
    column->PvSteelData::SetAttName("钢结构\\柱\\钢柱\\GZ1");
    column->SetKind(Object::kSteelColumn);
    auto* columnPos = new ObjDJBZPos();
    // The column rises from the origin to z = 3000, so its top meets the start of the main beam,
    // where steelNode puts its node point.
    columnPos->SetPoint(AcGePoint2d(0, 0));
    columnPos->SetBottom(0);
    columnPos->SetTop(3000);
    column->SetObjectPos(columnPos);
    column->Update();
    column->SetInsPtInfo(8, 0, 0, 90);
    column->AddCut(cut(AcGePoint3d(0, 0, 3000), AcGeVector3d(0, 0, -1)));
    ids.append(appendToModelSpace(db, column));

    auto* curved = new PvProfiledBar();
    curved->PvSteelData::SetAttName("钢结构\\梁\\次梁\\CL1");
    auto* arcPos = new ObjXBGJPos();
    // The angles are in radians: the arc runs from (5000, 3000, 3000) to about (3141, 4995, 3000).
    const AcDbArc arc(AcGePoint3d(3000, 3000, 3000), 2000, 0, 1.5);
    arcPos->SetCurve(&arc);
    curved->SetObjectPos(arcPos);
    ids.append(appendToModelSpace(db, curved));
    return ids;
}

void steelNode(AcDbDatabase& db) {
    const AcArray<AcDbObjectId> bars = steelBars(db);
    // Sized for what is filled in below: two members, and one each of plate, link bar and bolt
    // group.
    auto* record = new CNodeLocalize(2, 1, 1, 1, 0);
    for (int i = 0; i < 2; ++i) {
        PvProfiledBar* bar = nullptr;
        pv::fuzz::Require(acdbOpenObject(bar, bars[i], AcDb::kForRead) == Acad::eOk, "a member opens");
        record->GetMember(i)->SetRealMember(bar);
        // The sides count from 1, the members from 0.
        record->GetMember(i)->SetRealConnectSide(i + 1);
        record->GetMember(i)->AddCut(cut(AcGePoint3d(100, 0, 3000), AcGeVector3d(1, 0, 0)));
        bar->close();
    }
    auto* plate = new PvSteelPlate();
    plate->SetSizes(300, 200, 12);
    const AcGePoint3d centre(300, 0, 3000);
    // Three planes through one centre, their normals in the order X, Z, Y.
    plate->SetPlane({AcGePlane(centre, AcGeVector3d::kXAxis), AcGePlane(centre, AcGeVector3d::kZAxis),
                     AcGePlane(centre, AcGeVector3d::kYAxis)});
    plate->SetMaterial(3, "Q345");
    record->GetPlate(0)->SetRealPlate(plate);
    record->GetPlate(0)->AddCut(cut(centre, AcGeVector3d(1, 1, 0)));
    // The link bar, like the plate and the bolt group, is never appended to model space; it
    // reaches the drawing only through the node's record.
    record->GetLinkBar(0)->SetRealLinkBar(
        beam("钢结构\\杆件\\连接杆\\LJ1", AcGePoint3d(0, 0, 2800), AcGePoint3d(400, 0, 2800), 0));
    auto* group = new PvBoltGroup();
    group->SetBolt(20, 10, 4, 1, "Q235", "自动计算");
    group->AddBoltDef(AcGePoint3d(250, -20, 3000), AcGePoint3d(250, 20, 3000));
    record->GetBoltGroup(0)->SetRealBoltGroup(group);
    auto* node = new PvSteelNode();
    node->SetNodePoint(AcGePoint3d(0, 0, 3000));
    node->SetNodeLocalize(record);
    appendToModelSpace(db, node);
}

void steelBrace(AcDbDatabase& db) {
    PvProfiledBar* member = beam("钢结构\\支撑\\单个支撑杆\\ZC1", AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 3000), 0);
    // Set before the append, which closes the member.
    member->setVisibility(AcDb::kInvisible);
    const AcDbObjectId memberId = appendToModelSpace(db, member);
    auto* brace = new PvCompositeBrace();
    brace->PvSteelData::SetAttName("钢结构\\支撑\\组合支撑\\ZC");
    // The brace refers to its member by handle, so the member is appended first to have one.
    brace->SetSubBraces(AcArray<AcDbHandle>{memberId.handle()});
    appendToModelSpace(db, brace);
    auto* plane = new PvTransparentPlane();
    plane->SetPlane(AcGePlane(AcGePoint3d(0, 0, 3000), AcGeVector3d::kZAxis));
    appendToModelSpace(db, plane);
    appendToModelSpace(db, new PvCoordinate());
}
