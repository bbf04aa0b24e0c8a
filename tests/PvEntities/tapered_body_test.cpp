#include <cmath>

#include "PvEntities/BarBody.h"
#include "acdbgeom/polyline.h"
#include "acrx/acut.h"
#include "bar_fixture.h"

namespace {

// Tapered welded H sections of both kinds in the catalogue: H1 400 to H2 600, B 200, Tw 8, T 10.
class TaperedBodyTest : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        for (const auto& [kind, name] : {std::pair{kSecTaperedHSymmetric, "(400~600)*200*8*10"},
                                         std::pair{kSecTaperedHOneSided, "(400-600)*200*8*10"}}) {
            PvSteelSecType* type = nullptr;
            ASSERT_TRUE(PvSteelSecMgr::AddSecType(nodeId_, kind, type));
            type->SetSecTypeName(kind == kSecTaperedHSymmetric ? "变截面等腰" : "变截面直角");
            PvSteelSec* size = nullptr;
            PvSteelSecType::NewSteelSec(size);
            size->SetSizeName(name);
            for (const auto& [key, value] :
                 {std::pair{"H1", 400.0}, {"H2", 600.0}, {"B", 200.0}, {"Tw", 8.0}, {"T", 10.0}})
                size->SetParamValue(key, value);
            type->InsertSecSize(size);
            (kind == kSecTaperedHSymmetric ? symmetric_ : oneSided_) = size->SectionID();
        }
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
        EXPECT_EQ(AcCommandLineTranscript::instance().take().find("can't extrude solid") != std::string::npos,
                  !c.built)
            << c.slope;
    }
}

}  // namespace
