// What a bar answers about its section and geometry beyond its solid: parameters as
// node variables, the section type, line directions, side faces united, grips, the
// listing and the placement of a link bar against three planes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PvProfiles/SectionDialogs.h"
#include "acdb/open_object.h"
#include "acsolid/boolean_count.h"
#include "acge/tolerance.h"
#include "acrx/acut.h"
#include "bar_fixture.h"

namespace {

using BarServicesTest = BarFixture;

constexpr double kServicedBarLength = 3000;

TEST_F(BarServicesTest, SectionParametersBecomeVariablesOfTheMemberNumber) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kServicedBarLength, 0, 0));
    CStringArray* variables = nullptr;
    ASSERT_TRUE(bar->GetVariableArray(variables, 3));
    ASSERT_NE(variables, nullptr);
    std::vector<std::string> got;
    for (INT_PTR i = 0; i < variables->GetSize(); ++i) got.emplace_back((*variables)[i].GetString());
    ExportFunction::DeleteStringArray(variables);
    EXPECT_EQ(got, (std::vector<std::string>{"_3m_B", "200", "_3m_H", "400", "_3m_Tf", "13", "_3m_Tw", "8"}));

    PvProfiledBar bare;
    variables = nullptr;
    EXPECT_FALSE(bare.GetVariableArray(variables, 1));
    EXPECT_EQ(variables, nullptr);
}

TEST_F(BarServicesTest, SectionTypeOrAMessageWhenThereIsNone) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kServicedBarLength, 0, 0));
    EXPECT_EQ(bar->GetSecType(), kSecRolledHNarrow);

    AcCommandLineTranscript::instance().clear();
    PvProfiledBar bare;
    EXPECT_EQ(bare.GetSecType(), -1);
    EXPECT_EQ(AcCommandLineTranscript::instance().text(), "找不到指定的连接型钢：\n");
    // Only tapered H sections have a web trapezoid.
    double farWidth = 0, nearWidth = 0, length = 0, area = 0;
    EXPECT_FALSE(bar->CalFubanLadder(farWidth, nearWidth, length, area, *bar->GetSolidMode()));
}

TEST_F(BarServicesTest, LineDirectionsAndGripsFollowTheCentreLine) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 4000, 0));
    AcGeVector3d base, mid;
    ASSERT_TRUE(bar->GetBaseCurveVec(base));
    ASSERT_TRUE(bar->GetSecMidCurveVec(mid));
    EXPECT_TRUE(base.isEqualTo(AcGeVector3d(0.6, 0.8, 0)));
    EXPECT_TRUE(mid.isEqualTo(AcGeVector3d(0.6, 0.8, 0)));

    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    ASSERT_EQ(bar->getGripPoints(grips, modes, ids), Acad::eOk);
    ASSERT_EQ(grips.length(), 2);
    // The centre line runs through the middle of the section, here its centre.
    EXPECT_TRUE(grips[0].isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(grips[1].isEqualTo(AcGePoint3d(3000, 4000, 0)));

    PvProfiledBar bare;
    AcGeVector3d none(1, 0, 0);
    EXPECT_FALSE(bare.GetBaseCurveVec(none));
    EXPECT_TRUE(none.isEqualTo(AcGeVector3d::kZAxis));
    grips.setLogicalLength(0);
    EXPECT_EQ(bare.getGripPoints(grips, modes, ids), Acad::eOk);
    EXPECT_EQ(grips.length(), 0);
}

// The centre line's ends, or nothing for a bar without one.
std::pair<AcGePoint3d, AcGePoint3d> CentreLineEnds(const PvProfiledBar& bar) {
    std::unique_ptr<AcDbCurve> mid(bar.GetSecMidCurve());
    AcGePoint3d start, end;
    if (mid) {
        mid->getStartPoint(start);
        mid->getEndPoint(end);
    }
    return {start, end};
}

// A bar keeps the placement of its section between reads of its centre line: each change of
// what places it gives the next read the line a new bar in the same state has.
TEST_F(BarServicesTest, TheCentreLineFollowsEveryChangeOfWhatPlacesIt) {
    const PvSectionID deeper =
        AddSection(kSecRolledHNarrow, "深H", "HN600*200", {{"H", 600.0}, {"B", 200.0}, {"Tw", 10.0}, {"Tf", 15.0}});
    const short top = 2;
    const struct {
        const char* change;
        std::function<void(PvProfiledBar&)> apply;
    } cases[] = {
        {"insertion point and offsets", [](PvProfiledBar& bar) { bar.SetInsPtInfo(top, 30, 40, 0); }},
        {"turned section", [](PvProfiledBar& bar) { bar.SetInsPtInfo(top, 0, 0, 90); }},
        {"another section", [&](PvProfiledBar& bar) { bar.SetSectionID(deeper); }},
        {"moved", [](PvProfiledBar& bar) { bar.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 500, 0))); }},
        // An edit of the catalogue marks no bar changed.
        {"catalogue size edited",
         [this](PvProfiledBar&) {
             PvSteelSec* size = nullptr;
             ASSERT_TRUE(type_->GetSecSize(section_.GetSecSizeID(), size));
             size->SetParamValue("H", 500.0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
        bar->SetInsPtInfo(top, 0, 0, 0);
        const auto before = CentreLineEnds(*bar);
        c.apply(*bar);
        const auto after = CentreLineEnds(*bar);
        auto fresh = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
        fresh->SetInsPtInfo(top, 0, 0, 0);
        c.apply(*fresh);
        const auto expected = CentreLineEnds(*fresh);
        EXPECT_FALSE(after.first.isEqualTo(before.first));
        EXPECT_TRUE(after.first.isEqualTo(expected.first));
        EXPECT_TRUE(after.second.isEqualTo(expected.second));
        PvSteelSec* size = nullptr;
        ASSERT_TRUE(type_->GetSecSize(section_.GetSecSizeID(), size));
        size->SetParamValue("H", kH);
    }
}

// Equal to the bit: a quantity printed from a line read in place must print as the new
// line's would.
bool SameBits(const AcGePoint3d& a, const AcGePoint3d& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const AcGeVector3d& a, const AcGeVector3d& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// One line read into over and over, as a calculation does for each member, holds each
// bar's centre line exactly as a new one would: nothing of the bar before stays in it.
TEST_F(BarServicesTest, TheCentreLineReadInPlaceIsTheNewLineToTheBit) {
    const struct {
        const char* bar;
        AcGePoint3d start, end;
        short index;
        double x, y, angle;
    } cases[] = {
        {"level beam at its centre", {0, 0, 0}, {kServicedBarLength, 0, 0}, 8, 0, 0, 0},
        {"sloped brace on its top edge, offset and turned", {100, 200, 300}, {2900, 1700, 2300}, 2, 30, -40, 33},
        {"column turned a quarter", {500, 500, 0}, {500, 500, 4200}, 4, 0, 0, 90},
    };
    AcDbLine reused(AcGePoint3d(-1, -2, -3), AcGePoint3d(7, 8, 9));
    reused.setNormal(AcGeVector3d(1, 1, 1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar);
        auto bar = NewBar(c.start, c.end);
        bar->SetInsPtInfo(c.index, c.x, c.y, c.angle);
        const std::unique_ptr<AcDbCurve> made(bar->GetSecMidCurve());
        const auto* line = AcDbLine::cast(made.get());
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(bar->GetSecMidLine(reused));
        EXPECT_TRUE(SameBits(reused.startPoint(), line->startPoint()));
        EXPECT_TRUE(SameBits(reused.endPoint(), line->endPoint()));
        EXPECT_TRUE(SameBits(reused.normal(), line->normal()));
    }
    // A bar without a body has no centre line: the caller's line is left as it was.
    const AcGePoint3d start = reused.startPoint(), end = reused.endPoint();
    PvProfiledBar bare;
    EXPECT_FALSE(bare.GetSecMidLine(reused));
    EXPECT_TRUE(SameBits(reused.startPoint(), start));
    EXPECT_TRUE(SameBits(reused.endPoint(), end));
}

TEST_F(BarServicesTest, FaceSolidsOfEverySideUniteIntoTheSkin) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kServicedBarLength, 0, 0));
    int status = -1;
    std::unique_ptr<AcDb3dSolid> skin(bar->GetFaceSolidUnite(*bar->GetSolidMode(), &status));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(status, static_cast<int>(Acad::eOk));
    // Strips 0.02 thick on every side: twice the perimeter along the bar, nearly.
    EXPECT_NEAR(AreaOf(skin.get()), 2 * Perimeter() * kServicedBarLength, 1e-3 * Perimeter() * kServicedBarLength);
    AcDbExtents box;
    ASSERT_EQ(skin->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.maxPoint().z - box.minPoint().z, kH, 0.05);

    PvProfiledBar bare;
    EXPECT_EQ(bare.GetFaceSolidUnite(SolidFactory::kHostSolid, nullptr), nullptr);
}

// The skin's strips are united in one boolean, and make the solid that uniting them
// one by one makes.
TEST_F(BarServicesTest, TheSkinIsTheStripsUnitedOneByOne) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kServicedBarLength, 0, 0));
    const SolidFactory::Mode mode = *bar->GetSolidMode();
    const std::uint64_t before = acsolid::booleansRun();
    std::unique_ptr<AcDb3dSolid> skin(bar->GetFaceSolidUnite(mode, nullptr));
    EXPECT_EQ(acsolid::booleansRun() - before, 1u);
    ASSERT_NE(skin, nullptr);
    std::unique_ptr<AcDb3dSolid> stepwise;
    const AcDbPolyline* outline = nullptr;
    ASSERT_TRUE(bar->GetSteelSec()->GetSingleArea(outline) && outline != nullptr);
    for (int side = 1; side <= static_cast<int>(outline->numVerts()); ++side) {
        AcDb3dSolid* strip = nullptr;
        if (!bar->GetSolidOfSecSide(side, 0, strip, &mode) || strip == nullptr) continue;
        std::unique_ptr<AcDb3dSolid> owned(strip);
        if (!stepwise)
            stepwise = std::move(owned);
        else
            ASSERT_EQ(stepwise->booleanOper(AcDb::kBoolUnite, owned.get()), Acad::eOk) << side;
    }
    ASSERT_NE(stepwise, nullptr);
    double v1 = 0, v2 = 0;
    AcGePoint3d c1, c2;
    ASSERT_EQ(skin->getMassProp(v1, c1), Acad::eOk);
    ASSERT_EQ(stepwise->getMassProp(v2, c2), Acad::eOk);
    EXPECT_NEAR(v1, v2, 1e-9 * v2);
    EXPECT_NEAR(AreaOf(skin.get()), AreaOf(stepwise.get()), 1e-9 * AreaOf(stepwise.get()));
}

TEST_F(BarServicesTest, ListingNamesHandleNodesAndEnds) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(kServicedBarLength, 0, 0));
    bar->SetKind(Object::kSteelMainBeam);
    const AcDbObjectId id = append(bar.release());
    PvProfiledBar* listed = nullptr;
    ASSERT_EQ(acdbOpenObject(listed, id, AcDb::kForRead), Acad::eOk);
    AcCommandLineTranscript::instance().clear();
    listed->list();
    listed->close();
    const std::string text = AcCommandLineTranscript::instance().text();
    const AcDbHandle handle = id.handle();
    char expected[64];
    std::snprintf(expected, sizeof expected, "\n句柄：%d%d", static_cast<int>(handle.high()),
                  static_cast<int>(handle.low()));
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_NE(text.find("\n关联节点：0个"), std::string::npos) << text;
    EXPECT_NE(text.find("\n从(0.0, 0.0, 0.0) 到 (3000.0, 0.0, 0.0)\n"), std::string::npos) << text;
}

// The web of a tapered H section (H1 400, T 10) measured at the bar's start: its clear
// height, its length along the bar, and the web plate's surface: both faces and its rim
// (two sloped edges, the two ends) Tw wide.
TEST_F(BarServicesTest, TheWebTrapezoidOfATaperedSection) {
    PvSteelSecType* type = nullptr;
    ASSERT_TRUE(PvSteelSecMgr::AddSecType(nodeId_, kSecTaperedHSymmetric, type));
    type->SetSecTypeName("变截面等腰");
    PvSteelSec* size = nullptr;
    PvSteelSecType::NewSteelSec(size);
    size->SetSizeName("(400~600)*200*8*10");
    for (const auto& [key, value] : {std::pair{"H1", 400.0}, {"H2", 600.0}, {"B", 200.0}, {"Tw", 8.0}, {"T", 10.0}})
        size->SetParamValue(key, value);
    type->InsertSecSize(size);
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(5000, 0, 0));
    bar->SetSectionID(size->SectionID());

    double farWidth = 0, nearWidth = 0, length = 0, area = 0;
    ASSERT_TRUE(bar->CalFubanLadder(farWidth, nearWidth, length, area, *bar->GetSolidMode()));
    EXPECT_NEAR(nearWidth, 380, 1e-6);
    EXPECT_NEAR(farWidth, 580, 1e-6);
    EXPECT_NEAR(length, 5000, 1e-6);
    const double web = (380.0 + 580.0) / 2 * 5000;
    const double rim = 2 * std::hypot(5000.0, 100.0) + 380 + 580;
    EXPECT_NEAR(area, 2 * web + rim * 8, 1e-6);

    // Cut square across the web, the plate is measured on the solid: the same surface of
    // the trapezoid that is left.
    bar->AddCut({AcGePlane(AcGePoint3d(4000, 0, 0), AcGeVector3d(-1, 0, 0))});
    ASSERT_TRUE(bar->CalFubanLadder(farWidth, nearWidth, length, area, *bar->GetSolidMode()));
    EXPECT_LT(length, 4999);
    const double left = (farWidth + nearWidth) / 2 * length;
    const double leftRim = 2 * std::hypot(length, (farWidth - nearWidth) / 2) + farWidth + nearWidth;
    EXPECT_NEAR(area, 2 * left + leftRim * 8, 1e-3);
}

// A link bar laid in the corner where the floor (z = 0, facing up) meets a wall
// (y = 0, facing +y), centred on the plane x = 1000.
TEST_F(BarServicesTest, ALinkBarRestsInTheCornerOfTwoPlanesCentredOnTheThird) {
    PvProfiledBar bar;
    bar.SetSectionID(section_);
    const AcGePlane floor(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis);
    const AcGePlane wall(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis);
    const AcGePlane middle(AcGePoint3d(1000, 0, 0), AcGeVector3d::kXAxis);

    // Parallel planes never meet: nothing changes.
    EXPECT_FALSE(bar.SetAttachToThreePlane(1, 2, floor, AcGePlane(AcGePoint3d(0, 0, 50), AcGeVector3d::kZAxis), middle,
                                           600, AcGeContext::gTol));
    EXPECT_EQ(bar.GetObjectPos(), nullptr);

    ASSERT_TRUE(bar.SetAttachToThreePlane(1, 2, floor, wall, middle, 600, AcGeContext::gTol));
    AcGePlane sideA, sideB;
    ASSERT_TRUE(bar.GetPlaneOfSecSide(1, 0, sideA));
    ASSERT_TRUE(bar.GetPlaneOfSecSide(2, 0, sideB));
    // Side 1 lies on the floor, side 2 on the wall.
    EXPECT_TRUE(sideA.isCoplanarTo(floor, AcGeTol(1e-6, 1e-6)));
    EXPECT_TRUE(sideB.isCoplanarTo(wall, AcGeTol(1e-6, 1e-6)));
    std::unique_ptr<AcDbCurve> mid(bar.GetSecMidCurve());
    ASSERT_NE(mid, nullptr);
    AcGePoint3d start, end;
    mid->getStartPoint(start);
    mid->getEndPoint(end);
    EXPECT_NEAR(start.distanceTo(end), 600, 1e-6);
    EXPECT_NEAR((start.x + end.x) / 2, 1000, 1e-6);
}

}  // namespace
