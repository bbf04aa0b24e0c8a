// A drawing of bars with bodies saved, reopened and saved again.

#include <fstream>
#include <iterator>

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

}  // namespace
