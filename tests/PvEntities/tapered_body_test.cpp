#include <algorithm>
#include <cmath>

#include "PvEntities/BarBody.h"
#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/polyline.h"
#include "acrx/acut.h"
#include "bar_fixture.h"

namespace {

// Tapered welded H sections of both kinds in the catalogue: H1 400 to H2 600, B 200, Tw 8, T 10.
class TaperedBodyTest : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        symmetric_ = AddTaperedSection(kSecTaperedHSymmetric, "(400~600)*200*8*10");
        oneSided_ = AddTaperedSection(kSecTaperedHOneSided, "(400-600)*200*8*10");
        ASSERT_TRUE(symmetric_.IsValidId() && oneSided_.IsValidId());
    }

    std::unique_ptr<PvProfiledBar> TaperedBar(const PvSectionID& section, double length) const {
        auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0));
        bar->SetSectionID(section);
        return bar;
    }

    PvSectionID symmetric_, oneSided_;
};

std::vector<AcGePoint2d> Vertices(const AcDbPolyline& outline) {
    std::vector<AcGePoint2d> points;
    for (unsigned i = 0; i < outline.numVerts(); ++i) {
        AcGePoint2d point;
        outline.getPointAt(i, point);
        points.push_back(point);
    }
    return points;
}

TEST_F(TaperedBodyTest, TheWebOutlineFollowsTheKind) {
    const struct {
        bool symmetric;
        std::vector<AcGePoint2d> web;
    } cases[] = {{true, {{0, 0}, {0, 380}, {5000, 480}, {5000, -100}}},
                 {false, {{0, 0}, {0, 380}, {5000, 380}, {5000, -200}}}};
    for (const auto& c : cases) {
        auto bar = TaperedBar(c.symmetric ? symmetric_ : oneSided_, 5000);
        const auto* body = dynamic_cast<const PvTaperedBarBody*>(bar->GetBody());
        ASSERT_NE(body, nullptr);
        AcDbPolyline web;
        ASSERT_TRUE(body->WebOutline(bar->GetSteelSec(), c.symmetric ? 2 : 1, web, 0));
        EXPECT_EQ(Vertices(web), c.web) << c.symmetric;
    }
    // A coating wider than the clear web height does not fit.
    auto bar = TaperedBar(symmetric_, 5000);
    const auto* body = dynamic_cast<const PvTaperedBarBody*>(bar->GetBody());
    AcDbPolyline web;
    AcCommandLineTranscript::instance().clear();
    EXPECT_FALSE(body->WebOutline(bar->GetSteelSec(), 2, web, 190));
    EXPECT_EQ(AcCommandLineTranscript::instance().take(), "变截面涂层大于间距，无法生成实体\n");
    EXPECT_TRUE(body->WebOutline(bar->GetSteelSec(), 2, web, 189.5));
    double area = 1;
    EXPECT_FALSE(bar->GetProfileArea(area, false));
}

TEST_F(TaperedBodyTest, ASymmetricTaperGrowsFromH1ToH2) {
    auto bar = TaperedBar(symmetric_, 5000);
    AcDbExtents box;
    ASSERT_EQ(bar->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.minPoint().x, 0, 1e-6);
    EXPECT_NEAR(box.maxPoint().x, 5000, 1e-6);
    EXPECT_NEAR(box.maxPoint().z - box.minPoint().z, 600, 1e-6);
    EXPECT_NEAR(box.maxPoint().y - box.minPoint().y, 200, 1e-6);
    // The section through the start is H1 high.
    std::unique_ptr<AcDb3dSolid> solid(bar->GetSolid(nullptr));
    AcDbRegion* start = nullptr;
    ASSERT_EQ(solid->getSection(AcGePlane(AcGePoint3d(1, 0, 0), AcGeVector3d::kXAxis), start), Acad::eOk);
    AcDbExtents startBox;
    start->getGeomExtents(startBox);
    delete start;
    EXPECT_NEAR(startBox.maxPoint().z - startBox.minPoint().z, 400 + 200.0 / 5000, 1e-6);
}

// Start cuts that would turn the web over give no solid, with their message.
TEST_F(TaperedBodyTest, AWebTheCutsWouldTurnOverIsRefused) {
    const struct {
        double slope;
        bool built;
    } cases[] = {{0.05, true}, {0.01, false}};
    for (const auto& c : cases) {
        auto bar = TaperedBar(symmetric_, 5000);
        bar->AddCut({AcGePlane(AcGePoint3d(0, 0, -250), AcGeVector3d(c.slope, 0, 1).normal())});
        AcCommandLineTranscript::instance().clear();
        AcDbExtents box;
        EXPECT_EQ(bar->getGeomExtents(box) == Acad::eOk, c.built) << c.slope;
        EXPECT_EQ(AcCommandLineTranscript::instance().take().find("can't extrude solid") != std::string::npos, !c.built)
            << c.slope;
    }
}

// The horizontal faces of the flanges slope with the web's edges: a plane through the
// face at the start (world z = section y) reaches the end at the tapered height.
TEST_F(TaperedBodyTest, SidePlanesFollowTheFlangesSlope) {
    const struct {
        bool symmetric;
        int side;
        double startZ, endZ;
    } cases[] = {{true, 6, 200, 300},     {true, 12, -200, -300},  {true, 2, -190, -290}, {false, 6, 200, 200},
                 {false, 12, -200, -400}, {false, 10, -190, -390}, {false, 4, 190, 190}};
    for (const auto& c : cases) {
        auto bar = TaperedBar(c.symmetric ? symmetric_ : oneSided_, 5000);
        AcGePlane plane;
        ASSERT_TRUE(bar->GetPlaneOfSecSide(c.side, 0, plane)) << c.side;
        for (const AcGePoint3d& on : {AcGePoint3d(0, 0, c.startZ), AcGePoint3d(5000, 0, c.endZ),
                                      AcGePoint3d(2500, 60, (c.startZ + c.endZ) / 2)}) {
            EXPECT_NEAR(plane.signedDistanceTo(on), 0, 1e-6) << c.symmetric << " side " << c.side;
        }
    }
    // The web's faces stay upright.
    auto bar = TaperedBar(symmetric_, 5000);
    AcGePlane web;
    ASSERT_TRUE(bar->GetPlaneOfSecSide(3, 0, web));
    EXPECT_TRUE(web.normal().isParallelTo(AcGeVector3d::kYAxis));
}

TEST_F(TaperedBodyTest, SideSolidsLieOnTheTaperedFaces) {
    auto bar = TaperedBar(symmetric_, 5000);
    // Side 3: a plate 0.02 thick centred on the web's left face, as high as the clear web.
    AcDb3dSolid* raw = nullptr;
    ASSERT_TRUE(bar->GetSolidOfSecSide(3, 0, raw, nullptr));
    std::unique_ptr<AcDb3dSolid> web(raw);
    AcDbExtents box;
    ASSERT_EQ(web->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.minPoint().y, -4.01, 1e-6);
    EXPECT_NEAR(box.maxPoint().y, -3.99, 1e-6);
    EXPECT_NEAR(box.minPoint().z, -290, 1e-6);
    EXPECT_NEAR(box.maxPoint().z, 290, 1e-6);
    EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, 5000, 1e-6);

    // Side 6: the top face's strip rises from 200 to 300; its face region is the
    // sloped face, 200 wide.
    raw = nullptr;
    ASSERT_TRUE(bar->GetSolidOfSecSide(6, 0, raw, nullptr));
    std::unique_ptr<AcDb3dSolid> top(raw);
    ASSERT_EQ(top->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.minPoint().z, 200, 0.021);
    EXPECT_NEAR(box.maxPoint().z, 300, 0.021);
    EXPECT_NEAR(box.maxPoint().z - box.minPoint().z, 100.02, 1e-6);
    AcDbRegion* face = nullptr;
    ASSERT_TRUE(bar->GetRegionOfSecSide(6, 0, face, nullptr));
    double area = 0;
    face->getArea(area);
    delete face;
    EXPECT_NEAR(area, 200 * std::hypot(5000.0, 100.0), 1e-3);

    for (int side : {0, 13}) {
        raw = nullptr;
        EXPECT_FALSE(bar->GetSolidOfSecSide(side, 0, raw, nullptr)) << side;
        EXPECT_EQ(raw, nullptr);
    }
}

// What the quantity run measures of an uncut web face comes from the web's outline: the
// plate's vertices as the solid of the face gives them, and the section the side's plane
// cuts out of it (its area and its rim), on both web faces of both kinds, along x and on a sloped
// bar. A cut bar, or a side off the web, leaves them to the solids.
TEST_F(TaperedBodyTest, AnUncutWebFaceIsMeasuredOnItsOutline) {
    const AcGePoint3d ends[][2] = {{{0, 0, 0}, {5000, 0, 0}}, {{100, 200, 300}, {3100, 4200, 1500}}};
    for (const PvSectionID& section : {symmetric_, oneSided_}) {
        for (const auto& end : ends) {
            auto bar = NewBar(end[0], end[1]);
            bar->SetSectionID(section);
            const auto* body = dynamic_cast<const PvTaperedBarBody*>(bar->GetBody());
            ASSERT_NE(body, nullptr);
            const SolidFactory::Mode mode = SolidFactory::kLightBody;
            for (int side : {3, 9}) {
                PvTaperedBarBody::WebFace face;
                ASSERT_TRUE(body->UncutWebFace(bar->GetSteelSec(), side, face)) << side;
                AcDb3dSolid* raw = nullptr;
                ASSERT_TRUE(bar->GetSolidOfSecSide(side, 0, raw, &mode)) << side;
                const std::unique_ptr<AcDb3dSolid> plate(raw);
                AcGePoint3dArray solidVertices;
                ASSERT_EQ(plate->getVertices(solidVertices), Acad::eOk);
                ASSERT_EQ(face.vertices.length(), solidVertices.length()) << side;
                for (const AcGePoint3d& vertex : face.vertices) {
                    double nearest = 1e300;
                    for (const AcGePoint3d& other : solidVertices)
                        nearest = std::min(nearest, vertex.distanceTo(other));
                    EXPECT_LT(nearest, 1e-9) << side;
                }
                AcDbRegion* cut = nullptr;
                ASSERT_TRUE(bar->GetRegionOfSecSide(side, 0, cut, &mode)) << side;
                double boolean = 0;
                cut->getArea(boolean);
                const double rim = PVToolKit::GetRegionPerimeter(cut);
                delete cut;
                EXPECT_NEAR(face.outlineArea, boolean, 1e-9 * boolean) << side;
                EXPECT_NEAR(face.outlineRim, rim, 1e-9 * rim) << side;
                EXPECT_GT(face.outlineArea, 380.0 * 3000) << side;
            }
            PvTaperedBarBody::WebFace face;
            EXPECT_FALSE(body->UncutWebFace(bar->GetSteelSec(), 6, face));
        }
        auto bar = TaperedBar(section, 5000);
        bar->AddCut({AcGePlane(AcGePoint3d(4900, 0, 0), AcGeVector3d(-1, 0, 0.2).normal())});
        PvTaperedBarBody::WebFace face;
        EXPECT_FALSE(dynamic_cast<const PvTaperedBarBody*>(bar->GetBody())->UncutWebFace(bar->GetSteelSec(), 3, face));
    }
}

// Lines from the outline's vertices along the bar follow their flange's slope.
TEST_F(TaperedBodyTest, ProfiledLinesFollowTheirFlange) {
    const struct {
        bool symmetric;
        int vertex;
        double startZ, endZ;
    } cases[] = {{true, 0, -200, -300},  {true, 5, 200, 300},  {true, -1, 0, 100},  {true, 10, -190, -290},
                 {false, 0, -200, -400}, {false, 5, 200, 200}, {false, 8, 190, 190}};
    for (const auto& c : cases) {
        auto bar = TaperedBar(c.symmetric ? symmetric_ : oneSided_, 5000);
        AcDbLine line;
        ASSERT_TRUE(bar->GetProfiledLine(c.vertex, line)) << c.vertex;
        EXPECT_NEAR(line.startPoint().x, 0, 1e-6);
        EXPECT_NEAR(line.endPoint().x, 5000, 1e-6);
        EXPECT_NEAR(line.startPoint().z, c.startZ, 1e-6) << c.symmetric << " vertex " << c.vertex;
        EXPECT_NEAR(line.endPoint().z, c.endZ, 1e-6) << c.symmetric << " vertex " << c.vertex;
    }
    auto bar = TaperedBar(symmetric_, 5000);
    AcDbLine line;
    EXPECT_FALSE(bar->GetProfiledLine(12, line));
    EXPECT_FALSE(bar->GetProfiledLine(-2, line));
    double length = 0;
    EXPECT_TRUE(bar->CalLength(length, *bar->GetSolidMode()));
    EXPECT_NEAR(length, 5000, 1e-6);
}

// The coating skin of a symmetric taper, c = 5: strips along the grown outline's flange
// faces (the horizontal ones sloping, so as long as the web's edges), and a plate on each
// web face moved out by c, as high as the web less the coating at both flanges.
TEST_F(TaperedBodyTest, TheCoatingSkinWrapsTheTaperedFaces) {
    auto bar = TaperedBar(symmetric_, 5000);
    const double c = 5, length = 5000, slope = std::hypot(5000.0, 100.0);
    AcCommandLineTranscript::instance().clear();
    std::unique_ptr<AcDb3dSolid> skin(bar->GetOffsetSolid(c, *bar->GetSolidMode(), nullptr));
    ASSERT_NE(skin, nullptr) << AcCommandLineTranscript::instance().take();
    const double flat = 2 * (200 + 2 * c) + 4 * (100 - 4);  // top, bottom and inner flange faces
    const double upright = 4 * (10 + 2 * c);  // the flanges' edges
    const double webFaces = 2 * length * ((400 - 20 - 2 * c) + (600 - 20 - 2 * c)) / 2;
    const double faces = flat * slope + upright * length + webFaces;
    EXPECT_NEAR(AreaOf(skin.get()) / 2, faces, 1e-3 * faces);
    AcDbExtents box;
    ASSERT_EQ(skin->getGeomExtents(box), Acad::eOk);
    // The strips lie on the grown faces, at most their thickness off.
    EXPECT_NEAR(box.maxPoint().z, 300 + c, 0.021);
    EXPECT_NEAR(box.minPoint().z, -300 - c, 0.021);
    EXPECT_NEAR(box.maxPoint().y - box.minPoint().y, 200 + 2 * c, 0.041);

    // A coating that does not fit between the flanges gives no skin.
    AcCommandLineTranscript::instance().clear();
    EXPECT_EQ(bar->GetOffsetSolid(190, *bar->GetSolidMode(), nullptr), nullptr);
    EXPECT_EQ(AcCommandLineTranscript::instance().take(), "变截面涂层大于间距，无法生成实体\n");
}

}  // namespace
