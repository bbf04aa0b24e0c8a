/*
 * Cuts strokes and filters labels against the clipping planes of the live view. The view and its
 * clipping settings become a slab, a range of depths measured from the view centre along the view
 * direction. clipStrokes passes the end depths of a segment to clipSegment, which answers with the
 * part inside, and joins such parts into one piece as long as they run on without a gap. Labels
 * are not cut but kept or dropped whole by their position.
 */
#include "view_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "aced/view.h"
#include "aced/view_settings.h"

namespace aced {

namespace {

// Widens the slab a little so that rounding does not drop geometry lying in a plane.
// AcEdViewSettings::isBetweenClipPlanes uses the same allowance, and the two must stay equal for
// strokes and labels to agree.
constexpr double kOnPlane = 1e-9;

struct Slab {
    AcGePoint3d target;
    AcGeVector3d along;
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();

    double depth(const AcGePoint3d& p) const { return (p - target).dotProduct(along); }
};

Slab currentSlab() {
    const AcEdView& view = AcEdView::instance();
    const AcEdViewClipping& clipping = AcEdViewSettings::instance().clipping();
    Slab slab{view.center(), view.viewDirection().normal()};
    // Depth grows towards the eye, so the back plane is the lower bound. A plane that is off, or a
    // front plane at the eye, leaves its side infinite.
    if (clipping.backOn) slab.low = clipping.back - kOnPlane;
    if (clipping.frontOn && !clipping.frontAtEye) slab.high = clipping.front + kOnPlane;
    return slab;
}

// The part of the segment inside the slab, as parameters 0..1; false when none.
bool clipSegment(const Slab& slab, double d0, double d1, double& t0, double& t1) {
    t0 = 0.0;
    t1 = 1.0;
    const double change = d1 - d0;
    for (const auto& [bound, below] : {std::pair{slab.low, true}, std::pair{slab.high, false}}) {
        if (std::isinf(bound)) continue;
        // A segment parallel to the planes never crosses them, so it is in or out as a whole, and
        // the division below is avoided.
        if (change == 0.0) {
            if (below ? d0 < bound : d0 > bound) return false;
            continue;
        }
        // With low = 0, no high plane and depths -1 to 3, t is 1 / 4: t0 becomes 0.25 and t1 stays
        // 1.
        const double t = (bound - d0) / change;
        // Entering across the low plane when depth grows, across the high one when it falls.
        if ((change > 0.0) == below)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

}  // namespace

std::vector<acgs::Stroke> clipStrokes(const std::vector<acgs::Stroke>& strokes) {
    if (!AcEdViewSettings::instance().clips()) return strokes;
    const Slab slab = currentSlab();
    std::vector<acgs::Stroke> kept;
    for (const acgs::Stroke& stroke : strokes) {
        std::vector<AcGePoint3d> points = stroke.points;
        if (stroke.closed && points.size() > 2) points.push_back(points.front());
        if (points.size() == 1) {
            if (const double d = slab.depth(points[0]); d >= slab.low && d <= slab.high) kept.push_back(stroke);
            continue;
        }
        const std::size_t before = kept.size();
        acgs::Stroke piece = stroke;
        piece.closed = false;
        piece.points.clear();
        auto flush = [&] {
            if (piece.points.size() >= 2) kept.push_back(piece);
            piece.points.clear();
        };
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const AcGePoint3d& a = points[i];
            const AcGePoint3d& b = points[i + 1];
            double t0 = 0.0, t1 = 1.0;
            if (!clipSegment(slab, slab.depth(a), slab.depth(b), t0, t1)) {
                flush();
                continue;
            }
            const AcGePoint3d start = a + (b - a) * t0;
            const AcGePoint3d end = a + (b - a) * t1;
            // When t0 is 0 and a piece is open, that piece already ends at a, so only the end is
            // added.
            if (piece.points.empty() || t0 > 0.0) {
                flush();
                piece.points.push_back(start);
            }
            piece.points.push_back(end);
            if (t1 < 1.0) flush();
        }
        flush();
        // A closed stroke wholly inside stays the polygon it was.
        if (stroke.closed && kept.size() == before + 1 && kept.back().points.size() == points.size()) {
            kept.back() = stroke;
        }
    }
    return kept;
}

std::vector<acgs::Label> clipLabels(const std::vector<acgs::Label>& labels) {
    if (!AcEdViewSettings::instance().clips()) return labels;
    std::vector<acgs::Label> kept;
    for (const acgs::Label& label : labels)
        if (AcEdViewSettings::instance().isBetweenClipPlanes(label.position)) kept.push_back(label);
    return kept;
}

}  // namespace aced
