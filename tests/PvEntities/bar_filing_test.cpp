#include <string>
#include <utility>

#include "PvEntities/SolidBody.h"
#include "acdb/open_object.h"
#include "acdbgeom/arc.h"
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

// A bar's record as an older program filed it: its body record's version the one given
// (the body's own record is found in the bar's, its version word after its tag).
std::string AsOlderRecord(const PvProfiledBar& bar, char version) {
    std::string bytes = Bytes(bar);
    AcDbMemoryFiler body;
    EXPECT_EQ(bar.GetBody()->dwgOutFields(&body), Acad::eOk);
    const std::size_t at = bytes.find(body.buffer());
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return bytes;
    EXPECT_EQ(bytes[at + 1], 6);
    bytes[at + 1] = version;
    return bytes;
}

// What an older program filed with a body is not taken where it measured otherwise:
// version 2 kept figures of another measure, which are measured again; a curved bar's
// solid, which version 2 swept with the section standing aslant on the arc, version 3
// along a moved copy of the arc, version 4 stood by the world's axes where the arc leaves
// upright and version 5 by where the arc starts, is built again with its figures. A
// straight bar's solid is the one built now, and stays, with the figures of versions 3
// to 5.
TEST_F(BarFilingTest, AnOlderProgramsFiguresAreMeasuredAgain) {
    constexpr double kPi = 3.14159265358979323846;
    for (const auto& [curved, version] :
         {std::pair{false, 2}, {true, 2}, {false, 3}, {true, 3}, {false, 4}, {true, 4}, {false, 5}, {true, 5}}) {
        SCOPED_TRACE(std::string(curved ? "along an arc" : "straight") + ", version " + std::to_string(version));
        auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
        if (curved) {
            auto* pos = new ObjXBLIPos();
            AcDbArc path(AcGePoint3d(0, 0, 0), 3000, 0, kPi);
            pos->SetCurve(&path);
            bar->SetObjectPos(pos);
        }
        double length = 0;
        ASSERT_TRUE(bar->CalLength(length, *bar->GetSolidMode()));
        EXPECT_NEAR(length, curved ? 3000 * kPi : 6000, 1e-6);

        PvProfiledBar current, older;
        ASSERT_EQ(ReadInto(current, Bytes(*bar)), Acad::eOk);
        ASSERT_EQ(ReadInto(older, AsOlderRecord(*bar, static_cast<char>(version))), Acad::eOk);
        const PvSolidBody* now = current.GetBody()->AsSolidBody();
        const PvSolidBody* before = older.GetBody()->AsSolidBody();
        EXPECT_FALSE(now->ReadFromOlderRecord());
        EXPECT_TRUE(now->HasCurrentFigures());
        EXPECT_TRUE(now->HoldsSolids());
        EXPECT_TRUE(before->ReadFromOlderRecord());
        EXPECT_EQ(before->HasCurrentFigures(), version >= 3 && !curved);
        EXPECT_EQ(before->HoldsSolids(), !curved);
        ASSERT_TRUE(older.CalLength(length, *older.GetSolidMode()));
        EXPECT_NEAR(length, curved ? 3000 * kPi : 6000, 1e-6);
    }
}

}  // namespace
