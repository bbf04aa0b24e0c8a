/*
 * Builds circular arcs in the plane and evaluates, intersects and transforms them. An arc holds a
 * centre, a radius, a unit reference vector and a sense, and its angles are counted from the
 * reference vector in that sense. The centre, three-point and bulge constructions go through the
 * full set(), which checks its input before storing it. Point queries go through angleOf() and
 * compare the result with the stored sweep. Intersections solve for the whole circle first, then
 * drop the points that the sweep does not cover.
 */
#include "acge/circ_arc2d.h"

#include <cmath>
#include <stdexcept>

#include "acge/linear_ent2d.h"
#include "acge/matrix2d.h"
#include "arc_sweep.h"
#include "circle_math.h"

using acge_detail::kTwoPi;

AcGeCircArc2d::AcGeCircArc2d() : endAngle_(kTwoPi) {}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius) : AcGeCircArc2d() { set(center, radius); }

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                             const AcGeVector2d& refVec, bool isClockWise)
    : AcGeCircArc2d() {
    set(center, radius, startAngle, endAngle, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& pnt, const AcGePoint2d& endPoint)
    : AcGeCircArc2d() {
    set(startPoint, pnt, endPoint);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge)
    : AcGeCircArc2d() {
    set(startPoint, endPoint, bulge);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius) { return set(center, radius, 0.0, kTwoPi); }

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                                  const AcGeVector2d& refVec, bool isClockWise) {
    // Both checks precede the first assignment, so a rejected call leaves the arc as it was.
    if (radius <= 0.0) throw std::invalid_argument("AcGeCircArc2d: radius must be positive");
    if (refVec.isZeroLength()) throw std::invalid_argument("AcGeCircArc2d: zero reference vector");
    center_ = center;
    radius_ = radius;
    refVec_ = refVec.normal();
    clockwise_ = isClockWise;
    return setAngles(startAngle, endAngle);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& pnt, const AcGePoint2d& endPoint) {
    // The centre is where the perpendicular bisectors of the two chords meet.
    const AcGeVector2d a = pnt - startPoint;
    const AcGeVector2d b = endPoint - pnt;
    const double turn = a.crossProduct(b);
    if (std::fabs(turn) <= AcGeContext::gTol.equalVector() * a.length() * b.length())
        throw std::invalid_argument("AcGeCircArc2d: the three points are collinear");
    const AcGePoint2d midA = startPoint + a * 0.5;
    const AcGePoint2d midB = pnt + b * 0.5;
    // The divisor equals turn, which the check above has kept away from zero. For (1,0), (0,1),
    // (-1,0): a = (-1,1), b = (-1,-1), along = 1 / 2, and the centre is (0.5,0.5) + (-1,-1) * 0.5
    // = (0,0).
    const double along = (midB - midA).dotProduct(b) / a.perpVector().dotProduct(b);
    const AcGePoint2d center = midA + a.perpVector() * along;
    // A left turn from the first chord to the second runs counter-clockwise.
    const bool clockwise = turn < 0.0;
    const AcGeVector2d toStart = startPoint - center;
    set(center, toStart.length(), 0.0, kTwoPi, toStart, clockwise);
    // angleOf() reads the centre, frame, sense and start angle, so the full circle has to be set
    // before the end angle can be measured.
    return setAngles(0.0, angleOf(endPoint));
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge) {
    const AcGeVector2d chord = endPoint - startPoint;
    if (bulge == 0.0 || chord.isZeroLength())
        throw std::invalid_argument("AcGeCircArc2d: a bulge arc needs a non-zero bulge and distinct ends");
    // With b = tan(theta / 4): the centre lies off the chord's middle by chord * (1 - b^2) / (4 b)
    // to the left, and the radius is chord * (1 + b^2) / (4 |b|).
    const AcGePoint2d center = startPoint + chord * 0.5 + chord.perpVector() * ((1.0 - bulge * bulge) / (4.0 * bulge));
    const double radius = chord.length() * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
    // The sweep starts at angle 0 because the reference vector points at startPoint. For a chord
    // from (0,0) to (2,0) with bulge 0.5, the centre is (1,0.75), the radius 1.25 and the sweep 4
    // * atan(0.5), about 1.85 radians.
    return set(center, radius, 0.0, 4.0 * std::atan(std::fabs(bulge)), startPoint - center, bulge < 0.0);
}

AcGeCircArc2d& AcGeCircArc2d::setRadius(double radius) {
    if (radius <= 0.0) throw std::invalid_argument("AcGeCircArc2d: radius must be positive");
    radius_ = radius;
    return *this;
}

// The start is kept as given and the end is moved to suit it: 3pi/2 to pi/2 is stored as 3pi/2 to
// 5pi/2. Equal angles give an empty sweep, not a full circle.
AcGeCircArc2d& AcGeCircArc2d::setAngles(double startAngle, double endAngle) {
    startAngle_ = startAngle;
    endAngle_ = acge_detail::sweepEnd(startAngle, endAngle);
    return *this;
}

bool AcGeCircArc2d::isClosed(const AcGeTol& tol) const {
    return acge_detail::sweepIsFullTurn(startAngle_, endAngle_, radius_, tol);
}

// The direction of angle pi/2. Since it carries the sense, evalPoint() and angleOf() need no
// clockwise case of their own.
AcGeVector2d AcGeCircArc2d::sideVec() const { return clockwise_ ? -refVec_.perpVector() : refVec_.perpVector(); }

AcGePoint2d AcGeCircArc2d::evalPoint(double angle) const {
    return center_ + (refVec_ * std::cos(angle) + sideVec() * std::sin(angle)) * radius_;
}

// The result lies in [startAngle_, startAngle_ + 2pi), ready to compare with endAngle_. The
// distance from the centre cancels out in atan2, so pnt need not be on the circle.
double AcGeCircArc2d::angleOf(const AcGePoint2d& pnt) const {
    const AcGeVector2d v = pnt - center_;
    return acge_detail::angleFrom(std::atan2(v.dotProduct(sideVec()), v.dotProduct(refVec_)), startAngle_);
}

// Tests the sweep alone; the caller must already know that pnt is on the circle.
bool AcGeCircArc2d::coversCirclePoint(const AcGePoint2d& pnt, const AcGeTol& tol) const {
    return acge_detail::arcCoversCirclePoint(*this, angleOf(pnt), pnt, tol);
}

bool AcGeCircArc2d::isOn(const AcGePoint2d& pnt, const AcGeTol& tol) const {
    return std::fabs(pnt.distanceTo(center_) - radius_) <= tol.equalPoint() && coversCirclePoint(pnt, tol);
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d& pnt, const AcGeTol& tol) const {
    return evalPoint(paramOf(pnt, tol));
}

double AcGeCircArc2d::paramOf(const AcGePoint2d& pnt, const AcGeTol& tol) const {
    // The centre is equally far from the whole arc and has no angle, so the start stands in for
    // it.
    if ((pnt - center_).isZeroLength(tol)) return startAngle_;
    return acge_detail::nearestSweepAngle(angleOf(pnt), startAngle_, endAngle_);
}

// On a closed arc this returns false and leaves pnt untouched.
bool AcGeCircArc2d::hasStartPoint(AcGePoint2d& pnt) const { return acge_detail::arcEndPoint(*this, startPoint(), pnt); }

bool AcGeCircArc2d::hasEndPoint(AcGePoint2d& pnt) const { return acge_detail::arcEndPoint(*this, endPoint(), pnt); }

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
    const AcGePoint2d origin = line.evalPoint(0.0);
    // With the span taken from parameter 0 to 1, the solver's parameters can go straight back into
    // line.evalPoint().
    const AcGeVector2d span = line.evalPoint(1.0) - origin;
    double params[2];
    const int count = acge_detail::lineCircleParams(origin, span, center_, radius_, tol.equalPoint(), params);
    AcGePoint2d* const out[2] = {&p1, &p2};
    numInt = 0;
    for (int i = 0; i < count; ++i) {
        const AcGePoint2d point = line.evalPoint(params[i]);
        // The solver treats the line as unbounded and the circle as whole, so both limits are
        // applied here. Accepted points fill p1 first, even when the first candidate was dropped.
        if (line.containsParam(params[i], tol) && coversCirclePoint(point, tol)) *out[numInt++] = point;
    }
    return numInt > 0;
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
    AcGePoint2d points[2];
    const int count =
        acge_detail::circleCirclePoints(center_, radius_, arc.center_, arc.radius_, tol.equalPoint(), points);
    AcGePoint2d* const out[2] = {&p1, &p2};
    numInt = 0;
    // Coincident circles give a count of -1, so the loop does not run and the result is false with
    // numInt at 0.
    for (int i = 0; i < count; ++i)
        if (coversCirclePoint(points[i], tol) && arc.coversCirclePoint(points[i], tol)) *out[numInt++] = points[i];
    return numInt > 0;
}

AcGeCircArc2d& AcGeCircArc2d::transformBy(const AcGeMatrix2d& m) {
    // Mapping the arc's own frame keeps every angle; a mirroring turns the sense around.
    AcGeVector2d ref = refVec_;
    ref.transformBy(m);
    AcGeVector2d side = sideVec();
    side.transformBy(m);
    const double scale = ref.length();
    // The images of the two axes must stay equally long and perpendicular, or the result would be
    // an ellipse. The test comes before any member changes.
    if (std::fabs(side.length() - scale) > AcGeContext::gTol.equalVector() * scale || !ref.isPerpendicularTo(side))
        throw std::invalid_argument("AcGeCircArc2d::transformBy: a circle cannot be scaled non-uniformly");
    center_.transformBy(m);
    radius_ *= scale;
    refVec_ = ref / scale;
    // Mirroring y on a counter-clockwise arc maps the axes (1,0), (0,1) to (1,0), (0,-1); their
    // cross product is -1, so the arc becomes clockwise.
    clockwise_ = ref.crossProduct(side) < 0.0;
    return *this;
}

bool AcGeCircArc2d::derivesFrom(AcGe::EntityId kind) const {
    return kind == AcGe::kCircArc2d || AcGeCurve2d::derivesFrom(kind);
}
