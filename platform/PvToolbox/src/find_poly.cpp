/*
 * Cuts curves where they meet and turns the pieces into a graph of nodes and segments.
 * BuildInterList makes one segment per piece and gives ends within tol of each other the same
 * node. BuildTopConnectNoOverlap takes that segment array over, drops short, repeated and
 * free-ended pieces, and passes the rest to its result. FormCurveSegsbyPoints does only the
 * cutting, for a single curve. The arrays hold raw owning pointers, so callers release them
 * through the Delete functions at the end.
 */
#include <map>
#include <memory>
#include <vector>

#include "PvToolbox/FindPoly.h"
#include "acdbgeom/curve.h"
#include "curve_cuts.h"

namespace {

std::vector<const AcDbCurve*> curvesOf(const AcDbVoidPtrArray& list) {
    std::vector<const AcDbCurve*> curves;
    for (int i = 0; i < list.length(); ++i) {
        const AcDbCurve* curve = AcDbCurve::cast(static_cast<AcDbEntity*>(list[i]));
        if (curve != nullptr) curves.push_back(curve);
    }
    return curves;
}

// The first node within tol wins and keeps the point it was made with. With tol 1, ends at x = 0,
// 0.8 and 1.6 give two nodes: 0.8 joins the one at 0, while 1.6 is too far from it and gets its
// own. Segments can therefore be compared by node address alone.
PNode* nodeAt(PNodeArray& nodes, const AcGePoint3d& point, double tol) {
    for (int i = 0; i < nodes.length(); ++i) {
        if (nodes[i]->point.distanceTo(point) <= tol) return nodes[i];
    }
    auto* node = new PNode{point};
    nodes.append(node);
    return node;
}

// Halfway through the parameter range, which need not be halfway along the length.
AcGePoint3d midPointOf(const AcDbCurve* curve) {
    double start = 0, end = 0;
    AcGePoint3d mid;
    curve->getStartParam(start);
    curve->getEndParam(end);
    curve->getPointAtParam((start + end) / 2, mid);
    return mid;
}

double lengthOf(const AcDbCurve* curve) {
    double end = 0, length = 0;
    curve->getEndParam(end);
    curve->getDistAtParam(end, length);
    return length;
}

// How many piece ends lie on each node (a closed piece's two on its one node).
std::map<const PNode*, int> endCounts(const PConnectSegArray& segs) {
    std::map<const PNode*, int> counts;
    for (int i = 0; i < segs.length(); ++i) {
        ++counts[segs[i]->start];
        ++counts[segs[i]->end];
    }
    return counts;
}

// Equal ends in either direction are not enough: two half circles between (-1,0) and (1,0) share
// both nodes, but their middles (0,1) and (0,-1) lie 2 apart, so both are kept.
bool sameCourse(const PConnectSeg* a, const PConnectSeg* b, double tol) {
    const bool sameEnds = (a->start == b->start && a->end == b->end) || (a->start == b->end && a->end == b->start);
    return sameEnds && midPointOf(a->curve).distanceTo(midPointOf(b->curve)) <= tol;
}

}  // namespace

PConnectSeg::~PConnectSeg() {
    // A curve with a null object id is in no database, so the segment owns it; a database-resident
    // one is left to its database.
    if (curve != nullptr && curve->objectId().isNull()) delete curve;
}

bool FindPoly::BuildInterList(const AcDbVoidPtrArray& curveList, PNodeArray& nodes, PConnectSegArray& segs,
                              double tol) {
    const std::vector<const AcDbCurve*> curves = curvesOf(curveList);
    for (const AcDbCurve* curve : curves) {
        if (!pvtoolbox::isCuttable(curve)) continue;
        std::vector<AcGePoint3d> points;
        pvtoolbox::meetingPoints(curve, curves, tol, points);
        const std::vector<double> params = pvtoolbox::cutParams(curve, points, tol);
        // Each neighbouring pair of parameters bounds one piece, so four parameters give three.
        // Writing i + 1 < size() also keeps an empty list from wrapping the unsigned size below
        // zero.
        for (std::size_t i = 0; i + 1 < params.size(); ++i) {
            auto seg = std::make_unique<PConnectSeg>();
            seg->curve = pvtoolbox::pieceBetween(curve, params[i], params[i + 1]);
            if (seg->curve == nullptr) continue;
            AcGePoint3d a, b;
            seg->curve->getStartPoint(a);
            seg->curve->getEndPoint(b);
            seg->start = nodeAt(nodes, a, tol);
            seg->end = nodeAt(nodes, b, tol);
            segs.append(seg.release());
        }
    }
    return !segs.isEmpty();
}

bool FindPoly::BuildTopConnectNoOverlap(PNodeArray& nodes, PConnectSegArray& segs, PConnectSegArray& result,
                                        double tol) {
    PConnectSegArray kept;
    for (int i = 0; i < segs.length(); ++i) {
        // Ownership moves here: a repeated segment is freed with its curve at the end of the pass,
        // any other goes to kept. That is why segs is emptied afterwards without deleting
        // anything.
        std::unique_ptr<PConnectSeg> seg(segs[i]);
        bool repeats = lengthOf(seg->curve) < tol;
        for (int k = 0; k < kept.length() && !repeats; ++k) repeats = sameCourse(seg.get(), kept[k], tol);
        if (!repeats) kept.append(seg.release());
    }
    segs.setLogicalLength(0);
    // A free end (the end of one piece only) is no crossing: the piece from it to the
    // first crossing, an axis overhanging the outer axes, is no segment, and the node goes.
    const std::map<const PNode*, int> ends = endCounts(kept);
    const auto isFree = [&ends](const PNode* node) { return ends.at(node) == 1; };
    // The end counts were taken before this loop and are not updated as pieces go, so dropping a
    // piece does not turn its neighbour into a free-ended one.
    for (int i = 0; i < kept.length(); ++i) {
        if (isFree(kept[i]->start) || isFree(kept[i]->end)) {
            delete kept[i];
        } else {
            result.append(kept[i]);
        }
    }
    // Runs backwards so that removeAt does not shift nodes still to be visited. The segments on a
    // node with count 1 were deleted just above, so nothing in result points to a node freed here.
    // Nodes that no kept piece touches stay in the array.
    for (int i = nodes.length() - 1; i >= 0; --i) {
        const auto found = ends.find(nodes[i]);
        if (found == ends.end() || found->second != 1) continue;
        delete nodes[i];
        nodes.removeAt(i);
    }
    return !result.isEmpty();
}

bool FindPoly::FormCurveSegsbyPoints(const AcDbCurve* curve, const AcDbVoidPtrArray& curveList,
                                     AcDbVoidPtrArray& pieces, double tol) {
    if (!pvtoolbox::isCuttable(curve)) return false;
    std::vector<AcGePoint3d> points;
    pvtoolbox::meetingPoints(curve, curvesOf(curveList), tol, points);
    const std::vector<double> params = pvtoolbox::cutParams(curve, points, tol);
    // The array may already hold pieces, so success is measured by its growth.
    const int before = pieces.length();
    for (std::size_t i = 0; i + 1 < params.size(); ++i) {
        if (AcDbCurve* piece = pvtoolbox::pieceBetween(curve, params[i], params[i + 1])) pieces.append(piece);
    }
    return pieces.length() > before;
}

// Segments hold plain pointers to these nodes, but their destructor does not follow them, so nodes
// and segments may be deleted in either order.
void FindPoly::DeleteNodeArray(PNodeArray& nodes) {
    for (int i = 0; i < nodes.length(); ++i) delete nodes[i];
    nodes.setLogicalLength(0);
}

void FindPoly::DeleteSegArray(PConnectSegArray& segs) {
    for (int i = 0; i < segs.length(); ++i) delete segs[i];
    segs.setLogicalLength(0);
}

void FindPoly::DeleteNewDbCurves(AcDbVoidPtrArray& curves) {
    // The array stores void pointers; the cast back gives delete a type whose destructor it can
    // run.
    for (int i = 0; i < curves.length(); ++i) delete static_cast<AcDbEntity*>(curves[i]);
    curves.setLogicalLength(0);
}
