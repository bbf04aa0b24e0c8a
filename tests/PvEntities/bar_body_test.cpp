#include <cmath>

#include "PvEntities/BarBody.h"
#include "PvEntities/SolidGlobal.h"
#include "PvSolids/SolidFactory.h"
#include "acdb/dwg_filer.h"
#include "bar_fixture.h"

namespace {

using BarBodyTest = BarFixture;

constexpr double kCutBarLength = 6000;

AcArray<AcGePlane> Planes(std::initializer_list<AcGePlane> planes) {
    AcArray<AcGePlane> list;
    for (const AcGePlane& plane : planes) list.append(plane);
    return list;
}

// A square hole of side 40 through the web, centred at x along the bar.
AcArray<AcGePlane> WebHole(double x) {
    return Planes({AcGePlane(AcGePoint3d(x - 20, 0, 0), AcGeVector3d(-1, 0, 0)),
                   AcGePlane(AcGePoint3d(x + 20, 0, 0), AcGeVector3d(1, 0, 0)),
                   AcGePlane(AcGePoint3d(0, 0, -20), AcGeVector3d(0, 0, -1)),
                   AcGePlane(AcGePoint3d(0, 0, 20), AcGeVector3d(0, 0, 1))});
}

TEST_F(BarBodyTest, CutAndDrilledMemberHasTheExactSurfaceArea) {
    // The bar runs along X; its web stands in the XZ plane, its flanges span Y.
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kCutBarLength, 0, 0));
    ASSERT_NE(dynamic_cast<PvUniformBarBody*>(bar->GetBody()), nullptr);
    const double angle = std::atan(1.0) * 4 / 6;  // 30 degrees across the flanges
    bar->AddCut(Planes({AcGePlane(AcGePoint3d(kCutBarLength, 0, 0), AcGeVector3d(-1, std::tan(angle), 0))}));
    for (double x : {1000.0, 2000.0, 3000.0, 4000.0}) bar->AddCut(WebHole(x));

    std::unique_ptr<AcDb3dSolid> solid(bar->GetSolid(nullptr));
    ASSERT_NE(solid, nullptr);
    // The section is symmetric across the flanges, so the sides keep their straight
    // length on average; the oblique end face is the section over cos 30.
    const double hole = -2 * 40 * 40 + 4 * 40 * kTw;
    const double expected = Perimeter() * kCutBarLength + SectionArea() * (1 + 1 / std::cos(angle)) + 4 * hole;
    EXPECT_NEAR(AreaOf(solid.get()), expected, 1e-6 * expected);

    // The far end lies on the oblique plane: the bar reaches 100 tan 30 past 6000.
    AcDbExtents box;
    ASSERT_EQ(bar->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.maxPoint().x, kCutBarLength + 100 * std::tan(angle), 1e-6);
    EXPECT_NEAR(box.minPoint().x, 0, 1e-6);
    double length = 0;
    EXPECT_TRUE(bar->CalLength(length, *bar->GetSolidMode()));
    EXPECT_NEAR(length, kCutBarLength + 100 * std::tan(angle), 1e-6);
}

TEST_F(BarBodyTest, CoatingSkinAndProfileAreaFollowTheOutline) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, kCutBarLength));
    double area = 0;
    ASSERT_TRUE(bar->GetProfileArea(area, false));
    EXPECT_NEAR(area, Perimeter() * kCutBarLength, 1e-3 * Perimeter() * kCutBarLength);

    // A skin 0.02 thick at the faces grown by 5: both its sides run the grown perimeter.
    std::unique_ptr<AcDb3dSolid> skin(bar->GetOffsetSolid(5, *bar->GetSolidMode(), nullptr));
    ASSERT_NE(skin, nullptr);
    const double grown = Perimeter() + 8 * 5;
    EXPECT_NEAR(AreaOf(skin.get()), 2 * grown * kCutBarLength, 1e-3 * grown * kCutBarLength);
    AcDbExtents box;
    ASSERT_EQ(skin->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, kB + 10, 0.05);
}

TEST_F(BarBodyTest, HollowOutlinesAndSidePlanesOfTheSection) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kCutBarLength, 0, 0));
    // Side 3 runs up the web's left face (x = -Tw/2 in the section, world y = -4).
    AcGePlane plane;
    ASSERT_TRUE(bar->GetPlaneOfSecSide(3, 0, plane));
    EXPECT_TRUE(plane.isOn(AcGePoint3d(1234, -kTw / 2, 50)));
    EXPECT_TRUE(plane.normal().isParallelTo(AcGeVector3d::kYAxis));
    AcDbRegion* face = nullptr;
    ASSERT_TRUE(bar->GetRegionOfSecSide(3, 0, face, nullptr));
    double faceArea = 0;
    face->getArea(faceArea);
    delete face;
    EXPECT_NEAR(faceArea, (kH - 2 * kTf) * kCutBarLength, 1e-6 * kCutBarLength);
}

// A straight bar no cut reaches gives its height extent from its outline and placement,
// without a solid: the extent of its solid's vertices, whatever the slope, the section's
// turn and insertion point.
TEST_F(BarBodyTest, AnUncutBarsHeightExtentIsThatOfItsSolid) {
    // Tapered bars: a web plate and two flanges swept along its edges, united.
    const PvSectionID symmetric = AddTaperedSection(kSecTaperedHSymmetric, "H400~600");
    const PvSectionID oneSided = AddTaperedSection(kSecTaperedHOneSided, "H400~600R");
    const struct {
        AcGePoint3d from, to;
        short index;
        double x, y, angle;
        PvSectionID section;
    } cases[] = {{{0, 0, 3600}, {6000, 0, 3600}, 4, 0, 0, 0, {}},
                 {{100, 200, 3600}, {6100, 2200, 4100}, 1, 15, -20, 30, {}},
                 {{0, 0, 0}, {0, 0, 3600}, 7, 0, 0, 90, {}},
                 {{0, 0, 3600}, {6000, 0, 3600}, 4, 0, 0, 0, symmetric},
                 {{100, 200, 3600}, {6100, 2200, 4100}, 1, 15, -20, 30, symmetric},
                 {{0, 0, 3600}, {6000, 0, 4200}, 4, 0, 0, 0, oneSided},
                 {{0, 0, 0}, {0, 0, 3600}, 7, 0, 0, 90, oneSided},
                 {{100, 200, 3600}, {6100, 2200, 4100}, 1, 15, -20, 180, oneSided}};
    for (const auto& c : cases) {
        auto bar = NewBar(c.from, c.to);
        if (c.section.IsValidId()) bar->SetSectionID(c.section);
        bar->SetInsPtInfo(c.index, c.x, c.y, c.angle);
        const unsigned long long built = PvSolidBody::SolidsBuilt();
        double low = 0, high = 0;
        ASSERT_TRUE(bar->GetHeightExtent(low, high));
        EXPECT_EQ(PvSolidBody::SolidsBuilt(), built) << "the extent built a solid";
        const std::unique_ptr<AcDb3dSolid> solid(bar->GetBody()->GetSolid(nullptr));
        ASSERT_NE(solid, nullptr);
        double solidLow = 0, solidHigh = 0;
        ASSERT_TRUE(CSolidGlobal::GetSolidHeightExtent(solid.get(), solidLow, solidHigh));
        EXPECT_NEAR(low, solidLow, 1e-9) << c.angle;
        EXPECT_NEAR(high, solidHigh, 1e-9) << c.angle;
    }
}

// Every query builds a solid that is due, so nothing answers from a stale one, and a
// solid in another mode leaves the cache and the change words alone.
TEST_F(BarBodyTest, QueriesNeverAnswerFromAStaleSolid) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kCutBarLength, 0, 0));
    AcDbExtents box;
    ASSERT_EQ(bar->getGeomExtents(box), Acad::eOk);  // never drawn
    EXPECT_NEAR(box.maxPoint().x, kCutBarLength, 1e-6);

    bar->AddCut(Planes({AcGePlane(AcGePoint3d(1000, 0, 0), AcGeVector3d(-1, 0, 0))}));
    const unsigned pending = bar->GetBody()->GetPendingFlag();
    const unsigned last = bar->GetBody()->GetLastFlag();
    SolidFactory::Mode other = SolidFactory::kAllModes[(*bar->GetSolidMode() + 1) % 3];
    std::unique_ptr<AcDb3dSolid> aside(bar->GetSolid(&other));
    ASSERT_NE(aside, nullptr);
    EXPECT_EQ(PvSolidBody::ClassifyMode(aside.get()), other);
    EXPECT_EQ(bar->GetBody()->GetPendingFlag(), pending);
    EXPECT_EQ(bar->GetBody()->GetLastFlag(), last);

    double low = 0, high = 0;
    ASSERT_TRUE(bar->GetHeightExtent(low, high));
    EXPECT_NEAR(high - low, kH, 1e-6);
    ASSERT_EQ(bar->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.maxPoint().x, 1000, 1e-6);

    // A new insertion offset moves the section at the next query.
    ASSERT_EQ(bar->SetInsPtInfo(8, 0, 100, 0), 1);
    ASSERT_EQ(bar->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.maxPoint().z, kH / 2 + 100, 1e-6);
}

TEST_F(BarBodyTest, SnapPointsAndExtentsAnswerByWhatTheyGive) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kCutBarLength, 0, 0));
    AcGePoint3dArray points;
    AcDbIntArray ids;
    EXPECT_EQ(
        bar->GetBody()->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), points, ids),
        Acad::eOk);
    EXPECT_EQ(points.length(), 24);

    // No placement: no solid, no points, no extents, and each says so.
    PvProfiledBar empty;
    empty.SetSectionID(section_);
    ASSERT_NE(empty.GetBody(), nullptr);
    points.setLogicalLength(0);
    AcDbExtents box;
    EXPECT_NE(empty.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), points, ids),
              Acad::eOk);
    EXPECT_EQ(points.length(), 0);
    EXPECT_NE(empty.getGeomExtents(box), Acad::eOk);
}

TEST_F(BarBodyTest, AFailedInterferenceTestIsNoInterference) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kCutBarLength, 0, 0));
    AcDb3dSolid crossing;
    ASSERT_EQ(crossing.createBox(100, 1000, 1000), Acad::eOk);
    EXPECT_TRUE(bar->IsInterSolid(&crossing));
    // A test that cannot run says so and is no interference.
    bool interferes = true;
    EXPECT_NE(bar->GetBody()->CheckInterference(nullptr, interferes), Acad::eOk);
    EXPECT_FALSE(interferes);
    EXPECT_FALSE(bar->IsInterSolid(nullptr));
}

}  // namespace
