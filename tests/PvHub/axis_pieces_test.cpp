// The pieces of an axis line between the other axis lines, overhanging ends left out.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "PvToolbox/FindPoly.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "placement/axis_curves.h"

namespace {

using pvhub::AxisCurves;
using pvhub::DropOverhangingEnds;
using pvhub::kAxisTol;
using std::numbers::pi;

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
    // The axes object owns its lines and lends them out through All(), so it has to outlive the
    // calls below.
    const AxisCurves axes = CrossLines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcDbLine picked(AcGePoint3d(c.startX, c.y, 0), AcGePoint3d(c.endX, c.y, 0));
        AcDbVoidPtrArray pieces;
        // The picked line is cut where the cross lines meet it, then end pieces that stop short of
        // a cross line are dropped. From -1000 to 13000 the cuts at 0, 6000 and 12000 give four
        // pieces; the first and last overhang, which leaves the two bays.
        FindPoly::FormCurveSegsbyPoints(&picked, axes.All(), pieces, kAxisTol);
        DropOverhangingEnds(pieces, axes.All());
        // The loop below indexes the expected list by piece, so a different count has to end the
        // test here.
        ASSERT_EQ(pieces.length(), static_cast<int>(c.pieces.size()));
        for (int i = 0; i < pieces.length(); ++i) {
            const auto* piece = static_cast<const AcDbLine*>(pieces[i]);
            EXPECT_NEAR(piece->startPoint().x, c.pieces[i].first, 1e-6);
            EXPECT_NEAR(piece->endPoint().x, c.pieces[i].second, 1e-6);
        }
        // The array holds plain pointers to newly made curves, so they must be deleted explicitly.
        FindPoly::DeleteNewDbCurves(pieces);
    }
}

TEST(AxisPieces, OthersLeaveOutThePickedAxis) {
    AxisCurves axes;
    AcDbObjectId picked;
    // The numbers 7 and 8 only have to differ, so that the two axes can be told apart by id.
    picked.setFromOldId(7);
    AcDbObjectId other;
    other.setFromOldId(8);
    axes.Add(picked, std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
    axes.Add(other, std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1000, 0)));
    EXPECT_EQ(axes.All().length(), 2);
    // Others goes by id: the level line stored under the picked id is left out, and the upright
    // one remains.
    ASSERT_EQ(axes.Others(picked).length(), 1);
    EXPECT_EQ(static_cast<const AcDbLine*>(axes.Others(picked)[0])->endPoint(), AcGePoint3d(0, 1000, 0));
}

TEST(AxisPieces, AStretchOfAnAxisDrawnAgainCutsNoPickedLine) {
    AxisCurves axes = CrossLines();
    AcDbObjectId picked;
    picked.setFromOldId(7);
    axes.Add(picked, std::make_unique<AcDbLine>(AcGePoint3d(-1000, 0, 0), AcGePoint3d(13000, 0, 0)));
    // This stretch lies on the picked axis but has another id, so leaving out the picked id alone
    // would keep it. Across has to drop it as well, which leaves the three cross lines.
    axes.Add(AcDbObjectId::kNull, std::make_unique<AcDbLine>(AcGePoint3d(3000, 0, 0), AcGePoint3d(9000, 0, 0)));
    ASSERT_EQ(axes.Across(picked).length(), 3);
    AcDbLine line(AcGePoint3d(-1000, 0, 0), AcGePoint3d(13000, 0, 0));
    AcDbVoidPtrArray pieces;
    FindPoly::FormCurveSegsbyPoints(&line, axes.Across(picked), pieces, kAxisTol);
    DropOverhangingEnds(pieces, axes.Across(picked));
    // The pieces are the bays 0 to 6000 and 6000 to 12000, as without the second drawing. Cuts at
    // its ends, 3000 and 9000, would give more.
    ASSERT_EQ(pieces.length(), 2);
    EXPECT_NEAR(static_cast<const AcDbLine*>(pieces[0])->endPoint().x, 6000, 1e-6);
    FindPoly::DeleteNewDbCurves(pieces);
}

// Lengths of the segments between crossings of the curves, after the joins.
std::vector<double> SegmentLengths(std::vector<std::unique_ptr<AcDbCurve>> curves) {
    AcDbVoidPtrArray list;
    // The list only borrows the curves. The parameter taken by value keeps them alive until the
    // function returns.
    for (const auto& curve : curves) list.append(curve.get());
    PNodeArray nodes;
    PConnectSegArray cut, segments;
    // The order matters: the first call fills nodes and cut, the second turns those into segments,
    // and the join then works on the segments in place, with the original curves at hand.
    FindPoly::BuildInterList(list, nodes, cut, kAxisTol);
    FindPoly::BuildTopConnectNoOverlap(nodes, cut, segments, kAxisTol);
    pvhub::JoinPassingSegments(segments, list);
    std::vector<double> lengths;
    for (int i = 0; i < segments.length(); ++i) {
        double end = 0, length = 0;
        // The distance along the curve at its end parameter is its length, which works for lines
        // and arcs alike.
        segments[i]->curve->getEndParam(end);
        segments[i]->curve->getDistAtParam(end, length);
        lengths.push_back(length);
        // A segment has to link two different nodes; a piece that returns to its own node would be
        // caught here.
        EXPECT_NE(segments[i]->start, segments[i]->end);
    }
    // The segments refer to nodes through start and end, so they are released before the nodes.
    // The lengths have been copied out by then.
    FindPoly::DeleteSegArray(segments);
    FindPoly::DeleteNodeArray(nodes);
    return lengths;
}

std::unique_ptr<AcDbCurve> Line(double x1, double y1, double x2, double y2) {
    return std::make_unique<AcDbLine>(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
}

// Three axes each way, 6000 apart, and the extra lines.
std::vector<std::unique_ptr<AcDbCurve>> Grid(std::vector<std::unique_ptr<AcDbCurve>> extra) {
    std::vector<std::unique_ptr<AcDbCurve>> curves;
    // Each pass adds one upright and one level axis, so the curves alternate in direction and the
    // extra ones follow after all six.
    for (double at : {0.0, 6000.0, 12000.0}) {
        curves.push_back(Line(at, 0, at, 12000));
        curves.push_back(Line(0, at, 12000, at));
    }
    for (auto& curve : extra) curves.push_back(std::move(curve));
    return curves;
}

// Six axes with two bays each make 12 segments. A bay split by an extra line would raise the count
// and bring in shorter lengths.
void ExpectTwelveBays(const std::vector<double>& lengths) {
    ASSERT_EQ(lengths.size(), 12u);
    for (double length : lengths) EXPECT_NEAR(length, 6000, 1e-6);
}

TEST(AxisPieces, AStretchDrawnTwiceSplitsNoBay) {
    std::vector<std::unique_ptr<AcDbCurve>> footCopy;
    // The copy covers the lower half of the bay from 0 to 6000 on the middle upright axis. Its end
    // at 3000 meets no other axis, so the bay must not be cut there.
    footCopy.push_back(Line(6000, 0, 6000, 3000));
    ExpectTwelveBays(SegmentLengths(Grid(std::move(footCopy))));
    // Over a crossing, and past the grid's edge.
    std::vector<std::unique_ptr<AcDbCurve>> overlaps;
    // This one starts and ends in the middle of a bay and passes the crossing at x 6000, which
    // must still divide the axis.
    overlaps.push_back(Line(3000, 6000, 9000, 6000));
    // Starts halfway up a bay and runs 2000 past the last level axis. The part beyond 12000
    // reaches no further crossing and gives no segment.
    overlaps.push_back(Line(12000, 9000, 12000, 14000));
    ExpectTwelveBays(SegmentLengths(Grid(std::move(overlaps))));
    // A quarter ring and its first half drawn again, between two radial axes.
    std::vector<std::unique_ptr<AcDbCurve>> ring;
    ring.push_back(std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), 6000, 0, pi / 2));
    ring.push_back(std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), 6000, 0, pi / 4));
    ring.push_back(Line(0, 0, 7000, 0));
    ring.push_back(Line(0, 0, 0, 7000));
    // The ring must come out whole, about 9424.8 long, without a cut at pi / 4 where its second
    // drawing ends. The radial axes are 7000 long but count only from their shared origin to the
    // ring, so 6000 each.
    const std::vector<double> lengths = SegmentLengths(std::move(ring));
    ASSERT_EQ(lengths.size(), 3u);
    EXPECT_NEAR(lengths[0], 6000 * pi / 2, 1e-6);
    EXPECT_NEAR(lengths[1], 6000, 1e-6);
    EXPECT_NEAR(lengths[2], 6000, 1e-6);
}

TEST(AxisPieces, AnAxisCrossingOnlyOneOtherStillCutsIt) {
    // Three upright axes across one level axis: they have no segments of their own, and
    // the level axis keeps its two between them.
    std::vector<std::unique_ptr<AcDbCurve>> curves;
    curves.push_back(Line(-1000, 0, 6500, 0));
    for (double x : {0.0, 6000.0, 6400.0}) curves.push_back(Line(x, -1000, x, 7000));
    // The level axis is crossed at 0, 6000 and 6400, which gives 6000 and 400. Its ends, 1000
    // before the first crossing and 100 after the last, are left out.
    const std::vector<double> lengths = SegmentLengths(std::move(curves));
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_NEAR(lengths[0], 6000, 1e-6);
    EXPECT_NEAR(lengths[1], 400, 1e-6);
}

}  // namespace
