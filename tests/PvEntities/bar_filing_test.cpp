#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "bar_fixture.h"

namespace {

using BarFilingTest = BarFixture;

// The bytes the bar files, and a new bar read from them.
std::string Bytes(const PvProfiledBar& bar) {
    AcDbMemoryFiler filer;
    EXPECT_EQ(bar.dwgOutFields(&filer), Acad::eOk);
    return filer.buffer();
}

Acad::ErrorStatus ReadInto(PvProfiledBar& bar, const std::string& bytes) {
    AcDbMemoryFiler filer;
    filer.setBuffer(bytes);
    return bar.dwgInFields(&filer);
}

double SolidArea(const PvProfiledBar& bar) {
    std::unique_ptr<AcDb3dSolid> solid(bar.GetSolid(nullptr));
    double area = -1;
    if (solid) solid->getArea(area);
    return area;
}

TEST_F(BarFilingTest, ABarSavesWithOrWithoutItsSolidAndReopensWithTheSameArea) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 1000, 500));
    bar->SetAttName("钢结构\\梁\\钢梁\\GL1");
    bar->AddCut(AcArray<AcGePlane>{AcGePlane(AcGePoint3d(1000, 0, 0), AcGeVector3d(-1, 0, 0))});
    // Never built: filed as a body without solid, a complete record.
    const std::string unbuilt = Bytes(*bar);
    PvProfiledBar fromUnbuilt;
    ASSERT_EQ(ReadInto(fromUnbuilt, unbuilt), Acad::eOk);
    const double area = SolidArea(*bar);
    ASSERT_GT(area, 0);
    EXPECT_NEAR(SolidArea(fromUnbuilt), area, 1e-6 * area);

    // Built: the solid travels with the record.
    const std::string built = Bytes(*bar);
    EXPECT_GT(built.size(), unbuilt.size());
    PvProfiledBar fromBuilt;
    ASSERT_EQ(ReadInto(fromBuilt, built), Acad::eOk);
    EXPECT_EQ(fromBuilt.GetBody()->GetPendingFlag(), 0u);
    EXPECT_NEAR(SolidArea(fromBuilt), area, 1e-6 * area);
}

TEST_F(BarFilingTest, ABarWhoseSectionLeftTheCatalogueKeepsItsWholeRecord) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0));
    bar->SetAttName("钢结构\\梁\\钢梁\\GL2");
    bar->AddCut(AcArray<AcGePlane>{AcGePlane(AcGePoint3d(3000, 0, 0), AcGeVector3d(-1, 0, 0))});
    const double area = SolidArea(*bar);
    const std::string bytes = Bytes(*bar);

    PvSteelSecMgr::Clear(nullptr);
    PvSteelSecMgr::Load();
    AcCommandLineTranscript::instance().clear();
    PvProfiledBar reread;
    ASSERT_EQ(ReadInto(reread, bytes), Acad::eOk);
    EXPECT_NE(AcCommandLineTranscript::instance().text().find("截面规格号不存在"), std::string::npos);
    EXPECT_EQ(reread.GetAttName(), "钢结构\\梁\\钢梁\\GL2");
    EXPECT_EQ(reread.GetCutNum(), 1);
    EXPECT_NEAR(SolidArea(reread), area, 1e-6 * area);
    // Nothing lost on the next save.
    EXPECT_EQ(Bytes(reread), bytes);
}

}  // namespace
