// Bars in a drawing: the solid the stored placement gives, in every solid mode, before
// and after the drawing is saved and reopened.

#include <functional>
#include <string>
#include <vector>

#include "PvSolids/SolidFactory.h"
#include "acdb/block_table.h"
#include "acdb/open_object.h"
#include "bar_fixture.h"

namespace {

// What a bar's solid shows: its box and its surface area.
struct SolidPrint {
    bool built = false;
    AcGePoint3d low, high;
    double area = 0;
};

void ExpectSamePrint(const SolidPrint& actual, const SolidPrint& expected) {
    ASSERT_TRUE(actual.built);
    ASSERT_TRUE(expected.built);
    EXPECT_TRUE(actual.low.isEqualTo(expected.low, AcGeTol(1e-6, 1e-6))) << actual.low.x << " " << actual.low.y;
    EXPECT_TRUE(actual.high.isEqualTo(expected.high, AcGeTol(1e-6, 1e-6))) << actual.high.x << " " << actual.high.y;
    EXPECT_NEAR(actual.area, expected.area, 1e-6 * expected.area);
}

class DrawnBarTest : public BarFixture {
protected:
    void TearDown() override {
        SolidFactory::SetMode(SolidFactory::kHostSolid);
        BarFixture::TearDown();
    }

    static SolidPrint PrintOf(const PvProfiledBar& bar) {
        SolidPrint print;
        std::unique_ptr<AcDb3dSolid> solid(bar.GetSolid(nullptr));
        AcDbExtents box;
        if (!solid || solid->getGeomExtents(box) != Acad::eOk || solid->getArea(print.area) != Acad::eOk) return print;
        print.built = true;
        print.low = box.minPoint();
        print.high = box.maxPoint();
        return print;
    }

    // Opens the bar of the handle in the drawing for read and hands it to check, with
    // model space open for read as a command that lists it (or the saver) has it.
    static void WithBar(AcDbDatabase& db, const AcDbHandle& handle, const std::function<void(PvProfiledBar&)>& check) {
        AcDbObjectId id;
        ASSERT_EQ(db.getAcDbObjectId(id, false, handle), Acad::eOk);
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
        PvProfiledBar* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
        if (bar != nullptr) {
            check(*bar);
            bar->close();
        }
        space->close();
    }

    // Saves the drawing and reads it into reopened_.
    void SaveAndReopen() {
        const std::string path = dir_.File("bars.dwg");
        ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
        reopened_ = std::make_unique<AcDbDatabase>(false);
        ASSERT_EQ(reopened_->readDwgFile(path.c_str()), Acad::eOk);
    }

    pv::test::TempDir dir_;
    std::unique_ptr<AcDbDatabase> reopened_;
};

// The angle turns the section from its unturned position, whatever it was before.
TEST_F(DrawnBarTest, TheStoredAngleAloneTurnsTheSection) {
    std::vector<AcDbHandle> handles;
    for (const std::vector<double>& angles : {std::vector<double>{30, 45}, {45}, {30}, {15}}) {
        auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
        for (double angle : angles) ASSERT_EQ(bar->SetInsPtInfo(8, 0, 0, angle), 1);
        handles.push_back(append(bar.release()).handle());
    }
    SolidPrint prints[4];
    for (int i = 0; i < 4; ++i) WithBar(*db_, handles[i], [&](PvProfiledBar& bar) { prints[i] = PrintOf(bar); });
    ExpectSamePrint(prints[0], prints[1]);
    // The turns differ enough to tell apart: 30 and then 45 is neither 15 nor 30.
    EXPECT_GT(prints[0].high.distanceTo(prints[3].high), 10.0);
    EXPECT_GT(prints[0].high.distanceTo(prints[2].high), 10.0);

    SaveAndReopen();
    WithBar(*reopened_, handles[0], [&](PvProfiledBar& bar) {
        ExpectSamePrint(PrintOf(bar), prints[1]);
        // A record whose solid was rebuilt from its data again gives the same.
        bar.upgradeOpen();
        bar.GetBody()->RebuildSolid();
        ExpectSamePrint(PrintOf(bar), prints[1]);
    });
}

TEST_F(DrawnBarTest, EverySolidModeBuildsTheSameBody) {
    const PvSectionID tapered = AddTaperedSection(kSecTaperedHSymmetric, "(400~600)*200*8*10");
    ASSERT_TRUE(tapered.IsValidId());
    struct Case {
        const char* what;
        std::function<std::unique_ptr<PvProfiledBar>()> make;
        bool hasProfileArea;
    };
    const Case cases[] = {
        {"plain", [&] { return NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)); }, true},
        {"cut",
         [&] {
             auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
             bar->AddCut(AcArray<AcGePlane>{AcGePlane(AcGePoint3d(5800, 0, 0), AcGeVector3d(-1, 0, 1))});
             return bar;
         },
         true},
        {"tapered",
         [&] {
             auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(5000, 0, 0));
             bar->SetSectionID(tapered);
             return bar;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbHandle handles[3];
        for (const SolidFactory::Mode mode : SolidFactory::kAllModes) {
            SolidFactory::SetMode(mode);
            auto bar = c.make();
            ASSERT_EQ(*bar->GetSolidMode(), mode);
            handles[mode] = append(bar.release()).handle();
        }
        SolidPrint prints[3];
        double lengths[3] = {}, areas[3] = {};
        for (const SolidFactory::Mode mode : SolidFactory::kAllModes) {
            SCOPED_TRACE(mode);
            WithBar(*db_, handles[mode], [&](PvProfiledBar& bar) {
                prints[mode] = PrintOf(bar);
                EXPECT_TRUE(bar.CalLength(lengths[mode], mode));
                EXPECT_EQ(bar.GetProfileArea(areas[mode], false), c.hasProfileArea);
            });
            ExpectSamePrint(prints[mode], prints[0]);
            EXPECT_GT(lengths[mode], 4000);
            EXPECT_NEAR(lengths[mode], lengths[0], 1e-6);
            EXPECT_NEAR(areas[mode], areas[0], 1e-6 * areas[0]);
        }
        SaveAndReopen();
        for (const SolidFactory::Mode mode : SolidFactory::kAllModes) {
            SCOPED_TRACE(mode);
            WithBar(*reopened_, handles[mode], [&](PvProfiledBar& bar) {
                // The solid was filed with the bar: nothing is waiting to be built.
                EXPECT_EQ(bar.GetBody()->GetPendingFlag(), 0u);
                ExpectSamePrint(PrintOf(bar), prints[0]);
            });
        }
    }
}

}  // namespace
