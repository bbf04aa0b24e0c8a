// A bar draws its solid, its texts along the middle of its centre line (reading left
// to right), its positioning and centre lines by the project's display options, and
// gives snap points of the lines it shows.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "PvAttribStore/InterItem.h"
#include "acdb/gi_recording_draw.h"
#include "acdbgeom/text.h"
#include "bar_project_fixture.h"

namespace {

using BarDrawingTest = BarProjectTest;

struct DrawnText {
    AcGePoint3d at;
    std::string text;
};

// The texts among the recorded primitives, in drawing order.
std::vector<DrawnText> TextsOf(const std::vector<std::string>& primitives) {
    std::vector<DrawnText> texts;
    for (const std::string& line : primitives) {
        double x = 0, y = 0, z = 0;
        if (std::sscanf(line.c_str(), "text (%lf,%lf,%lf)", &x, &y, &z) != 3) continue;
        const std::size_t open = line.find('"'), close = line.rfind('"');
        texts.push_back({AcGePoint3d(x, y, z), line.substr(open + 1, close - open - 1)});
    }
    return texts;
}

std::vector<std::string> Drawn(PvProfiledBar& bar) {
    AcGiRecordingWorldDraw draw;
    bar.worldDraw(&draw);
    return draw.primitives();
}

// Half the diagonal of HN300*150 and a fifth more: how far texts stand off the bar.
const double kGap = std::sqrt(300.0 * 300 + 150.0 * 150) * 0.6;
constexpr double kHeight = 150;  // the template's text height
constexpr double kByteWidth = AcDbText::kCharWidthFactor * kHeight;

TEST_F(BarDrawingTest, TextsStandAboveAndBelowTheMiddleReadingLeftToRight) {
    // The template shows name, size and type; material is switched on here.
    SetOption("显示选项", "AM_XSCZ", "1");
    ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "Material", "Q345$B"));
    EXPECT_EQ(PvProfiledBar::GetTextNum(), 4);
    // Drawn from right to left, the texts still run along +X in plan.
    auto bar = NewMember(kBeam, AcGePoint3d(6000, 0, 0), AcGePoint3d(0, 0, 0));
    const std::vector<DrawnText> texts = TextsOf(Drawn(*bar));
    ASSERT_EQ(texts.size(), 4u);
    struct Expected {
        const char* text;
        double x, y;
    };
    const double below = -kGap - kHeight;
    const Expected expected[] = {
        {"GL-1", 3000 - 4 * kByteWidth - 150, kGap},
        {"HN300×150", 3150, kGap},
        {"Q345", 3000 - 4 * kByteWidth - 150, below},
        {"热轧H型钢（窄翼缘）", 3150, below},
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_NEAR(texts[i].at.x, expected[i].x, 1e-6);
        EXPECT_NEAR(texts[i].at.y, expected[i].y, 1e-6);
        EXPECT_NEAR(texts[i].at.z, 300, 1e-6);  // lifted toward the viewer
    }
}

TEST_F(BarDrawingTest, TextLayoutForOneToFourTexts) {
    auto bar = NewMember(kBeam, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    const double w = 4 * kByteWidth, below = -kGap - kHeight;
    const struct {
        int index, count;
        double x, y;
    } cases[] = {
        {0, 1, -w / 2, kGap},  {0, 2, -w - 150, kGap},  {1, 2, 150, kGap},
        {2, 3, -w / 2, below}, {2, 4, -w - 150, below}, {3, 4, 150, below},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.count));
        std::unique_ptr<AcDbText> text(bar->GetText(c.index, c.count, "ABCD"));
        EXPECT_NEAR(text->position().x, c.x, 1e-9);
        EXPECT_NEAR(text->position().y, c.y, 1e-9);
        EXPECT_TRUE(text->alignmentPoint().isEqualTo(text->position()));
        EXPECT_DOUBLE_EQ(text->height(), kHeight);
    }
}

TEST_F(BarDrawingTest, MaterialUpToItsDollarAndLinkBarsWithoutTexts) {
    SetOption("显示选项", "AM_GJMC", "0");
    SetOption("显示选项", "AM_JMGG", "0");
    SetOption("显示选项", "AM_XGXS", "0");
    SetOption("显示选项", "AM_XSCZ", "1");
    auto bar = NewMember(kBeam, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    for (const auto& [value, shown] : {std::pair{"Q345$B", "Q345"}, {"$Q345", "$Q345"}, {"Q235", "Q235"}}) {
        ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "Material", value));
        const std::vector<DrawnText> texts = TextsOf(Drawn(*bar));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, shown);
        EXPECT_NEAR(texts[0].at.x, 3000 - std::string(shown).size() * kByteWidth / 2, 1e-6);
    }
    // A link bar draws in its node's colour and gives it back after its centre line.
    bar->SetLinkBar(true);
    AcGiRecordingWorldDraw draw;
    const AcCmEntityColor nodeColor(255, 0, 0);
    draw.subEntityTraits().setTrueColor(nodeColor);
    bar->worldDraw(&draw);
    EXPECT_TRUE(TextsOf(draw.primitives()).empty());
    ASSERT_FALSE(draw.primitives().empty());
    EXPECT_NE(draw.primitives().front().find("rgb=255,0,0"), std::string::npos) << draw.primitives().front();
    EXPECT_NE(draw.primitives().back().find("rgb=0,0,255"), std::string::npos) << draw.primitives().back();
    EXPECT_EQ(draw.subEntityTraits().trueColor().red(), 255);
    EXPECT_EQ(draw.subEntityTraits().trueColor().blue(), 0);
    EXPECT_TRUE(bar->DrawTexts(&draw));
}

TEST_F(BarDrawingTest, LinesInTheirColoursAndSnapPointsWithBarSnappingOff) {
    SetOption("显示选项", "AM_DYJX", "1");
    SetOption("构件捕捉设置", "AM_XGXB", "0");
    auto bar = NewMember(kBeam, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    ASSERT_EQ(bar->SetInsPtInfo(8, 0, 100, 0), 1);  // the centre line 100 above the path
    int base = 0, mid = 0;
    for (const std::string& line : Drawn(*bar)) {
        if (line.rfind("polyline (0,0,0) (6000,0,0) rgb=255,255,0", 0) == 0) ++base;
        if (line.rfind("polyline (0,0,100) (6000,0,100) rgb=0,0,255", 0) == 0) ++mid;
    }
    EXPECT_EQ(base, 1);
    EXPECT_EQ(mid, 1);

    // The lines' end points, a success though the solid gives none.
    AcGePoint3dArray points;
    AcDbIntArray ids;
    EXPECT_EQ(bar->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), points, ids),
              Acad::eOk);
    EXPECT_EQ(points.length(), 4);
    SetOption("显示选项", "AM_DYJX", "0");
    SetOption("显示选项", "AM_ZXX", "0");
    points.setLogicalLength(0);
    EXPECT_EQ(bar->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), points, ids),
              Acad::eInvalidInput);
    EXPECT_EQ(points.length(), 0);
}

TEST_F(BarDrawingTest, AxisPositionEndsWithTheHeightRange) {
    auto beam = NewMember(kBeam, AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3000));
    CString text;
    ASSERT_TRUE(beam->GetAxisPos(text));
    EXPECT_EQ(text, "_2850~3150");  // no grid axes in the drawing
    PvProfiledBar bare;
    EXPECT_FALSE(bare.GetAxisPos(text));
}

}  // namespace
