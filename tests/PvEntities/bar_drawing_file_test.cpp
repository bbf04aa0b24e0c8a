// A drawing of bars with bodies saved, reopened and saved again.

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "PvEntities/SolidBody.h"
#include "acdb/open_object.h"
#include "bar_fixture.h"

namespace {

using BarDrawingFileTest = BarFixture;

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const AcDb3dSolid* BodyOf(const PvProfiledBar& bar) {
    const auto* body = dynamic_cast<const PvSolidBody*>(bar.GetBody());
    return body != nullptr ? body->CachedSolid() : nullptr;
}

// A body's filed bytes are kept as they were read, so a drawing reopened and saved
// again is the same file, whether its bodies' shapes were made in between or not.
TEST_F(BarDrawingFileTest, ReopenedAndSavedAgainIsTheSameFile) {
    auto plain = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    auto cut = NewBar(AcGePoint3d(0, 2000, 0), AcGePoint3d(4000, 5000, 3000));
    AcArray<AcGePlane> end;
    end.append(AcGePlane(AcGePoint3d(3900, 4925, 2925), AcGeVector3d(-1, 0.2, -0.3)));
    cut->AddCut(end);
    double plainArea = 0;
    ASSERT_NE(BodyOf(*plain), nullptr);
    ASSERT_NE(BodyOf(*cut), nullptr);
    ASSERT_EQ(BodyOf(*plain)->getArea(plainArea), Acad::eOk);
    const AcDbObjectId plainId = append(plain.release());
    append(cut.release());

    pv::test::TempDir dir;
    const std::string first = dir.File("first.dwg");
    ASSERT_EQ(db_->saveAs(first.c_str()), Acad::eOk);
    for (const bool shapesMade : {false, true}) {
        SCOPED_TRACE(shapesMade ? "shapes made" : "bytes unread");
        AcDbDatabase reopened(false);
        ASSERT_EQ(reopened.readDwgFile(first.c_str()), Acad::eOk);
        if (shapesMade) {
            AcDbObjectId id;
            ASSERT_EQ(reopened.getAcDbObjectId(id, false, plainId.handle()), Acad::eOk);
            PvProfiledBar* bar = nullptr;
            ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
            double area = 0;
            ASSERT_NE(BodyOf(*bar), nullptr);
            EXPECT_EQ(BodyOf(*bar)->getArea(area), Acad::eOk);
            EXPECT_NEAR(area, plainArea, 1e-6);
            bar->close();
        }
        const std::string again = dir.File("again.dwg");
        ASSERT_EQ(reopened.saveAs(again.c_str()), Acad::eOk);
        EXPECT_TRUE(FileBytes(again) == FileBytes(first));
    }
}

// What the calculation measures on a bar's solid: its length in the precise mode, its
// height extent and its box.
struct BarFigures {
    double length = 0, low = 0, high = 0;
    AcDbExtents box;
};

BarFigures FiguresOf(const PvProfiledBar& bar) {
    BarFigures figures;
    EXPECT_TRUE(bar.CalLength(figures.length, SolidFactory::kLightBody));
    EXPECT_TRUE(bar.GetHeightExtent(figures.low, figures.high));
    EXPECT_EQ(bar.getGeomExtents(figures.box), Acad::eOk);
    return figures;
}

// The figures measured on a body's solid are filed with it: read back, the body answers
// them to the bit; a change after reading drops them with the solid, and the changed
// solid is measured.
TEST_F(BarDrawingFileTest, FiguresMeasuredOnTheSolidAreFiledWithIt) {
    auto bar = NewBar(AcGePoint3d(0, 2000, 0), AcGePoint3d(4000, 5000, 3000));
    bar->AddCut({AcGePlane(AcGePoint3d(3900, 4925, 2925), AcGeVector3d(-1, 0.2, -0.3))});
    const BarFigures measured = FiguresOf(*bar);
    AcDbMemoryFiler filer;
    ASSERT_EQ(bar->dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    PvProfiledBar read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    const BarFigures filed = FiguresOf(read);
    EXPECT_EQ(filed.length, measured.length);
    EXPECT_EQ(filed.low, measured.low);
    EXPECT_EQ(filed.high, measured.high);
    EXPECT_EQ(filed.box.minPoint(), measured.box.minPoint());
    EXPECT_EQ(filed.box.maxPoint(), measured.box.maxPoint());

    // Moved alike, the bar read and the bar never filed measure the same solid.
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(0, 0, 100));
    read.transformBy(move);
    bar->transformBy(move);
    const BarFigures moved = FiguresOf(read), expected = FiguresOf(*bar);
    EXPECT_GT(std::abs(moved.low - measured.low), 1);
    EXPECT_NEAR(moved.length, expected.length, 1e-9);
    EXPECT_NEAR(moved.low, expected.low, 1e-9);
    EXPECT_NEAR(moved.high, expected.high, 1e-9);
    EXPECT_TRUE(moved.box.maxPoint().isEqualTo(expected.box.maxPoint()));
}

// Only figures the reader takes back are filed: a body that kept a number that is not
// finite, or more numbers than a record may hold, still files and reads back, and measures
// those again at first need.
TEST_F(BarDrawingFileTest, KeptNumbersTheReaderRefusesAreNotFiled) {
    auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0));
    const BarFigures measured = FiguresOf(*bar);
    const auto* body = dynamic_cast<const PvSolidBody*>(bar->GetBody());
    ASSERT_NE(body, nullptr);
    const struct {
        int key;
        std::vector<double> numbers;
    } kept[] = {{1, {1.5, 2.5}},
                {2, {std::numeric_limits<double>::quiet_NaN()}},
                {3, {std::numeric_limits<double>::infinity(), 1}},
                {4, std::vector<double>(1000, 1.0)}};
    for (const auto& k : kept) {
        std::vector<double> numbers;
        body->KeptNumbers(k.key, numbers, [&k](std::vector<double>& out) {
            out = k.numbers;
            return true;
        });
    }
    AcDbMemoryFiler filer;
    ASSERT_EQ(bar->dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    PvProfiledBar read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(FiguresOf(read).length, measured.length);
    const auto* readBody = dynamic_cast<const PvSolidBody*>(read.GetBody());
    ASSERT_NE(readBody, nullptr);
    for (const auto& k : kept) {
        bool measuredAgain = false;
        std::vector<double> numbers;
        readBody->KeptNumbers(k.key, numbers, [&measuredAgain](std::vector<double>&) {
            measuredAgain = true;
            return false;
        });
        EXPECT_EQ(measuredAgain, k.key != 1) << k.key;
        if (!measuredAgain) {
            EXPECT_EQ(numbers, k.numbers);
        }
    }
}

}  // namespace
