/*
 * Checks how a placement carries a section onto its path: the insertion offset and angle, the
 * mirror and reverse bits, the frame along the curve and the matrix that joins them. A placement
 * is given a path, insertion info or state bits, then its matrices are tried on chosen points and
 * compared with coordinates worked out by hand. Further tests cover the column, whose path is
 * built from a point and two heights, the filing of an arc path, and a placement that moves its
 * curve but keeps an identity matrix.
 */
#include <cmath>
#include <memory>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "entities_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void expectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// The point is taken by value because transformBy changes the one it is called on.
AcGePoint3d mapped(const AcGeMatrix3d& m, AcGePoint3d p) { return p.transformBy(m); }

TEST(ProfilePlacementTest, FreshPlacementAndInsertionInfo) {
    ObjXBLIPos pos;
    short index = 0;
    double x = 1, y = 1, angle = 1;
    pos.GetInsPtInfo(index, x, y, angle);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(angle, -0.0);
    EXPECT_EQ(pos.GetPosState(), 0);
    AcGeMatrix3d out;
    pos.GetOutMatrix(out);
    EXPECT_EQ(out, AcGeMatrix3d::kIdentity);

    // A fresh placement answers -1, yet -1 cannot be set; a refused call leaves the index as it
    // was.
    for (short bad : {-1, 9}) EXPECT_FALSE(pos.SetInsPtInfo(bad, 1, 1, 1));
    EXPECT_EQ(pos.GetInsPtIndex(), -1);

    // Index 8 (centre) without a section: only the offsets translate.
    ASSERT_TRUE(pos.SetInsPtInfo(8, 3, 4, 0));
    AcGeMatrix3d shift;
    ASSERT_TRUE(pos.GetSecTranslateMatrix(shift));
    expectPoint(mapped(shift, AcGePoint3d::kOrigin), AcGePoint3d(3, 4, 0));
    pos.GetInsPtInfo(index, x, y, angle);
    EXPECT_EQ(index, 8);
    EXPECT_EQ(y, 4.0);
}

TEST(ProfilePlacementTest, RotationIsTheStoredAngle) {
    ObjXBLIPos pos;
    ASSERT_TRUE(pos.SetInsPtInfo(8, 0, 0, -30));  // a user angle of 30, stored negated
    AcGeMatrix3d rotation;
    ASSERT_TRUE(pos.GetRotationMatrix(rotation));
    // A turn of -30 is the same as 330 degrees and takes (1, 0) to about (0.866, -0.5).
    const double turn = 330.0 / 360.0 * 2 * kPi;
    expectPoint(mapped(rotation, AcGePoint3d(1, 0, 0)), AcGePoint3d(std::cos(turn), std::sin(turn), 0));

    // A new angle turns from the unturned section, not from the angle before.
    ASSERT_TRUE(pos.SetInsPtInfo(8, 10, 0, -45));
    EXPECT_EQ(pos.GetPreviousAngle(), -30.0);
    AcGeMatrix3d turned;
    ASSERT_TRUE(pos.GetRotationMatrix(turned));
    // Taken alone, -45 is 315 degrees; added to the earlier -30 it would give 285.
    const double quarter = 315.0 / 360.0 * 2 * kPi;
    expectPoint(mapped(turned, AcGePoint3d(1, 0, 0)), AcGePoint3d(std::cos(quarter), std::sin(quarter), 0));

    ObjXBLIPos still;
    AcGeMatrix3d none = AcGeMatrix3d::kIdentity;
    EXPECT_FALSE(still.GetRotationMatrix(none));
}

TEST(ProfilePlacementTest, ABarGivesBackTheInsertionInfoItWasGiven) {
    PvProfiledBar bar;
    bar.SetObjectPos(new ObjXBLIPos());
    // One bar serves all three angles, so each must replace the one before, the closing 0
    // included.
    for (double angle : {30.0, -45.0, 0.0}) {
        SCOPED_TRACE(angle);
        bar.SetInsPtInfo(3, 10, -20, angle);
        short index = 0;
        double x = 0, y = 0, got = 0;
        ASSERT_EQ(bar.GetInsPtInfo(index, x, y, got), 1);
        EXPECT_EQ(index, 3);
        EXPECT_EQ(x, 10.0);
        EXPECT_EQ(y, -20.0);
        EXPECT_EQ(got, angle);
        // The placement keeps the negated angle.
        EXPECT_EQ(static_cast<const ObjProfilePos*>(bar.GetObjectPos())->GetAngle(), -angle);
    }
}

TEST(ProfilePlacementTest, StateBitsToggleAsAGroup) {
    ObjXBLIPos pos;
    pos.SetProfilePosStatus(kYMirror);
    EXPECT_EQ(pos.GetPosState(), 2);
    // A group counts as set only when all its bits are. From state 2, asking for both mirrors adds
    // the missing bit, 2 + 4 = 6, and does not drop the first; asking once more finds both set and
    // clears them to 0.
    pos.SetProfilePosStatus(kYMirror | kXMirror);
    EXPECT_EQ(pos.GetPosState(), 6);
    pos.SetProfilePosStatus(kYMirror | kXMirror);
    EXPECT_EQ(pos.GetPosState(), 0);

    pos.SetProfilePosStatus(kXMirror | kYMirror);
    AcGeMatrix3d mirror = AcGeMatrix3d::kIdentity;
    ASSERT_TRUE(pos.GetSecMirrorMatrix(mirror));
    expectPoint(mapped(mirror, AcGePoint3d(1, 2, 3)), AcGePoint3d(-1, -2, 3));
}

TEST(ProfilePlacementTest, PathFramePutsTheMemberAxisOnZ) {
    struct Case {
        const char* what;
        AcGePoint3d start, end;
        AcGeVector3d x, y;
    };
    // The x and y columns say where the frame's first two axes must land. With the path's
    // direction they stay right-handed, which is why x flips for the downward column: (-1, 0, 0) ×
    // (0, 1, 0) = (0, 0, -1).
    const Case cases[] = {
        {"beam along x", {0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"column upwards", {5, 5, 0}, {5, 5, 10}, {1, 0, 0}, {0, 1, 0}},
        {"column downwards", {5, 5, 10}, {5, 5, 0}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjXBLIPos pos;
        AcDbLine path(c.start, c.end);
        ASSERT_TRUE(pos.SetCurve(&path));
        AcGeMatrix3d frame;
        pos.GetMatrix(frame);
        expectPoint(mapped(frame, AcGePoint3d::kOrigin), c.start);
        expectPoint(mapped(frame, AcGePoint3d(1, 0, 0)), c.start + c.x);
        expectPoint(mapped(frame, AcGePoint3d(0, 1, 0)), c.start + c.y);
        expectPoint(mapped(frame, AcGePoint3d(0, 0, 10)), c.end);
    }
}

TEST(ProfilePlacementTest, ProfileMatrixShiftsRotatesAndCarriesToTheWorld) {
    ObjXBLIPos pos;
    AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 10));
    pos.SetCurve(&path);
    pos.SetInsPtInfo(8, 2, 0, 90);
    pos.transformBy(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0)));
    AcGeMatrix3d profile;
    pos.GetProfileMatrix(profile);
    // The section point (1, 0) turns by 90 degrees to (0, 1), is shifted by the turned
    // offset (0, 2), then set on the column and moved 100 along x.
    expectPoint(mapped(profile, AcGePoint3d(1, 0, 0)), AcGePoint3d(100, 3, 0));
    std::unique_ptr<AcDbLine> clone(pos.GetCurveClone());
    ASSERT_NE(clone, nullptr);
    // The move must reach the path as well as the matrix: its end goes from (0, 0, 10) to (100, 0,
    // 10).
    expectPoint(clone->endPoint(), AcGePoint3d(100, 0, 10));
    EXPECT_EQ(pos.GetCurve()->isA(), AcDbLine::desc());
}

TEST(ProfilePlacementTest, ReversingTwiceGivesTheLineBack) {
    ObjXBLIPos pos;
    AcDbLine path(AcGePoint3d(1, 2, 3), AcGePoint3d(7, 2, 3));
    pos.SetCurve(&path);
    pos.SetProfilePosStatus(kReversed);
    // The curve stays with the placement and is read again through this pointer after the second
    // reversal, so reversing must change the line in place and not put a new one in its stead.
    const auto* line = static_cast<const AcDbLine*>(pos.GetCurve());
    expectPoint(line->startPoint(), AcGePoint3d(7, 2, 3));
    pos.SetProfilePosStatus(kReversed);
    expectPoint(line->startPoint(), AcGePoint3d(1, 2, 3));
    expectPoint(line->endPoint(), AcGePoint3d(7, 2, 3));
    EXPECT_FALSE(ObjProfilePos::SwapEnds(nullptr));
}

TEST(ColumnPlacementTest, UpdateBuildsTheVerticalPathBetweenTheHeights) {
    ObjDJBZPos column;
    column.SetPoint(AcGePoint2d(3, 4));
    column.SetBottom(-2);
    column.SetTop(9);
    ASSERT_TRUE(column.Update());
    std::unique_ptr<AcDbLine> line(column.GetCurveClone());
    expectPoint(line->startPoint(), AcGePoint3d(3, 4, -2));
    expectPoint(line->endPoint(), AcGePoint3d(3, 4, 9));

    column.SetProfilePosStatus(kReversed);  // rebuilds top to bottom
    line.reset(column.GetCurveClone());
    expectPoint(line->startPoint(), AcGePoint3d(3, 4, 9));
    // Reversal turns the path's direction only; bottom and top keep their meaning and are not
    // swapped.
    double bottom = 0, top = 0;
    column.GetBottom(bottom);
    column.GetTop(top);
    EXPECT_DOUBLE_EQ(bottom, -2);
    EXPECT_DOUBLE_EQ(top, 9);

    // Moving the column moves its heights with it.
    column.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 5)));
    column.GetTop(top);
    EXPECT_DOUBLE_EQ(top, 14);
}

TEST(ColumnPlacementTest, HeightsFromAttributesOverrideTheStoredOnes) {
    PvSteelData entity;
    entity.SetAttName("钢结构\\柱\\钢柱\\NO_SUCH_ITEM");
    entity.SetAlongAtt(true);
    auto* column = new ObjDJBZPos();
    column->SetPoint(AcGePoint2d(1, 1));
    // Both stored heights differ from 0, so a path lying at 0 shows that they were not used.
    column->SetBottom(5);
    column->SetTop(50);
    // The test goes on reading through the column pointer after handing it over, so the entity
    // must keep this very object.
    entity.SetObjectPos(column);
    ASSERT_TRUE(entity.Update());
    // Missing attribute levels read as 0.
    std::unique_ptr<AcDbLine> line(column->GetCurveClone());
    expectPoint(line->startPoint(), AcGePoint3d(1, 1, 0));
    expectPoint(line->endPoint(), AcGePoint3d(1, 1, 0));
}

TEST(PathPlacementTest, ArcPathFilesItsTypeAndReadsBackAnArc) {
    ObjXBGJPos pos;
    AcDbArc arc(AcGePoint3d(0, 0, 0), 10, 0, kPi / 2);
    ASSERT_TRUE(pos.SetCurve(&arc));
    EXPECT_EQ(pos.GetObjPosKind(), kXBGJPos);
    AcDbMemoryFiler filer;
    pos.dwgOutFields(&filer);
    // The curve's type is the second item filed, 1 for an arc, so a reader can tell which curve to
    // make.
    EXPECT_EQ(filer.recordedSequence()[1], "UInt8 1");
    filer.rewind();
    ObjXBGJPos read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    ASSERT_EQ(read.GetCurve()->isA(), AcDbArc::desc());
    EXPECT_DOUBLE_EQ(static_cast<const AcDbArc*>(read.GetCurve())->radius(), 10);
    EXPECT_EQ(RecordedOf(read), RecordedOf(pos));
}

TEST(BarePlacementTest, TransformsItsCurve) {
    ObjZDZCPos pos;
    // Moving a placement without a curve succeeds and is not remembered: the line set next ends up
    // shifted by 5 in y and not by 1 in x.
    EXPECT_EQ(pos.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eOk);
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    ASSERT_TRUE(pos.SetCurve(&line));
    pos.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0)));
    expectPoint(static_cast<const AcDbLine*>(pos.GetCurve())->startPoint(), AcGePoint3d(0, 5, 0));
    AcGeMatrix3d untouched = AcGeMatrix3d::kIdentity;
    // This placement answers true with the identity even though its line now starts at (0, 5, 0).
    EXPECT_TRUE(pos.GetMatrix(untouched));
    EXPECT_EQ(untouched, AcGeMatrix3d::kIdentity);
}

TEST(ObjectPosTest, TranslateMatrixMovesTheBasePoint) {
    ObjXBLIPos pos;
    AcGeMatrix3d m = AcGeMatrix3d::kIdentity;
    // A base point only 1e-8 from the origin counts as no move, so the call answers false.
    EXPECT_FALSE(pos.GetTranslateMatrix(AcGePoint3d(0, 0, 1e-8), m));
    ASSERT_TRUE(pos.GetTranslateMatrix(AcGePoint3d(1, 2, 3), m));
    expectPoint(mapped(m, AcGePoint3d::kOrigin), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(pos.GetBasePoint(), AcGePoint3d(1, 2, 3));
}

}  // namespace
