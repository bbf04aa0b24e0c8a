// The placement commands' creation step: what a new member takes from the bar and the
// attribute, a member whose section the attribute does not resolve, the members the
// drawing refuses, and how often a new member's body is meshed for its display.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvHub/InsertPtDlg.h"
#include "acdb/database.h"
#include "acdb/gi_recording_draw.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acge/matrix3d.h"
#include "acge/plane.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "acsolid/mesh_count.h"
#include "hub_fixture.h"
#include "placement/member_creation.h"
#include "placement/member_refusals.h"

namespace {

class MemberCreationTest : public pv::test::HubProjectTest {
protected:
    void SetUp() override {
        HubProjectTest::SetUp();
        acdbHostApplicationServices()->setWorkingDatabase(db_.get());
        ASSERT_TRUE(acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, false));
    }
    void TearDown() override {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db_.reset();
        EXPECT_TRUE(acrxDynamicLinker->unloadModule(PV_ENTITIES_MODULE, false));
        InsPtSettingList::RemoveAll();
        HubProjectTest::TearDown();
    }

    std::unique_ptr<AcDbDatabase> db_ = std::make_unique<AcDbDatabase>();
};

struct Made {
    int kind = 0;
    CString attName;
    CString layer;
    short insPt = -1;
    double angle = 0.0;
    bool hasSection = false;
    // The placement's path: a column's is made from its heights when it is created.
    bool hasPath = false;
    AcGePoint3d pathStart, pathEnd;
};

Made Read(const AcDbObjectId& id) {
    Made made;
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) return made;
    made.kind = static_cast<int>(bar->GetKind());
    made.attName = bar->GetAttName();
    ACHAR* layer = bar->layer();
    made.layer = layer;
    acutDelString(layer);
    double x = 0.0;
    double y = 0.0;
    bar->GetInsPtInfo(made.insPt, x, y, made.angle);
    made.hasSection = bar->GetSectionID().IsValidId();
    const auto* placement = dynamic_cast<const ObjProfilePos*>(bar->GetObjectPos());
    const AcDbCurve* path = placement != nullptr ? placement->GetCurve() : nullptr;
    made.hasPath = path != nullptr && path->getStartPoint(made.pathStart) == Acad::eOk &&
                   path->getEndPoint(made.pathEnd) == Acad::eOk;
    bar->close();
    return made;
}

TEST_F(MemberCreationTest, AMemberTakesTheBarsValuesAndItsAttributesLayer) {
    CInsertPtDlg bar(CString("djbz"), nullptr);
    bar.SetDefaultInsPt(8);
    bar.SetAngle(30.0);
    auto column = std::make_unique<ObjDJBZPos>();
    column->SetPoint(AcGePoint2d(1000, 2000));
    column->SetTop(3300.6);
    const Made made = Read(pvhub::CreateMember("钢结构\\柱\\钢柱\\GZ-1", pvhub::kColumnKind, std::move(column), bar));
    EXPECT_EQ(made.kind, 300);
    EXPECT_EQ(made.attName, "钢结构\\柱\\钢柱\\GZ-1");
    EXPECT_EQ(made.layer, "PV_钢柱");
    EXPECT_EQ(made.insPt, 8);
    EXPECT_DOUBLE_EQ(made.angle, 30.0);
    EXPECT_TRUE(made.hasSection);
    ASSERT_TRUE(made.hasPath);
    EXPECT_EQ(made.pathStart, AcGePoint3d(1000, 2000, 0));
    EXPECT_EQ(made.pathEnd, AcGePoint3d(1000, 2000, 3300.6));
}

constexpr const char* kMainBeam = "钢结构\\梁\\主梁\\GL-1";
constexpr const char* kSecondaryBeam = "钢结构\\梁\\次梁\\CL-1";

AcDbObjectId MakeAlong(CInsertPtDlg& bar, const char* attName, int kind, const AcDbCurve& path) {
    return pvhub::CreateMember(attName, kind, std::make_unique<ObjXBLIPos>(), bar, pvhub::MemberPath{&path, nullptr});
}

AcDbObjectId MakeColumn(CInsertPtDlg& bar, const AcGePoint2d& at, double top) {
    auto column = std::make_unique<ObjDJBZPos>();
    column->SetPoint(at);
    column->SetTop(top);
    return pvhub::CreateMember("钢结构\\柱\\钢柱\\GZ-1", pvhub::kColumnKind, std::move(column), bar);
}

TEST_F(MemberCreationTest, AMemberTheDrawingHasOrOneOfNoLengthIsNotMade) {
    using pvhub::MemberRefusal;
    CInsertPtDlg bar(CString("lxbl"), nullptr);
    bar.SetDefaultInsPt(3);
    const AcGePoint3d a(0, 0, 3300), b(6000, 0, 3300);
    ASSERT_FALSE(MakeAlong(bar, kMainBeam, 301, AcDbLine(a, b)).isNull());
    ASSERT_FALSE(MakeAlong(bar, kMainBeam, 301, AcDbArc(AcGePoint3d(3000, 0, 3300), 3000, 0, M_PI)).isNull());
    ASSERT_FALSE(MakeColumn(bar, AcGePoint2d(0, 0), 3300).isNull());
    struct Case {
        const char* what;
        std::function<AcDbObjectId()> make;
        bool made;
        MemberRefusal why;
    };
    // The beam's middle, x = 3000, lies on an edge of the grid the drawing's members are
    // filed in: half a millimetre back along x is across it.
    const AcGeVector3d halfMm(0, 0.5, 0), halfMmBack(-0.5, 0, 0), twoMm(0, 2, 0);
    const Case cases[] = {
        {"the same beam", [&] { return MakeAlong(bar, kMainBeam, 301, AcDbLine(a, b)); }, false,
         MemberRefusal::kAlreadyInDrawing},
        {"the same beam drawn the other way", [&] { return MakeAlong(bar, kMainBeam, 301, AcDbLine(b, a)); }, false,
         MemberRefusal::kAlreadyInDrawing},
        {"half a millimetre off", [&] { return MakeAlong(bar, kMainBeam, 301, AcDbLine(a + halfMm, b + halfMm)); },
         false, MemberRefusal::kAlreadyInDrawing},
        {"half a millimetre back along the beam",
         [&] { return MakeAlong(bar, kMainBeam, 301, AcDbLine(a + halfMmBack, b + halfMmBack)); }, false,
         MemberRefusal::kAlreadyInDrawing},
        {"the same arc",
         [&] {
             return MakeAlong(bar, kMainBeam, 301, AcDbArc({3000, 0, 3300}, 3000, 0, M_PI));
         },
         false, MemberRefusal::kAlreadyInDrawing},
        {"the same column", [&] { return MakeColumn(bar, AcGePoint2d(0, 0), 3300); }, false,
         MemberRefusal::kAlreadyInDrawing},
        {"a beam of no length", [&] { return MakeAlong(bar, kMainBeam, 301, AcDbLine(a, a)); }, false,
         MemberRefusal::kNoLength},
        {"a component whose section the catalogue lacks",
         [&] { return MakeAlong(bar, "钢结构\\梁\\主梁\\无此构件", 301, AcDbLine(a + twoMm, b + twoMm)); }, false,
         MemberRefusal::kNoSection},
        {"two millimetres off", [&] { return MakeAlong(bar, kMainBeam, 301, AcDbLine(a + twoMm, b + twoMm)); }, true,
         MemberRefusal::kAlreadyInDrawing},
        {"another component", [&] { return MakeAlong(bar, kSecondaryBeam, 302, AcDbLine(a, b)); }, true,
         MemberRefusal::kAlreadyInDrawing},
        {"the arc on the other side",
         [&] {
             return MakeAlong(bar, kMainBeam, 301, AcDbArc({3000, 0, 3300}, 3000, M_PI, 2 * M_PI));
         },
         true, MemberRefusal::kAlreadyInDrawing},
        {"a higher column", [&] { return MakeColumn(bar, AcGePoint2d(0, 0), 4200); }, true,
         MemberRefusal::kAlreadyInDrawing},
    };
    for (const Case& c : cases) {
        pvhub::RefusalTally tally;
        EXPECT_EQ(!c.make().isNull(), c.made) << c.what;
        EXPECT_EQ(tally.Count(c.why), c.made ? 0 : 1) << c.what;
        tally.Tell();
    }
}

bool WasRefused(const AcDbObjectId& made) { return made.isNull(); }

void TransformMember(const AcDbObjectId& id, const AcGeMatrix3d& by) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->transformBy(by);
    entity->close();
}

void EraseMember(const AcDbObjectId& id) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();
}

// The drawing's members as the creation step finds them after each kind of change:
// a member moved leaves its place and takes the new one, an erased one leaves it, and
// undo gives back what the command changed. Each change comes after the drawing was
// asked about the member, so that it is the change that moves the member's place.
TEST_F(MemberCreationTest, AMemberIsFoundWhereItIsNowAfterAMoveAnEraseOrAnUndo) {
    CInsertPtDlg bar(CString("lxbl"), nullptr);
    const AcGePoint3d a(0, 0, 3300), b(6000, 0, 3300);
    const AcGeVector3d here(0, 0, 0), aside(0, 3000, 0), further(0, 6000, 0), elsewhere(0, 9000, 0);
    auto beam = [&](const AcGeVector3d& at) { return MakeAlong(bar, kMainBeam, 301, AcDbLine(a + at, b + at)); };
    auto has = [&](const AcGeVector3d& at) { return WasRefused(beam(at)); };

    const AcDbObjectId moved = beam(here);
    ASSERT_FALSE(WasRefused(moved));
    ASSERT_TRUE(has(here));
    TransformMember(moved, AcGeMatrix3d::translation(aside));
    EXPECT_TRUE(has(aside)) << "where the member went";
    const AcDbObjectId again = beam(here);
    EXPECT_FALSE(WasRefused(again)) << "where the member was";
    ASSERT_TRUE(has(here));

    EraseMember(again);
    EXPECT_FALSE(has(here)) << "where an erased member was";

    db_->beginCommand("ERASE");
    EraseMember(moved);
    db_->endCommand();
    EXPECT_FALSE(has(further)) << "a placement after the erase";
    ASSERT_EQ(db_->undo(), Acad::eOk);
    EXPECT_TRUE(has(aside)) << "the erase undone";

    db_->beginCommand("MOVE");
    TransformMember(moved, AcGeMatrix3d::translation(elsewhere - aside));
    db_->endCommand();
    EXPECT_TRUE(has(elsewhere)) << "moved again";
    ASSERT_EQ(db_->undo(), Acad::eOk);
    EXPECT_TRUE(has(aside)) << "the move undone";
    EXPECT_FALSE(has(elsewhere)) << "where the undone move took it";

    const AcGeVector3d last(0, 12000, 0);
    db_->beginCommand("BEAM");
    ASSERT_FALSE(has(last));
    db_->endCommand();
    ASSERT_TRUE(has(last));
    ASSERT_EQ(db_->undo(), Acad::eOk);
    EXPECT_FALSE(has(last)) << "the placement undone";
}

// A member's place follows its placement however that turned, mirrored or stretched it:
// a member made on the path it now has is refused, one on its old path is made.
TEST_F(MemberCreationTest, AMemberIsFoundOnThePathATurnAMirrorOrAStretchGaveIt) {
    CInsertPtDlg bar(CString("lxbl"), nullptr);
    AcGeMatrix3d stretch = AcGeMatrix3d::kIdentity;
    stretch(0, 0) = 1.5;
    stretch(1, 1) = 0.75;
    struct Case {
        const char* what;
        AcGeMatrix3d how;
        bool arc;
    };
    const Case cases[] = {
        {"an arc turned", AcGeMatrix3d::rotation(M_PI / 3, AcGeVector3d::kZAxis, AcGePoint3d(500, 700, 0)), true},
        {"an arc mirrored", AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 4000, 0), AcGeVector3d(0.3, 1, 0))), true},
        {"a beam stretched", stretch, false},
    };
    double y = 0;
    for (const Case& c : cases) {
        y += 20000;
        std::unique_ptr<AcDbCurve> path;
        if (c.arc)
            path = std::make_unique<AcDbArc>(AcGePoint3d(3000, y, 3300), 3000, 0.2, 2.5);
        else
            path = std::make_unique<AcDbLine>(AcGePoint3d(100, y, 3300), AcGePoint3d(6100, y + 900, 3300));
        const AcDbObjectId member = MakeAlong(bar, kMainBeam, 301, *path);
        ASSERT_FALSE(WasRefused(member)) << c.what;
        ASSERT_TRUE(WasRefused(MakeAlong(bar, kMainBeam, 301, *path))) << c.what;
        TransformMember(member, c.how);
        std::unique_ptr<AcDbCurve> moved(static_cast<AcDbCurve*>(path->clone()));
        ASSERT_EQ(moved->transformBy(c.how), Acad::eOk) << c.what;
        EXPECT_TRUE(WasRefused(MakeAlong(bar, kMainBeam, 301, *moved))) << c.what << ", on its new path";
        EXPECT_FALSE(WasRefused(MakeAlong(bar, kMainBeam, 301, *path))) << c.what << ", on its old path";
    }
}

// Each drawing answers for its own members: another open drawing, a drawing read from
// a file, and a drawing read anew over what it held.
TEST_F(MemberCreationTest, EachDrawingAnswersForItsOwnMembers) {
    CInsertPtDlg bar(CString("lxbl"), nullptr);
    const AcDbLine here(AcGePoint3d(0, 0, 3300), AcGePoint3d(6000, 0, 3300));
    const AcDbLine there(AcGePoint3d(0, 5000, 3300), AcGePoint3d(6000, 5000, 3300));
    auto place = [&](const AcDbLine& path) { return MakeAlong(bar, kMainBeam, 301, path); };
    // Columns first, so that the beam's handle in the file is not the one it has in the
    // drawing read over below.
    for (double x : {20000.0, 21000.0, 22000.0}) ASSERT_FALSE(WasRefused(MakeColumn(bar, AcGePoint2d(x, 0), 3300)));
    ASSERT_FALSE(WasRefused(place(here)));
    const std::string file = folder_.File("members.dwg");
    ASSERT_EQ(db_->saveAs(file.c_str()), Acad::eOk);

    AcDbDatabase other;
    acdbHostApplicationServices()->setWorkingDatabase(&other);
    EXPECT_FALSE(WasRefused(place(here))) << "another drawing";
    EXPECT_TRUE(WasRefused(place(here))) << "another drawing, placed twice";
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    EXPECT_TRUE(WasRefused(place(here))) << "the first drawing again";

    AcDbDatabase opened(false, true);
    ASSERT_EQ(opened.readDwgFile(file.c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(&opened);
    EXPECT_TRUE(WasRefused(place(here))) << "a drawing read from the file";

    acdbHostApplicationServices()->setWorkingDatabase(&other);
    ASSERT_FALSE(WasRefused(place(there)));
    ASSERT_EQ(other.readDwgFile(file.c_str()), Acad::eOk);
    EXPECT_TRUE(WasRefused(place(here))) << "the file read over another drawing";
    EXPECT_FALSE(WasRefused(place(there))) << "what that drawing held before";
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
}

}  // namespace

namespace {

std::vector<std::string> LastDrawn(const AcDbDatabase& db, const AcDbObjectId& id) {
    const AcGiRecordingWorldDraw* drawing = db.lastDrawing(id);
    return drawing != nullptr ? drawing->primitives() : std::vector<std::string>{};
}

// What the member draws now, drawn anew.
std::vector<std::string> DrawnAnew(const AcDbObjectId& id) {
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    AcGiRecordingWorldDraw recording;
    entity->worldDraw(&recording);
    entity->close();
    return recording.primitives();
}

}  // namespace

// A batch of columns handed to the insertion-point bar, as "zjbz" hands each window's:
// the bar's flush draws them, one mesh a column, and the command's end, with nothing
// changed since, draws them from that mesh instead of meshing them again. A column the
// command moves after the flush is drawn at its end from its moved body, meshed anew.
TEST_F(MemberCreationTest, ANewMemberIsMeshedOnceAndAMovedOneAgainFromItsNewBody) {
    for (const bool moveOne : {false, true}) {
        db_->beginCommand("zjbz");
        CInsertPtDlg bar(CString("zjbz"), nullptr);
        bar.SetDefaultInsPt(8);
        const double x = moveOne ? 50000.0 : 0.0;
        AcDbObjectIdArray columns;
        for (const double y : {0.0, 6000.0, 12000.0}) columns.append(MakeColumn(bar, AcGePoint2d(x, y), 3300));
        const std::uint64_t beforeFlush = acsolid::meshesRun();
        bar.AttachBars(columns);
        EXPECT_EQ(acsolid::meshesRun() - beforeFlush, 3u) << "one mesh a column at the flush";
        const std::vector<std::string> flushed = LastDrawn(*db_, columns[0]);
        ASSERT_FALSE(flushed.empty());
        if (moveOne) TransformMember(columns[0], AcGeMatrix3d::translation(AcGeVector3d(0, 3000, 0)));
        const std::uint64_t beforeEnd = acsolid::meshesRun();
        db_->endCommand();
        EXPECT_EQ(acsolid::meshesRun() - beforeEnd, moveOne ? 1u : 0u) << "meshes at the end, moved " << moveOne;
        EXPECT_EQ(LastDrawn(*db_, columns[0]) != flushed, moveOne);
        for (int i = 0; i < columns.length(); ++i) EXPECT_EQ(LastDrawn(*db_, columns[i]), DrawnAnew(columns[i]));
    }
}
