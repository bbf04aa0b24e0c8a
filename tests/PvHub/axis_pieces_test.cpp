// The pieces of an axis line between the other axis lines, overhanging ends left out.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "PvToolbox/FindPoly.h"
#include "acdbgeom/line.h"
#include "placement/axis_curves.h"

namespace {

using pvhub::AxisCurves;
using pvhub::DropOverhangingEnds;
using pvhub::kAxisTol;

// Three cross lines at x 0, 6000 and 12000, each from y -1000 to 13000.
AxisCurves CrossLines() {
    AxisCurves axes;
    for (double x : {0.0, 6000.0, 12000.0})
        axes.Add(AcDbObjectId::kNull, std::make_unique<AcDbLine>(AcGePoint3d(x, -1000, 0), AcGePoint3d(x, 13000, 0)));
    return axes;
}

TEST(AxisPieces, InnerPiecesOfAPickedLine) {
    struct Case {
        const char* what;
        double startX, endX, y;
        std::vector<std::pair<double, double>> pieces;  // x of each kept piece's ends
    };
    const Case cases[] = {
        {"overhangs both outer lines", -1000, 13000, 0, {{0, 6000}, {6000, 12000}}},
        {"ends on the outer lines", 0, 12000, 0, {{0, 6000}, {6000, 12000}}},
        {"an end within 0.1 of a line keeps its piece", 0.05, 13000, 0, {{0.05, 6000}, {6000, 12000}}},
        {"an end 0.2 short of a line is an overhang", 0.2, 12000, 0, {{6000, 12000}}},
        {"crosses nothing: the whole line", 1000, 5000, 0, {{1000, 5000}}},
        {"crosses one line: both ends overhang", 3000, 9000, 0, {}},
    };
    const AxisCurves axes = CrossLines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcDbLine picked(AcGePoint3d(c.startX, c.y, 0), AcGePoint3d(c.endX, c.y, 0));
        AcDbVoidPtrArray pieces;
        FindPoly::FormCurveSegsbyPoints(&picked, axes.All(), pieces, kAxisTol);
        DropOverhangingEnds(pieces, axes.All());
        ASSERT_EQ(pieces.length(), static_cast<int>(c.pieces.size()));
        for (int i = 0; i < pieces.length(); ++i) {
            const auto* piece = static_cast<const AcDbLine*>(pieces[i]);
            EXPECT_NEAR(piece->startPoint().x, c.pieces[i].first, 1e-6);
            EXPECT_NEAR(piece->endPoint().x, c.pieces[i].second, 1e-6);
        }
        FindPoly::DeleteNewDbCurves(pieces);
    }
}

TEST(AxisPieces, OthersLeaveOutThePickedAxis) {
    AxisCurves axes;
    AcDbObjectId picked;
    picked.setFromOldId(7);
    AcDbObjectId other;
    other.setFromOldId(8);
    axes.Add(picked, std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
    axes.Add(other, std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1000, 0)));
    EXPECT_EQ(axes.All().length(), 2);
    ASSERT_EQ(axes.Others(picked).length(), 1);
    EXPECT_EQ(static_cast<const AcDbLine*>(axes.Others(picked)[0])->endPoint(), AcGePoint3d(0, 1000, 0));
}

}  // namespace
