/*
 * Exercises PvSteelData, mostly on bare entities built on the stack with no body behind them, to
 * pin what it answers from its own stored state: name, index path, style bits, cuts, placement and
 * colour. Compile-time checks come first and fix which argument types the solid mode calls accept.
 * The run-time tests then set a value, read it back and change it again, so the order of
 * statements within a test matters. Where output goes to the command line transcript or the usage
 * tally, the test empties that shared recorder first. The last test alone needs an entity in the
 * database, because it erases and unerases it.
 */
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "PvEntities/BodyBatch.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SolidBody.h"
#include "PvEntities/SteelData.h"
#include "acdb/gi_recording_draw.h"
#include "acdb/material.h"
#include "acdb/open_object.h"
#include "UsageTally/UsageTally.h"
#include "acrx/acut.h"
#include "entities_fixture.h"

namespace {

using SteelDataTest = EntitiesFixture;

// A solid mode is a type through the entities: their entry points take a mode, and a bare
// number names none (a filed number becomes a mode where the record is read).
using Mode = SolidFactory::Mode;
static_assert(std::is_invocable_v<decltype(&PvSteelData::SetSolidMode), PvSteelData&, Mode>);
// An int does not convert implicitly to an enumeration, so the call is ill-formed. The accepted
// call above shows that it is the argument type which is refused.
static_assert(!std::is_invocable_v<decltype(&PvSteelData::SetSolidMode), PvSteelData&, int>);
// Optional because an entity may have no body to ask; the body's own getter, checked below,
// returns a plain mode.
static_assert(std::is_same_v<decltype(std::declval<PvSteelData&>().GetSolidMode()), std::optional<Mode>>);
static_assert(!std::is_invocable_v<decltype(&PvBody::SetSolidModeValue), PvBody&, int>);
static_assert(std::is_same_v<decltype(std::declval<PvBody&>().GetSolidMode()), Mode>);
static_assert(std::is_invocable_v<decltype(&PvSteelData::GetSolid), const PvSteelData&, const Mode*>);
static_assert(!std::is_invocable_v<decltype(&PvSteelData::GetSolid), const PvSteelData&, const int*>);
static_assert(!std::is_invocable_v<decltype(&PvSolidBody::BuildSolid), const PvSolidBody&, int, AcDb3dSolid*&>);
static_assert(!std::is_invocable_v<decltype(&PvSolidBody::NeedsBuild), const PvSolidBody&, int>);
static_assert(std::is_invocable_v<decltype(&PvProfiledBar::CalLength), const PvProfiledBar&, double&, Mode>);
// Differs from the line above only in the last argument, so a change to CalLength's other
// parameters breaks that line instead of passing unnoticed here.
static_assert(!std::is_invocable_v<decltype(&PvProfiledBar::CalLength), const PvProfiledBar&, double&, int>);
// BuildBodies' mode: a mode, or none for each body's own.
static_assert(!std::is_constructible_v<std::optional<Mode>, int>);

TEST_F(SteelDataTest, NamePositionFallsBackOnThePolyline) {
    PvSteelData entity;
    AcGePoint3d point(9, 9, 9);
    entity.pntNamePos(point);
    // The odd start value 9 shows that the point is left alone, not reset to the origin.
    EXPECT_EQ(point, AcGePoint3d(9, 9, 9));  // no vertex: unchanged
    entity.addVertexAt(0, AcGePoint2d(2, 4));
    entity.pntNamePos(point);
    EXPECT_EQ(point, AcGePoint3d(2, 4, 0));
    entity.addVertexAt(1, AcGePoint2d(6, 8));
    entity.pntNamePos(point);
    // Halfway between the two vertices: (2+6)/2 = 4 and (4+8)/2 = 6.
    EXPECT_EQ(point, AcGePoint3d(4, 6, 0));
    entity.setPntNamePos(AcGePoint3d(1, 1, 1));
    entity.pntNamePos(point);
    // A position set explicitly wins over the polyline, though both vertices are still there; the
    // style bit records that it was set.
    EXPECT_EQ(point, AcGePoint3d(1, 1, 1));
    EXPECT_EQ(entity.GetStyle() & PvSteelData::kNamePosSet, PvSteelData::kNamePosSet);
}

TEST_F(SteelDataTest, AttributesStyleLockAndCuts) {
    PvSteelData entity;
    // The cast gives the null a type, selecting the form that takes a const char*; a null there
    // answers false.
    EXPECT_FALSE(entity.GetAttName(static_cast<const char*>(nullptr)));
    entity.SetAttName("钢结构\\柱\\钢柱\\GZ1");
    EXPECT_EQ(entity.GetAttName(), "钢结构\\柱\\钢柱\\GZ1");
    entity.SetAttName(nullptr);
    EXPECT_EQ(entity.GetAttName(), "");

    entity.SetIsTransparent(true);
    entity.SetIsFrame(true);
    // Compares the whole style, so the second setter must keep the first one's bit and a new
    // entity must start with no others.
    EXPECT_EQ(entity.GetStyle(), PvSteelData::kTransparent | PvSteelData::kFrame);
    entity.SetIsLocked(true);
    EXPECT_TRUE(entity.IsLocked());
    entity.SetAlongAtt(true);
    EXPECT_TRUE(entity.IsAlongAtt());

    AcArray<AcGePlane> planes;
    planes.append(AcGePlane(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis));
    entity.AddCut(planes);
    // The array still holds the first plane, so the second cut gets two planes while the first cut
    // stays as it was added.
    planes.append(AcGePlane(AcGePoint3d(0, 0, 2), AcGeVector3d::kXAxis));
    entity.AddCut(planes);
    ASSERT_EQ(entity.GetCutNum(), 2);
    CGeCut* cut = nullptr;
    ASSERT_TRUE(entity.GetCut(1, cut));
    EXPECT_EQ(cut->GetPlaneNum(), 2);
    EXPECT_TRUE(entity.RemoveCut(0));
    // With cut 0 gone, the one cut left has index 0, so index 1 is out of range.
    EXPECT_FALSE(entity.RemoveCut(1));
    EXPECT_EQ(entity.GetCutNum(), 1);

    // A body-less entity answers as the geometry of nothing.
    EXPECT_EQ(entity.GetSolidMode(), std::nullopt);
    // Without a body there is nowhere to keep a mode: the call is harmless and the mode still
    // reads as none.
    entity.SetSolidMode(SolidFactory::kFacetBody);
    EXPECT_EQ(entity.GetSolidMode(), std::nullopt);
    AcDbExtents box;
    EXPECT_EQ(entity.getGeomExtents(box), Acad::eInvalidInput);
    double low = 5, high = 5;
    EXPECT_FALSE(entity.GetHeightExtent(low, high));
    // Starting from 5, a zero shows that the call writes its output even when it returns false.
    EXPECT_EQ(low, 0.0);
}

// Entities of one item share one copy of its name and index path: each still keeps what
// it was given when another is renamed, re-indexed or destroyed, or given a text that
// lives only for the call.
TEST_F(SteelDataTest, EntitiesOfOneItemKeepTheirTextsApart) {
    const char* const name = "钢结构\\柱\\钢柱\\GZ1";
    auto first = std::make_unique<PvSteelData>();
    PvSteelData second, third;
    for (PvSteelData* entity : {first.get(), &second, &third}) {
        std::string passing(name);
        entity->SetAttName(passing.c_str());
        // Overwrites the buffer at its old length before it is freed, so an entity that had kept
        // the pointer would read back x's.
        passing.assign(passing.size(), 'x');
    }
    first->SetAttIndex("0\\1\\2");
    second.SetAttIndex("0\\1\\2");
    second.SetAttName("钢结构\\柱\\钢柱\\GZ2");
    second.SetAttIndex("0\\1\\3");
    // Destroys one holder of the shared texts; third was given the same name and must still read
    // it below.
    first.reset();
    EXPECT_EQ(second.GetAttName(), "钢结构\\柱\\钢柱\\GZ2");
    EXPECT_EQ(second.GetAttIndex(), "0\\1\\3");
    EXPECT_EQ(third.GetAttName(), name);
    third.SetAttName(nullptr);
    EXPECT_EQ(third.GetAttName(), "");
    EXPECT_FALSE(third.GetAttName(static_cast<const char*>(nullptr)));
}

TEST_F(SteelDataTest, SolidModeChangesLeaveNoChangeForNodes) {
    BodiedBar bar;
    bar.SetSolidMode(SolidFactory::kHostSolid);
    EXPECT_EQ(bar.GetSolidMode(), SolidFactory::kHostSolid);
    EXPECT_EQ(bar.GetBody()->GetPendingFlag(), 0u);
    bar.SetSolidMode(SolidFactory::kLightBody);
    EXPECT_EQ(bar.GetSolidMode(), SolidFactory::kLightBody);
    // Equality, not a mask: changing the mode may mark the solid as changed and nothing else,
    // which is why no node is affected.
    EXPECT_EQ(bar.GetBody()->GetPendingFlag(), static_cast<unsigned>(PvBody::kSolidChanged));
    EXPECT_FALSE(bar.IsLastChangeAffectNode());
}

TEST_F(SteelDataTest, PlacementIsOwnedAndAttached) {
    PvSteelData entity;
    auto* first = new ObjXBLIPos();
    entity.SetObjectPos(first);
    EXPECT_EQ(first->GetSteelData(), &entity);
    // A null is ignored and does not detach the placement; Destroy, below, is what clears it.
    entity.SetObjectPos(nullptr);
    EXPECT_EQ(entity.GetObjectPos(), first);
    // The entity owns its placement, so first must not be used once another has replaced it.
    entity.SetObjectPos(new ObjDJBZPos());
    EXPECT_EQ(entity.GetObjectPos()->GetObjPosKind(), kDJBZPos);
    entity.Destroy();
    EXPECT_EQ(entity.GetObjectPos(), nullptr);
}

TEST_F(SteelDataTest, ModeColourHalvesAndNamesTheMaterial) {
    struct Case {
        bool halveA, halveB;
        int red;
    };
    // Colour 1 is red, 255. Exactly one halving flag gives 255/2 = 127; both together cancel out
    // and leave 255, as does neither.
    for (const Case& c :
         {Case{true, false, 127}, Case{false, true, 127}, Case{true, true, 255}, Case{false, false, 255}}) {
        SCOPED_TRACE(c.halveA * 2 + c.halveB);
        AcGiRecordingWorldDraw draw;
        PvSteelData::SetModeColor(1, &draw, c.halveA, true, "0", c.halveB);
        EXPECT_EQ(draw.subEntityTraits().trueColor().red(), c.red);
        EXPECT_EQ(draw.subEntityTraits().trueColor().green(), 0);
        AcDbMaterial* material = nullptr;
        ASSERT_EQ(acdbOpenObject(material, draw.subEntityTraits().materialId(), AcDb::kForRead), Acad::eOk);
        // The material's name is built from the colour's components run together: 127, 0, 0 gives
        // Mat12700.
        EXPECT_STREQ(material->name(), c.red == 127 ? "Mat12700" : "Mat25500");
        material->close();
    }
    // By layer: the layer's colour (layer "0" is white).
    AcGiRecordingWorldDraw byLayer;
    // Index 256 means by layer, so the colour has to be looked up from the layer name passed in.
    PvSteelData::SetModeColor(256, &byLayer, false, false, "0", false);
    EXPECT_EQ(byLayer.subEntityTraits().trueColor().red(), 255);
    EXPECT_EQ(byLayer.subEntityTraits().trueColor().blue(), 255);
    EXPECT_TRUE(byLayer.subEntityTraits().materialId().isNull());
}

TEST_F(SteelDataTest, ListsNameAndKind) {
    PvSteelData entity;
    entity.SetAttName("A\\B");
    entity.SetKind(Object::kSteelColumn);
    AcCommandLineTranscript::instance().clear();
    entity.list();
    EXPECT_EQ(AcCommandLineTranscript::instance().take(), "\n构件名称：A\\B\n构件类型：300");
}

TEST_F(SteelDataTest, MissingProjectOptionsReadAsOff) {
    EXPECT_FALSE(PvSteelData::IsShowAttName());
    EXPECT_FALSE(PvSteelData::IsOsnapNode());
    EXPECT_EQ(PvSteelData::GetTextHeight(), 0);
}

// An entity without a solid whose base points are given.
class PointsEntity : public PvSteelData {
public:
    explicit PointsEntity(std::vector<AcGePoint3d> points) : points_(std::move(points)) {}

protected:
    // Supplies the points IsPlaneNearby falls back on when there is no solid to measure.
    void GetBasePoints(AcGePoint3dArray& points) const override {
        for (const AcGePoint3d& p : points_) points.append(p);
    }

private:
    std::vector<AcGePoint3d> points_;
};

TEST_F(SteelDataTest, PlaneNearbyFromBasePointsWithoutASolid) {
    AcArray<PlaneStrip> strips;
    // The strip covers z from 90 to 110. The point at 95 lies inside it; 0 and 300 lie on either
    // side, so the entity crosses it; 0 and 50 both stay below. With no points nothing rules the
    // strip out, so the answer is true.
    strips.append(PlaneStrip{AcGePlane(AcGePoint3d(0, 0, 100), AcGeVector3d::kZAxis), -10, 10});
    struct Case {
        const char* what;
        std::vector<AcGePoint3d> points;
        bool near;
    };
    const Case cases[] = {
        {"no points at all", {}, true},
        {"a point in the strip", {{0, 0, 95}, {0, 0, 0}}, true},
        {"across the strip", {{0, 0, 0}, {0, 0, 300}}, true},
        {"all below", {{0, 0, 0}, {0, 0, 50}}, false},
    };
    // Clears calls counted earlier, so the 4 expected below are one for each case, the empty one
    // included.
    UsageTally::Reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PointsEntity(c.points).IsPlaneNearby(strips), c.near);
    }
    EXPECT_EQ(UsageTally::Snapshot().at("5.1\t判断与平面位置\tPvSteelData::IsPlaneNearby").calls, 4);
}

}  // namespace

namespace {

// An erase that is taken back without the undo record (a program's unerase) finds the
// entity's name and placement where they were.
TEST_F(SteelDataTest, AnUneraseGivesTheEntityBackAsItWas) {
    auto* entity = new PvSteelData();
    entity->SetAttName("钢结构\\梁\\钢梁\\GL1");
    entity->SetObjectPos(new ObjXBLIPos());
    // From here the database holds the entity, so it is reached through its id and not through the
    // raw pointer.
    const AcDbObjectId id = append(entity);
    for (const bool erasing : {true, false}) {
        PvSteelData* open = nullptr;
        // The last argument allows opening an erased object; without it the second pass could not
        // open the entity to unerase it.
        ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite, true), Acad::eOk);
        ASSERT_EQ(open->erase(erasing), Acad::eOk);
        open->close();
    }
    PvSteelData* back = nullptr;
    // Opened without that permission, so success also shows that the entity is no longer erased.
    ASSERT_EQ(acdbOpenObject(back, id, AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(back->GetAttName(), "钢结构\\梁\\钢梁\\GL1");
    ASSERT_NE(back->GetObjectPos(), nullptr);
    EXPECT_EQ(back->GetObjectPos()->GetObjPosKind(), kXBLIPos);
    back->close();
}

}  // namespace
