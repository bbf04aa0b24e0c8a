/*
 * Checks that each solid mode yields its own class and that shape, class and area survive filing,
 * cloning, saving and undo. NewSolid makes a solid of a given mode, and ModeOf maps it back from
 * its runtime class, so a round trip that changed the class would show. The drilled box is the
 * common test shape, compared by its exact area. The current mode and the boolean precision are
 * static state of SolidFactory, so tests that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <type_traits>

#include "PvSolids/SolidFactory.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/memory_filer.h"
#include "acdb/open_object.h"
#include "acrx/rx_class.h"
#include "temp_dir.h"

namespace {

// A mode is a type: a bare number names none (numbers read from files go through
// ModeOfNumber).
static_assert(!std::is_invocable_v<decltype(&SolidFactory::NewSolid), int>);
static_assert(!std::is_invocable_v<decltype(&SolidFactory::SetMode), int>);

// The mode of a solid as bodies classify it.
SolidFactory::Mode ModeOf(const AcDb3dSolid* solid) {
    // isKindOf also accepts derived classes. The host solid is the fallback rather than a third
    // test, because anything passed in is at least an AcDb3dSolid.
    if (solid->isKindOf(PV3dBody::desc())) return SolidFactory::kLightBody;
    if (solid->isKindOf(AsdkBody::desc())) return SolidFactory::kFacetBody;
    return SolidFactory::kHostSolid;
}

// A drilled box of the mode: 10 x 20 x 30 less a bore of radius 2 along Z.
std::unique_ptr<AcDb3dSolid> DrilledBox(SolidFactory::Mode mode) {
    std::unique_ptr<AcDb3dSolid> solid(SolidFactory::NewSolid(mode));
    EXPECT_EQ(solid->createBox(10, 20, 30), Acad::eOk);
    std::unique_ptr<AcDb3dSolid> drill(SolidFactory::NewSolid(mode));
    // Equal radii make the frustum a cylinder. Both shapes are centred on the origin, so a height
    // of 40 passes 5 beyond each end of the 30 high box and the bore goes right through.
    EXPECT_EQ(drill->createFrustum(40, 2, 2, 2), Acad::eOk);
    EXPECT_EQ(solid->booleanOper(AcDb::kBoolSubtract, drill.get()), Acad::eOk);
    return solid;
}

double AreaOf(const AcDb3dSolid& solid) {
    // No solid has an area of -1, so a call that sets nothing also fails the caller's comparison.
    double area = -1.0;
    EXPECT_EQ(solid.getArea(area), Acad::eOk);
    return area;
}

// The box has 2 * (200 + 300 + 600) = 2200. The bore removes two discs of 4 pi each and adds a
// wall of 2 pi * 2 * 30 = 120 pi, about 2551.86 in all.
const double kDrilledArea = 2200.0 - 8 * std::numbers::pi + 120 * std::numbers::pi;

class SolidModesTest : public ::testing::Test {
protected:
    void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(db_.get()); }
    // Runs before db_ is destroyed, so the host services are not left pointing at a deleted
    // database.
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // On success the database owns the entity, which is why callers pass a released pointer.
    // Appending leaves the entity open, so both it and the model space are closed here; otherwise
    // later opens by id would be refused.
    AcDbObjectId append(AcDbEntity* entity) {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db_->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        space->close();
        entity->close();
        return id;
    }

    std::unique_ptr<AcDbDatabase> db_ = std::make_unique<AcDbDatabase>();
};

}  // namespace

TEST(SolidFactory, ModesAreTheClassRecords) {
    struct Case {
        SolidFactory::Mode mode;
        AcRxClass* cls;
    };
    for (const Case& c :
         {Case{SolidFactory::kHostSolid, AcDb3dSolid::desc()}, Case{SolidFactory::kFacetBody, AsdkBody::desc()},
          Case{SolidFactory::kLightBody, PV3dBody::desc()}}) {
        std::unique_ptr<AcDb3dSolid> solid(SolidFactory::NewSolid(c.mode));
        ASSERT_NE(solid, nullptr) << c.mode;
        EXPECT_EQ(solid->isA(), c.cls);
        EXPECT_EQ(ModeOf(solid.get()), c.mode);
        // This asks about the geometry, not the pointer: a new solid has no body until something
        // like createBox gives it one.
        EXPECT_TRUE(solid->isNull());
        EXPECT_FALSE(solid->isDatabaseResident());
    }

    // A number read from a file names a mode, 0 to 2, or none.
    SolidFactory::Mode mode = SolidFactory::kFacetBody;
    // These are the nearest numbers outside the range. The variable already holds the facet mode,
    // so a refused number can be seen to leave it alone.
    for (const int number : {-1, 3}) {
        EXPECT_FALSE(SolidFactory::ModeOfNumber(number, mode));
        EXPECT_EQ(mode, SolidFactory::kFacetBody);
    }
    for (int number = 0; number < 3; ++number) {
        ASSERT_TRUE(SolidFactory::ModeOfNumber(number, mode));
        // Ties the position in kAllModes to the number stored in files; reordering the modes would
        // make existing numbers mean other classes.
        EXPECT_EQ(mode, SolidFactory::kAllModes[number]);
    }

    EXPECT_EQ(SolidFactory::GetMode(), SolidFactory::kHostSolid);
    SolidFactory::SetMode(SolidFactory::kLightBody);
    std::unique_ptr<AcDb3dSolid> current(SolidFactory::CreateSolid());
    EXPECT_EQ(current->isA(), PV3dBody::desc());
    // Left on the light mode, the check of the starting mode above would fail when the tests are
    // repeated in one process.
    SolidFactory::SetMode(SolidFactory::kHostSolid);

    for (AcRxClass* region : {AsdkRegion::desc(), PVRegion::desc()}) {
        ASSERT_NE(region, nullptr);
        // create hands over a new object that the caller must delete.
        std::unique_ptr<AcRxObject> made(region->create());
        EXPECT_TRUE(made->isKindOf(AcDbRegion::desc()));
        EXPECT_FALSE(made->isKindOf(AcDb3dSolid::desc()));
    }
}

TEST(SolidFactory, EachModeFilesRoundTripThroughEveryFilerKind) {
    for (const SolidFactory::Mode mode : SolidFactory::kAllModes) {
        const auto solid = DrilledBox(mode);
        for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kCopyFiler, AcDb::kUndoFiler}) {
            AcDbMemoryFiler filer(type);
            ASSERT_EQ(solid->dwgOutFields(&filer), Acad::eOk);
            filer.rewind();
            // The fields are read into an object that already has the right class, so the class is
            // taken from the source solid at run time.
            std::unique_ptr<AcDb3dSolid> read(AcDb3dSolid::cast(solid->isA()->create()));
            ASSERT_EQ(read->dwgInFields(&filer), Acad::eOk) << mode << " " << type;
            // Reading must use up exactly what was written; a field left over or missing would
            // shift whatever follows it in a real file.
            EXPECT_TRUE(filer.atEnd());
            EXPECT_EQ(ModeOf(read.get()), mode);
            EXPECT_NEAR(AreaOf(*read), kDrilledArea, 1e-9) << mode << " " << type;
        }
        std::unique_ptr<AcDb3dSolid> copy(AcDb3dSolid::cast(solid->clone()));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(ModeOf(copy.get()), mode);
        EXPECT_NEAR(AreaOf(*copy), kDrilledArea, 1e-9);
    }
    // A region kind files like any region.
    PVRegion region;
    std::unique_ptr<AcDbRegion> clone(AcDbRegion::cast(region.clone()));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->isA(), PVRegion::desc());
}

TEST_F(SolidModesTest, SolidsOfEachModeKeepTheirAreaThroughADrawing) {
    AcDbObjectId ids[3];
    for (const SolidFactory::Mode mode : SolidFactory::kAllModes) {
        auto solid = DrilledBox(mode);
        // The colours become 1, 2 and 3, so solids that changed places in the file would be
        // noticed.
        solid->setColorIndex(static_cast<Adesk::UInt16>(mode + 1));
        ids[mode] = append(solid.release());
    }
    pv::test::TempDir dir;
    const std::string path = dir.File("main.dwg");
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
    AcDbHandle handles[3];
    // Object ids hold only within the loaded database, while handles are saved with the drawing
    // and find the same solids after reopening.
    for (const SolidFactory::Mode mode : SolidFactory::kAllModes) handles[mode] = ids[mode].handle();

    // False skips the default drawing contents, as readDwgFile needs a database that is still
    // empty.
    AcDbDatabase reopened(false);
    ASSERT_EQ(reopened.readDwgFile(path.c_str()), Acad::eOk);
    for (const SolidFactory::Mode mode : SolidFactory::kAllModes) {
        AcDbObjectId id;
        ASSERT_EQ(reopened.getAcDbObjectId(id, false, handles[mode]), Acad::eOk);
        AcDb3dSolid* solid = nullptr;
        ASSERT_EQ(acdbOpenObject(solid, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(ModeOf(solid), mode);
        EXPECT_EQ(solid->colorIndex(), mode + 1);
        EXPECT_NEAR(AreaOf(*solid), kDrilledArea, 1e-9);
        solid->close();
    }
}

TEST_F(SolidModesTest, UndoBringsBackTheShapeBeforeTheCommand) {
    const AcDbObjectId id = append(DrilledBox(SolidFactory::kLightBody).release());
    db_->beginCommand("SLICE");
    AcDb3dSolid* solid = nullptr;
    ASSERT_EQ(acdbOpenObject(solid, id, AcDb::kForWrite), Acad::eOk);
    AcDb3dSolid* negative = nullptr;
    // False asks for no second half, so negative stays null and there is nothing to delete.
    // Cutting at z = 0 leaves a 10 x 20 x 15 piece with an area of 1300 + 52 pi, about 1463.4.
    ASSERT_EQ(solid->getSlice(AcGePlane({0, 0, 0}, AcGeVector3d::kZAxis), false, negative), Acad::eOk);
    EXPECT_LT(AreaOf(*solid), kDrilledArea);
    // The solid is closed before the command ends and opened afresh after the undo, so the area
    // below is that of the restored object.
    solid->close();
    db_->endCommand();
    ASSERT_EQ(db_->undo(), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(solid, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(ModeOf(solid), 2);
    EXPECT_NEAR(AreaOf(*solid), kDrilledArea, 1e-9);
    solid->close();
}

namespace {

// Two unit-10 cubes side by side along X, the second's near face a gap away from the
// first's far face, united; the vertex count of the union tells whether the booleans
// took the two faces as one.
int VerticesOfUnionAcrossGap(double gap) {
    std::unique_ptr<AcDb3dSolid> first(SolidFactory::NewSolid(SolidFactory::kHostSolid));
    std::unique_ptr<AcDb3dSolid> second(SolidFactory::NewSolid(SolidFactory::kHostSolid));
    EXPECT_EQ(first->createBox(10, 10, 10), Acad::eOk);
    EXPECT_EQ(second->createBox(10, 10, 10), Acad::eOk);
    // The cubes are centred on the origin, so the first ends at x = 5 and the moved one begins at
    // 5 + gap.
    EXPECT_EQ(second->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10 + gap, 0, 0))), Acad::eOk);
    EXPECT_EQ(first->booleanOper(AcDb::kBoolUnite, second.get()), Acad::eOk);
    AcGePoint3dArray vertices;
    EXPECT_EQ(first->getVertices(vertices), Acad::eOk);
    // Separate cubes give 8 + 8 = 16 vertices; when the facing sides join, four pairs of corners
    // merge and 12 remain.
    return vertices.length();
}

TEST(SolidFactoryPrecision, SteersWhichNearFacesTheBooleansJoin) {
    struct Case {
        double precision;
        double gap;
        int vertices;
    };
    // The gap stays the same and only the precision moves around it. The last case follows the
    // coarse one, so it also shows that a finer precision takes effect again.
    const Case cases[] = {
        {0.0, 5e-5, 16},  // the kernel's own tolerance keeps the cubes apart
        {1e-4, 5e-5, 12},  // within the precision: the faces meet, their corners merge
        {1e-6, 5e-5, 16},  // beyond it again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.precision);
        ASSERT_TRUE(SolidFactory::ChangeAcisPricese(c.precision));
        EXPECT_DOUBLE_EQ(SolidFactory::GetAcisPricese(), c.precision);
        EXPECT_EQ(VerticesOfUnionAcrossGap(c.gap), c.vertices);
    }
    EXPECT_FALSE(SolidFactory::ChangeAcisPricese(-1e-5));
    // The refused negative value leaves the precision of the last case in force.
    EXPECT_DOUBLE_EQ(SolidFactory::GetAcisPricese(), 1e-6);
    // Later booleans in this process would otherwise run with 1e-6 instead of the kernel's own
    // tolerance.
    ASSERT_TRUE(SolidFactory::ChangeAcisPricese(0.0));
}

}  // namespace
