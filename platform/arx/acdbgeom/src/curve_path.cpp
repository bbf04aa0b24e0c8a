/*
 * Holds a curve as an ordered list of line and arc pieces and answers geometric queries on it. A
 * parameter query finds the owning piece, which maps the parameter linearly to a line fraction or
 * an arc angle and evaluates there; distance queries add up whole pieces before the owning one.
 * Intersections and extended closest points wrap pieces in Reach, which says which ends may run
 * on. Pieces must be added in path order with rising, adjoining parameter ranges, since the
 * searches and sums walk the list from front to back.
 */
#include "curve_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace acdbgeom_detail {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Parameters this close to a path end still count as on the path.
constexpr double kParamSlack = 1e-9;

// A piece as it takes part in an extended query: a line piece may run on along its
// carrier past either end, an arc piece that may run on becomes its whole circle.
struct Reach {
    // Points into the path's own vector, so a Reach must not outlive the path or be kept while
    // pieces are added.
    const PathPiece* piece;
    bool back;  // may run back past its start
    bool on;  // may run on past its end

    // The range of the carrier fraction a line point may have.
    bool allowsFraction(double fraction) const {
        // Turns the point tolerance, a distance, into a fraction of this line. With a tolerance of
        // 0.01 and a length of 10 the slack is 0.001, so a line bounded at both ends accepts
        // -0.001 to 1.001.
        const double length = piece->line.length();
        const double slack = length > 0.0 ? AcGeContext::gTol.equalPoint() / length : 0.0;
        return (back || fraction >= -slack) && (on || fraction <= 1.0 + slack);
    }
    double fractionOf(const AcGePoint3d& pnt) const {
        // Projects the point onto the line: from (0,0,0) to (4,0,0), the point (1,3,0) gives 4 /
        // 16 = 0.25. A line of zero length would divide by zero, so callers drop degenerate pieces
        // first.
        const AcGeVector3d span = piece->line.endPoint() - piece->line.startPoint();
        return (pnt - piece->line.startPoint()).dotProduct(span) / span.lengthSqrd();
    }
    AcGeLine3d carrier() const { return AcGeLine3d(piece->line.startPoint(), piece->line.endPoint()); }
    AcGeCircArc3d arc() const {
        // Running on past either end covers the whole circle in the end, so one free end is
        // enough. The reference vector is kept, so angles mean the same as on the piece.
        if (!back && !on) return piece->arc;
        const AcGeCircArc3d& a = piece->arc;
        return AcGeCircArc3d(a.center(), a.normal(), a.refVec(), a.radius(), 0.0, 2.0 * std::numbers::pi);
    }
    bool degenerate() const { return piece->kind == PathPiece::Kind::kLine && piece->line.length() == 0.0; }
    bool isLine() const { return piece->kind == PathPiece::Kind::kLine; }
};

std::vector<AcGePoint3d> meetingPoints(const Reach& a, const Reach& b) {
    std::vector<AcGePoint3d> found;
    // A line of zero length has no direction to build a carrier from.
    if (a.degenerate() || b.degenerate()) return found;
    int count = 0;
    AcGePoint3d p1, p2;
    if (a.isLine() && b.isLine()) {
        if (a.carrier().intersectWith(b.carrier(), p1)) found.push_back(p1);
    } else if (a.isLine()) {
        b.arc().intersectWith(a.carrier(), count, p1, p2);
    } else if (b.isLine()) {
        a.arc().intersectWith(b.carrier(), count, p1, p2);
    } else {
        a.arc().intersectWith(b.arc(), count, p1, p2);
    }
    // The count tells how many of the two points were filled in; it stays 0 for two lines, whose
    // single point is already stored.
    if (count > 0) found.push_back(p1);
    if (count > 1) found.push_back(p2);
    // Lines took part as unbounded carriers, so points beyond a bounded end are removed here.
    std::erase_if(found, [&](const AcGePoint3d& p) {
        return (a.isLine() && !a.allowsFraction(a.fractionOf(p))) || (b.isLine() && !b.allowsFraction(b.fractionOf(p)));
    });
    return found;
}

std::vector<Reach> reaches(const CurvePath& path, bool extend) {
    std::vector<Reach> result;
    const auto& pieces = path.pieces();
    // A closed path has no free ends, so asking to extend it changes nothing. In an open path of
    // one piece, that piece is both first and last and gets both flags.
    const bool open = extend && !path.isClosed();
    for (std::size_t i = 0; i < pieces.size(); ++i)
        result.push_back({&pieces[i], open && i == 0, open && i + 1 == pieces.size()});
    return result;
}

}  // namespace

double PathPiece::length() const {
    return kind == Kind::kLine ? line.length() : arc.radius() * (arc.endAng() - arc.startAng());
}

double PathPiece::localRate() const {
    // Maps the parameter range onto 0 to 1 for a line and onto the sweep for an arc. A line over
    // parameters 2 to 4 has rate 0.5; a half circle over 0 to 1 has rate pi.
    const double span = endParam - startParam;
    if (span == 0.0) return 0.0;
    return (kind == Kind::kLine ? 1.0 : arc.endAng() - arc.startAng()) / span;
}

double PathPiece::localOf(double param) const {
    const double base = kind == Kind::kLine ? 0.0 : arc.startAng();
    return base + (param - startParam) * localRate();
}

double PathPiece::paramOfLocal(double local) const {
    const double rate = localRate();
    // A zero rate, from an empty parameter range or an arc without sweep, cannot be inverted, so
    // the start parameter stands for the whole piece.
    if (rate == 0.0) return startParam;
    const double base = kind == Kind::kLine ? 0.0 : arc.startAng();
    return startParam + (local - base) / rate;
}

AcGePoint3d PathPiece::pointAt(double param) const {
    return kind == Kind::kLine ? line.evalPoint(localOf(param)) : arc.evalPoint(localOf(param));
}

AcGeVector3d PathPiece::firstDerivAt(double param) const {
    if (kind == Kind::kLine) return (line.endPoint() - line.startPoint()) * localRate();
    const double angle = localOf(param);
    // The reference vector and this one span the arc's plane, so a point is centre + radius *
    // (refVec cos + side sin). The derivative of that is scaled by the local rate to be per unit
    // of curve parameter.
    const AcGeVector3d side = arc.normal().crossProduct(arc.refVec());
    return (side * std::cos(angle) - arc.refVec() * std::sin(angle)) * (arc.radius() * localRate());
}

AcGeVector3d PathPiece::secondDerivAt(double param) const {
    // A line is run through at constant speed, so its second derivative is the zero vector.
    if (kind == Kind::kLine) return AcGeVector3d::kIdentity;
    const double angle = localOf(param);
    const double rate = localRate();
    const AcGeVector3d side = arc.normal().crossProduct(arc.refVec());
    // The rate enters twice by the chain rule, and the minus sign points the vector at the centre.
    return (arc.refVec() * std::cos(angle) + side * std::sin(angle)) * (-arc.radius() * rate * rate);
}

double PathPiece::distAlong(double param) const {
    const double span = endParam - startParam;
    // An empty parameter range counts as no progress, which also avoids dividing by zero.
    const double fraction = span > 0.0 ? (std::clamp(param, startParam, endParam) - startParam) / span : 0.0;
    return fraction * length();
}

double PathPiece::paramNearest(const AcGePoint3d& pnt) const {
    return kind == Kind::kLine ? paramOfLocal(line.paramOf(pnt)) : paramOfLocal(arc.paramOf(pnt));
}

void CurvePath::addLine(const AcGePoint3d& from, const AcGePoint3d& to, double startParam, double endParam) {
    PathPiece piece;
    piece.kind = PathPiece::Kind::kLine;
    piece.line.set(from, to);
    piece.startParam = startParam;
    piece.endParam = endParam;
    pieces_.push_back(piece);
}

void CurvePath::addArc(const AcGeCircArc3d& arc, double startParam, double endParam) {
    PathPiece piece;
    piece.kind = PathPiece::Kind::kArc;
    piece.arc = arc;
    piece.startParam = startParam;
    piece.endParam = endParam;
    pieces_.push_back(piece);
}

double CurvePath::length() const {
    double total = 0.0;
    for (const PathPiece& piece : pieces_) total += piece.length();
    return total;
}

bool ParamOnPath(double startParam, double endParam, double param) {
    // The slack grows with ranges longer than 1: a path from 0 to 1000 accepts parameters up to
    // 1e-6 past either end.
    const double slack = kParamSlack * std::max(1.0, std::fabs(endParam - startParam));
    return param >= startParam - slack && param <= endParam + slack;
}

bool CurvePath::containsParam(double param) const {
    return !pieces_.empty() && ParamOnPath(startParam(), endParam(), param);
}

const PathPiece* CurvePath::pieceAt(double param) const {
    if (!containsParam(param)) return nullptr;
    // The piece starting at a shared vertex owns it; the last piece owns the end.
    for (const PathPiece& piece : pieces_)
        if (param < piece.endParam) return &piece;
    // Reached for the end parameter itself and for values within the slack past it.
    return &pieces_.back();
}

std::optional<AcGePoint3d> CurvePath::pointAtParam(double param) const {
    const PathPiece* piece = pieceAt(param);
    if (piece == nullptr) return std::nullopt;
    // Clamping brings a parameter from the slack back onto the piece, so the point does not fall
    // beyond the path's end.
    return piece->pointAt(std::clamp(param, piece->startParam, piece->endParam));
}

std::optional<double> CurvePath::distAtParam(double param) const {
    const PathPiece* owner = pieceAt(param);
    if (owner == nullptr) return std::nullopt;
    double dist = 0.0;
    for (const PathPiece& piece : pieces_) {
        if (&piece == owner) return dist + piece.distAlong(param);
        dist += piece.length();
    }
    return dist;
}

std::optional<double> CurvePath::paramAtDist(double dist) const {
    const double total = length();
    const double slack = kParamSlack * std::max(1.0, total);
    if (pieces_.empty() || dist < -slack || dist > total + slack) return std::nullopt;
    double before = 0.0;
    for (const PathPiece& piece : pieces_) {
        const double length = piece.length();
        // Pieces without length are passed over, as they would divide by zero. With lengths 3 and
        // 5 over parameters 0 to 1 and 1 to 2, distance 4 falls in the second piece at fraction
        // 0.2 and gives 1.2.
        if (dist <= before + length && length > 0.0) {
            const double fraction = std::clamp((dist - before) / length, 0.0, 1.0);
            return piece.startParam + fraction * (piece.endParam - piece.startParam);
        }
        before += length;
    }
    // Left for a distance within the slack past the total, or a path whose pieces all have zero
    // length.
    return endParam();
}

std::optional<AcGeVector3d> CurvePath::firstDerivAt(double param) const {
    const PathPiece* piece = pieceAt(param);
    if (piece == nullptr) return std::nullopt;
    return piece->firstDerivAt(param);
}

std::optional<AcGeVector3d> CurvePath::secondDerivAt(double param) const {
    const PathPiece* piece = pieceAt(param);
    if (piece == nullptr) return std::nullopt;
    return piece->secondDerivAt(param);
}

double CurvePath::paramNearest(const AcGePoint3d& pnt) const {
    double bestParam = startParam();
    double bestDistance = kInfinity;
    for (const PathPiece& piece : pieces_) {
        const double param = piece.paramNearest(pnt);
        const double distance = piece.pointAt(param).distanceTo(pnt);
        // The strict comparison lets the earlier piece win a tie, so where a path of several
        // pieces returns to its start, that point yields the start parameter.
        if (distance < bestDistance) {
            bestDistance = distance;
            bestParam = param;
        }
    }
    return bestParam;
}

AcGeVector3d CurvePath::vectorArea() const {
    if (pieces_.empty()) return AcGeVector3d::kIdentity;
    // Measured from the start point so that distant coordinates lose no precision.
    const AcGePoint3d origin = pieces_.front().pointAt(startParam());
    AcGeVector3d twice;
    for (const PathPiece& piece : pieces_) {
        const AcGeVector3d from = piece.pointAt(piece.startParam) - origin;
        const AcGeVector3d to = piece.pointAt(piece.endParam) - origin;
        if (piece.kind == PathPiece::Kind::kLine) {
            // Adds twice the signed area of the triangle formed with the origin. For a unit square
            // the four sides add 0, 1, 1 and 0, and half of that sum is 1.
            twice += from.crossProduct(to);
        } else {
            // For p = c + r u(t): p x dp integrates to c x (to - from) + r^2 (sweep) n.
            const AcGeVector3d center = piece.arc.center() - origin;
            const double sweep = piece.arc.endAng() - piece.arc.startAng();
            twice +=
                center.crossProduct(to - from) + piece.arc.normal() * (piece.arc.radius() * piece.arc.radius() * sweep);
        }
    }
    // The closing chord runs to the origin itself and adds nothing.
    return twice * 0.5;
}

std::vector<AcGePoint3d> CurvePath::extremePoints() const {
    std::vector<AcGePoint3d> points;
    for (const PathPiece& piece : pieces_) {
        points.push_back(piece.pointAt(piece.startParam));
        points.push_back(piece.pointAt(piece.endParam));
        if (piece.kind != PathPiece::Kind::kArc) continue;
        const AcGeCircArc3d& arc = piece.arc;
        const AcGeVector3d side = arc.normal().crossProduct(arc.refVec());
        for (int axis = 0; axis < 3; ++axis) {
            // Along axis e the arc peaks where the tangent is perpendicular to e.
            const double peak = std::atan2(side[axis], arc.refVec()[axis]);
            // The two angles half a turn apart are the highest and lowest points of the full
            // circle along this axis. If the axis is perpendicular to the arc's plane, atan2 gets
            // two zeros and the extra points do no harm to the box.
            for (double angle : {peak, peak + std::numbers::pi}) {
                const AcGePoint3d candidate = arc.evalPoint(angle);
                // Only extremes within the sweep count: a quarter arc from angle 0 to pi/2 keeps
                // the one at 0 and drops its opposite at pi.
                if (arc.isOn(candidate)) points.push_back(candidate);
            }
        }
    }
    return points;
}

AcGePoint3d CurvePath::closestPointTo(const AcGePoint3d& pnt, bool extend) const {
    AcGePoint3d best = pointAtParam(paramNearest(pnt)).value_or(pnt);
    if (!extend) return best;
    for (const Reach& reach : reaches(*this, extend)) {
        // Bounded pieces were already covered by the first search, so only ends that may run on
        // can improve the result.
        if ((!reach.back && !reach.on) || reach.degenerate()) continue;
        AcGePoint3d candidate;
        if (reach.isLine()) {
            const AcGePoint3d foot = reach.carrier().closestPointTo(pnt);
            // A first piece may run back but not forward past its end, so a foot beyond a bounded
            // end is dropped.
            if (!reach.allowsFraction(reach.fractionOf(foot))) continue;
            candidate = foot;
        } else {
            candidate = reach.arc().closestPointTo(pnt);
        }
        if (candidate.distanceTo(pnt) < best.distanceTo(pnt)) best = candidate;
    }
    return best;
}

void CurvePath::intersectWith(const CurvePath& other, bool extendThis, bool extendOther,
                              AcGePoint3dArray& points) const {
    const std::vector<Reach> mine = reaches(*this, extendThis);
    const std::vector<Reach> theirs = reaches(other, extendOther);
    for (const Reach& a : mine)
        for (const Reach& b : theirs)
            for (const AcGePoint3d& p : meetingPoints(a, b)) {
                // Neighbouring pieces share a vertex, so a line through a corner is found twice.
                // The test also covers points the caller already had in the array, which are kept
                // and not repeated.
                const bool seen =
                    std::any_of(points.begin(), points.end(), [&](const AcGePoint3d& q) { return q.isEqualTo(p); });
                if (!seen) points.append(p);
            }
}

}  // namespace acdbgeom_detail
