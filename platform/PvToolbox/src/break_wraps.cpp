// Tracing the closed outlines that cut curves wrap, and the least-area rectangle
// around an outline.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "PvToolbox/FindPoly.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/polyline.h"
#include "bulge_area.h"

namespace {

// One direction of travel along a cut piece.
struct HalfEdge {
    // Index into the piece array the Tracer was built on.
    int segment = 0;
    bool forward = true;  // from the piece's start to its end
    PNode* from = nullptr;
    PNode* to = nullptr;
    double leaving = 0;  // the plan angle of the direction it leaves its first node in
};

// The Tracer stores the two directions of piece s side by side, forward at 2s and backward at 2s +
// 1, so flipping the lowest bit turns 6 into 7 and 7 into 6. Storing half-edges in another order
// would break this.
int twinOf(int halfEdge) { return halfEdge ^ 1; }

// The plan direction in which travel along the piece leaves its start (or its end,
// going backwards).
double leavingAngle(const AcDbCurve* curve, bool forward) {
    double param = 0;
    forward ? curve->getStartParam(param) : curve->getEndParam(param);
    AcGeVector3d direction;
    curve->getFirstDeriv(param, direction);
    // The derivative points the way the parameter grows, so at the end it points out of the piece;
    // travel that starts there goes the opposite way.
    if (!forward) direction = -direction;
    return std::atan2(direction.y, direction.x);
}

// The bulge of the piece travelled in that direction: 0 for a line.
double bulgeOf(const AcDbCurve* curve, bool forward) {
    const AcDbArc* arc = AcDbArc::cast(curve);
    if (arc == nullptr) return 0.0;
    // A bulge is the tangent of a quarter of the sweep: a half circle gives tan(pi / 4) = 1, and
    // the same half circle travelled backwards gives -1.
    double bulge = std::tan(arc->totalAngle() / 4);
    if (arc->normal().z < 0) bulge = -bulge;  // clockwise seen from above
    return forward ? bulge : -bulge;
}

struct Loop {
    std::vector<int> halfEdges;
    double area = 0;  // positive counter-clockwise
};

// Builds a graph of half-edges from the cut pieces, walks its loops and turns them into outlines.
// It keeps a reference to the piece array and reads the curves and nodes through it, so the pieces
// must not be freed before the last polylineOf or centreOf call.
class Tracer {
public:
    explicit Tracer(const PConnectSegArray& segs) : segs_(segs) {
        std::vector<bool> alive(static_cast<std::size_t>(segs.length()), true);
        dropLooseEnds(alive);
        for (int s = 0; s < segs.length(); ++s) {
            for (bool forward : {true, false}) {
                HalfEdge h;
                h.segment = s;
                h.forward = forward;
                h.from = forward ? segs[s]->start : segs[s]->end;
                h.to = forward ? segs[s]->end : segs[s]->start;
                h.leaving = leavingAngle(segs[s]->curve, forward);
                // Dropped pieces are stored too, so that half-edge numbers keep matching piece
                // numbers; inGraph_ is what leaves them out.
                halfEdges_.push_back(h);
            }
        }
        inGraph_.assign(halfEdges_.size(), false);
        for (int h = 0; h < static_cast<int>(halfEdges_.size()); ++h) {
            const HalfEdge& e = halfEdges_[static_cast<std::size_t>(h)];
            // A piece that starts and ends at the same node survives dropLooseEnds, since it
            // counts twice at that node, and is left out here.
            if (!alive[static_cast<std::size_t>(e.segment)] || e.from == e.to) continue;
            inGraph_[static_cast<std::size_t>(h)] = true;
            around_[e.from].push_back(h);
        }
        for (auto& [node, out] : around_) {
            // Ascending angle is counter-clockwise order around the node; next() relies on it to
            // find the neighbouring half-edge.
            std::sort(out.begin(), out.end(),
                      [&](int a, int b) { return halfEdges_[a].leaving < halfEdges_[b].leaving; });
        }
    }

    // Every loop of the plan graph: the faces (counter-clockwise) and the outer
    // boundaries of the groups (clockwise).
    std::vector<Loop> loops() const {
        std::vector<Loop> found;
        std::vector<bool> used(halfEdges_.size(), false);
        for (int first = 0; first < static_cast<int>(halfEdges_.size()); ++first) {
            // Each half-edge is walked once at most, so a piece in the graph can serve two loops,
            // one on either side of it.
            if (!inGraph_[static_cast<std::size_t>(first)] || used[static_cast<std::size_t>(first)]) continue;
            Loop loop;
            int h = first;
            while (h >= 0 && !used[static_cast<std::size_t>(h)]) {
                used[static_cast<std::size_t>(h)] = true;
                loop.halfEdges.push_back(h);
                h = next(h);
            }
            // The walk closes only when it comes back to the half-edge it began with; next()
            // returning -1 or running into another used half-edge ends it elsewhere.
            if (h != first) continue;  // an open trail: no outline
            loop.area = areaOf(loop.halfEdges);
            found.push_back(std::move(loop));
        }
        return found;
    }

    // The same outline walked the other way: the order is reversed and each half-edge replaced by
    // its twin, so that one still ends where the following one starts.
    std::vector<int> reversed(const std::vector<int>& loop) const {
        std::vector<int> back;
        for (auto it = loop.rbegin(); it != loop.rend(); ++it) back.push_back(twinOf(*it));
        return back;
    }

    // The caller owns the new polyline. Each vertex is the start of a half-edge and carries the
    // bulge of the segment leaving it; closing the polyline supplies the last segment. The loop
    // must not be empty, since elevation and properties come from its first half-edge.
    AcDbPolyline* polylineOf(const std::vector<int>& loop) const {
        auto* outline = new AcDbPolyline();
        for (int h : loop) {
            const HalfEdge& e = halfEdges_[static_cast<std::size_t>(h)];
            outline->addVertexAt(outline->numVerts(), AcGePoint2d(e.from->point.x, e.from->point.y),
                                 bulgeOf(segs_[e.segment]->curve, e.forward));
        }
        outline->setElevation(halfEdges_[static_cast<std::size_t>(loop.front())].from->point.z);
        outline->setClosed(true);
        outline->setPropertiesFrom(segs_[halfEdges_[static_cast<std::size_t>(loop.front())].segment]->curve);
        return outline;
    }

    // The mean of the loop's corner points, not the centroid of its area: many short pieces on one
    // side pull it that way.
    AcGePoint3d centreOf(const std::vector<int>& loop) const {
        AcGeVector3d sum;
        for (int h : loop) sum += halfEdges_[static_cast<std::size_t>(h)].from->point.asVector();
        return AcGePoint3d::kOrigin + sum / static_cast<double>(loop.size());
    }

private:
    // Pieces with an end that no other piece reaches wrap nothing; taking them away
    // may free further ends.
    void dropLooseEnds(std::vector<bool>& alive) const {
        // Repeats until a pass removes nothing. In a chain of three pieces hanging from a closed
        // outline, the first pass takes the outermost, which frees the end of the middle one for
        // the second pass, and so on. Degrees are counted afresh each pass from the pieces still
        // alive.
        for (bool changed = true; changed;) {
            changed = false;
            std::map<const PNode*, int> degree;
            for (int s = 0; s < segs_.length(); ++s) {
                if (!alive[static_cast<std::size_t>(s)]) continue;
                ++degree[segs_[s]->start];
                ++degree[segs_[s]->end];
            }
            for (int s = 0; s < segs_.length(); ++s) {
                if (alive[static_cast<std::size_t>(s)] && (degree[segs_[s]->start] < 2 || degree[segs_[s]->end] < 2)) {
                    alive[static_cast<std::size_t>(s)] = false;
                    changed = true;
                }
            }
        }
    }

    // The half-edge that follows h with the face on its left: at h's end, the next
    // one clockwise from the way back.
    int next(int h) const {
        // With half-edges leaving at -90, 0, 90 and 180 degrees, travel arriving eastwards has its
        // way back at 180 and goes on at 90, a left turn. Arriving northwards, the way back is at
        // -90, the first entry, and the choice wraps round to 180, again a left turn.
        const HalfEdge& e = halfEdges_[static_cast<std::size_t>(h)];
        const auto it = around_.find(e.to);
        if (it == around_.end()) return -1;
        const std::vector<int>& out = it->second;
        const auto back = std::find(out.begin(), out.end(), twinOf(h));
        if (back == out.end()) return -1;
        const std::size_t at = static_cast<std::size_t>(back - out.begin());
        // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero
        // when the way back is the first entry.
        return out[(at + out.size() - 1) % out.size()];
    }

    double areaOf(const std::vector<int>& loop) const {
        // The shoelace sum gives the area of the straight chords, and each arc adds or takes the
        // part between itself and its chord. For a circle of radius 1 made of two half circles
        // travelled counter-clockwise the chords cancel to 0 and each bulge adds pi / 2, giving
        // pi.
        double twice = 0, bulges = 0;
        for (int h : loop) {
            const HalfEdge& e = halfEdges_[static_cast<std::size_t>(h)];
            const AcGePoint2d a(e.from->point.x, e.from->point.y), b(e.to->point.x, e.to->point.y);
            twice += a.x * b.y - b.x * a.y;
            bulges += pvtoolbox::bulgeSegmentArea(a, b, bulgeOf(segs_[e.segment]->curve, e.forward));
        }
        return twice / 2 + bulges;
    }

    const PConnectSegArray& segs_;
    std::vector<HalfEdge> halfEdges_;
    std::vector<bool> inGraph_;
    std::map<const PNode*, std::vector<int>> around_;
};

}  // namespace

// Cuts the curves at their meetings, traces the loops and appends one closed polyline per outline,
// which the caller owns. Nodes and pieces go to the caller when the matching array is given and
// are deleted otherwise. Returns the number of outlines added by this call.
int FindPoly::GetAllBreakWraps(AcDbVoidPtrArray curves, bool outerOnly, bool largestFirst, PNodeArray* nodesOut,
                               PConnectSegArray* segsOut, AcDbVoidPtrArray& wraps, AcGeDoubleArray* areas,
                               AcGePoint3dArray* centres, AcArray<int>* edgeCounts, double tol) {
    PNodeArray nodes;
    PConnectSegArray cut, segs;
    BuildInterList(curves, nodes, cut, tol);
    BuildTopConnectNoOverlap(nodes, cut, segs, tol);

    const Tracer tracer(segs);
    struct Found {
        std::vector<int> loop;
        double area;
    };
    std::vector<Found> found;
    // Loops no larger than this are dropped as slivers: with tol 0.01 an outline must enclose more
    // than 0.0001.
    const double smallest = tol * tol;
    for (const Loop& loop : tracer.loops()) {
        if (!outerOnly && loop.area > smallest) found.push_back({loop.halfEdges, loop.area});
        // Outer boundaries come out clockwise with negative area, so they are turned round and the
        // sign changed; both modes then deliver counter-clockwise outlines with positive areas.
        if (outerOnly && loop.area < -smallest) found.push_back({tracer.reversed(loop.halfEdges), -loop.area});
    }
    if (largestFirst) {
        std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.area > b.area; });
    }
    // One entry goes to each requested array per outline, in the same order, so the entries added
    // here match by position.
    for (const Found& f : found) {
        wraps.append(tracer.polylineOf(f.loop));
        if (areas != nullptr) areas->append(f.area);
        if (centres != nullptr) centres->append(tracer.centreOf(f.loop));
        if (edgeCounts != nullptr) edgeCounts->append(static_cast<int>(f.loop.size()));
    }

    if (segsOut != nullptr) {
        // Pieces handed out without their nodes keep no pointers to freed ones.
        if (nodesOut == nullptr) {
            for (int i = 0; i < segs.length(); ++i) segs[i]->start = segs[i]->end = nullptr;
        }
        segsOut->append(segs);
    } else {
        // Pieces may be freed only now, after the polylines have taken their bulges and properties
        // from the curves.
        DeleteSegArray(segs);
    }
    if (nodesOut != nullptr) {
        nodesOut->append(nodes);
    } else {
        DeleteNodeArray(nodes);
    }
    return static_cast<int>(found.size());
}
