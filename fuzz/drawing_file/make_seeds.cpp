// Seeds for the drawing file harness, written by the drawing database itself: an
// empty drawing, one with every entity class (a block and a reference to it, a layer,
// a line type and a UCS, an xrecord, a material), named views (the view table of format 4), drawings of several polylines, of several texts
// and of solids (their B-rep bytes and sums, more than the four a read checks side by side),
// and drawings of steel entities (steel_seeds.cpp); a finding kept as a seed: a solid
// stating far more bytes than the file holds.
#include <cstring>
#include <functional>
#include <numbers>
#include <string>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/dictionary.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/linetype_table.h"
#include "acdb/material.h"
#include "acdb/open_object.h"
#include "acdb/ucs_table.h"
#include "acdb/view_table_record.h"
#include "acdb/xrecord.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acdbgeom/polyline3d.h"
#include "acdbgeom/text.h"
#include "acrx/resbuf.h"
#include "acrx/result_codes.h"
#include "acsolid/solid3d.h"
#include "fuzz_support.h"
#include "steel_seeds.h"

namespace {

using std::numbers::pi;

void append(AcDbObjectId block, AcDbEntity* entity) {
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, block, AcDb::kForWrite) != Acad::eOk) return;
    record->appendAcDbEntity(entity);
    entity->close();
    record->close();
}

AcDbObjectId addLayer(AcDbDatabase& db, const char* name, Adesk::UInt16 color) {
    AcDbLayerTable* table = nullptr;
    db.getLayerTable(table, AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(name);
    AcCmColor c;
    c.setColorIndex(color);
    layer->setColor(c);
    layer->setIsFrozen(true);
    AcDbObjectId id;
    table->add(id, layer);
    layer->close();
    table->close();
    return id;
}

AcDbObjectId addBlock(AcDbDatabase& db, const char* name) {
    AcDbBlockTable* table = nullptr;
    db.getBlockTable(table, AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord();
    record->setName(name);
    AcDbObjectId id;
    table->add(id, record);
    record->close();
    table->close();
    return id;
}

AcDbPolyline* bulgedPolyline() {
    auto* pline = new AcDbPolyline();
    pline->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 1.0, 2.0);
    pline->addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    pline->addVertexAt(2, AcGePoint2d(10, 10), -0.4142);
    pline->addVertexAt(3, AcGePoint2d(0, 10));
    pline->setClosed(true);
    pline->setElevation(2.5);
    return pline;
}

AcDbText* text(const char* content, AcDb::TextHorzMode horizontal, AcDb::TextVertMode vertical) {
    auto* t = new AcDbText(AcGePoint3d(1, 2, 0), content, AcDbObjectId::kNull, 2.5, pi / 6);
    t->setHorizontalMode(horizontal);
    t->setVerticalMode(vertical);
    t->setAlignmentPoint(AcGePoint3d(5, 5, 0));
    t->adjustAlignment();
    return t;
}

// A line type, made current, and a named UCS: the tables the file keeps beside layers.
void addDashedLinetypeAndUcs(AcDbDatabase& db) {
    AcDbLinetypeTable* linetypes = nullptr;
    db.getLinetypeTable(linetypes, AcDb::kForWrite);
    auto* dashed = new AcDbLinetypeTableRecord();
    dashed->setName("PV_DASHLINE");
    dashed->setComments("Guide dash");
    dashed->setNumDashes(3);
    dashed->setDashLengthAt(0, 300);
    dashed->setDashLengthAt(1, -150);
    dashed->setDashLengthAt(2, 0);
    AcDbObjectId dashedId;
    linetypes->add(dashedId, dashed);
    dashed->close();
    linetypes->close();
    db.setCeltype(dashedId);
    AcDbUCSTable* ucss = nullptr;
    db.getUCSTable(ucss, AcDb::kForWrite);
    auto* ucs = new AcDbUCSTableRecord();
    ucs->setName("users_limianucs");
    ucs->setOrigin(AcGePoint3d(0, 6000, 0));
    ucs->setXAxis(AcGeVector3d::kXAxis);
    ucs->setYAxis(AcGeVector3d::kZAxis);
    ucss->add(ucs);
    ucs->close();
    ucss->close();
}

// A line and two named views, one seen from a corner with both clipping planes and a lens.
void namedViews(AcDbDatabase& db) {
    append(db.modelSpaceId(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 300)));
    AcDbViewTable* views = nullptr;
    db.getViewTable(views, AcDb::kForWrite);
    auto* plan = new AcDbViewTableRecord();
    plan->setName("plan");
    plan->setHeight(4000);
    plan->setWidth(5333.3);
    views->add(plan);
    plan->close();
    auto* corner = new AcDbViewTableRecord();
    corner->setName("立面A");
    corner->setTarget(AcGePoint3d(500, 0, 300));
    corner->setCenterPoint(AcGePoint2d(12.5, -3));
    corner->setViewDirection(AcGeVector3d(1, -1, 1));
    corner->setLensLength(35);
    corner->setPerspectiveEnabled(true);
    corner->setFrontClipEnabled(true);
    corner->setBackClipEnabled(true);
    corner->setFrontClipAtEye(false);
    corner->setFrontClipDistance(100);
    corner->setBackClipDistance(-250);
    views->add(corner);
    corner->close();
    views->close();
}

void everyClass(AcDbDatabase& db) {
    const AcDbObjectId ms = db.modelSpaceId();
    const AcDbObjectId part = addBlock(db, "PART");
    append(part, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
    append(part, new AcDbCircle(AcGePoint3d(0, 1, 0), AcGeVector3d::kZAxis, 1.0));
    addLayer(db, "PV_BEAM", 3);
    addDashedLinetypeAndUcs(db);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 5));
    line->setLayer("PV_BEAM");
    line->setColorIndex(41);
    line->setLinetype("PV_DASHLINE");
    append(ms, line);
    append(ms, new AcDbArc(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 1, 1).normal(), 2.0, 0.5, 4.0));
    append(ms, new AcDbCircle(AcGePoint3d(0, 0, 1), AcGeVector3d::kXAxis, 4.0));
    append(ms, bulgedPolyline());
    append(ms, new AcDb3dPolyline(AcDb::k3dSimplePoly, AcGePoint3dArray{{0, 0, 0}, {1, 2, 3}, {4, 0, 1}}, true));
    append(ms, text("钢梁 B1", AcDb::kTextCenter, AcDb::kTextVertMid));
    auto* reference = new AcDbBlockReference(AcGePoint3d(10, 0, 0), part);
    reference->setScaleFactors(AcGeScale3d(2.0, 2.0, -1.0));
    reference->setRotation(pi / 2);
    append(ms, reference);

    AcDbDictionary* named = nullptr;
    db.getNamedObjectsDictionary(named, AcDb::kForWrite);
    auto* record = new AcDbXrecord();
    resbuf* chain = acutBuildList(RTSTR, "PvSteel", RTSHORT, 3, RTREAL, 2.5, 0);
    record->setFromRbChain(*chain);
    acutRelRb(chain);
    AcDbObjectId recordId;
    named->setAt("PV_DATA", record, recordId);
    record->close();
    named->close();
    acdbGetOrCreateMaterial(&db, "Steel", AcCmEntityColor(200, 100, 50), 0.8);
}

void polylines(AcDbDatabase& db) {
    for (int i = 0; i < 3; ++i) {
        AcDbPolyline* pline = bulgedPolyline();
        pline->setNormal(AcGeVector3d(i, 1, 1).normal());
        append(db.modelSpaceId(), pline);
    }
    append(db.modelSpaceId(), new AcDb3dPolyline(AcDb::k3dSimplePoly, AcGePoint3dArray{{5, 5, 5}}, false));
}

void texts(AcDbDatabase& db) {
    append(db.modelSpaceId(), text("LEFT", AcDb::kTextLeft, AcDb::kTextBase));
    append(db.modelSpaceId(), text("右对齐", AcDb::kTextRight, AcDb::kTextTop));
    append(db.modelSpaceId(), text("", AcDb::kTextMid, AcDb::kTextBase));
}

void solids(AcDbDatabase& db) {
    for (int i = 0; i < 5; ++i) {
        auto* solid = new AcDb3dSolid;
        pv::fuzz::Require(solid->createBox(1 + i, 2, 3) == Acad::eOk, "a box is made");
        append(db.modelSpaceId(), solid);
    }
}

// The solids drawing with its first solid's byte count at 4 294 906 255, far beyond the
// file (a finding: the count once set that much memory aside before a byte was read).
void solidCountBeyondTheFile(const std::string& folder) {
    std::string bytes = pv::fuzz::ReadBytes(folder + "/solids.dwg");
    // The count is a UInt32 (its type, four bytes) ahead of the first block of the
    // solid's bytes (its type, eight bytes of size), which start with the kernel's header.
    constexpr std::size_t kBlockHead = 1 + 8, kCountBytes = 4;
    const std::size_t shape = bytes.find("\nOpen CASCADE Topology V");
    pv::fuzz::Require(shape != std::string::npos && shape >= kBlockHead + kCountBytes, "the solids have bytes");
    const Adesk::UInt32 count = 4294906255u;
    std::memcpy(bytes.data() + shape - kBlockHead - kCountBytes, &count, sizeof count);
    pv::fuzz::WriteBytes(folder + "/solid-byte-count-beyond-the-file.dwg", bytes);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::pair<const char*, std::function<void(AcDbDatabase&)>> seeds[] = {
        {"empty.dwg", [](AcDbDatabase&) {}},
        {"every-class.dwg", everyClass},
        {"polylines.dwg", polylines},
        {"texts.dwg", texts},
        {"named-views.dwg", namedViews},
        {"solids.dwg", solids},
        {"steel-bars.dwg", [](AcDbDatabase& db) { steelBars(db); }},
        {"steel-node.dwg", steelNode},
        {"steel-brace.dwg", steelBrace},
    };
    LoadSteelClasses();
    for (const auto& [name, build] : seeds) {
        AcDbDatabase db;
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        build(db);
        const std::string path = folder + "/" + name;
        pv::fuzz::Require(db.saveAs(path.c_str()) == Acad::eOk, "cannot write " + path);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    solidCountBeyondTheFile(folder);
    return 0;
}
