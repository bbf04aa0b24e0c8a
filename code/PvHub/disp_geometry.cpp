// Rounding, plane levels, arcs and bulges, point order and extents.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "PvHub/DispGlobaFun.h"

namespace {

// The shared tolerance, reset by every GetGeTol.
AcGeTol gSharedTol;

}  // namespace

// The cast cuts toward zero, so the half is added away from zero: 2.5 gives 3 and -2.5 gives -3.
// The value must fit an int.
double CDispGlobaFun::PvAzRound(double value) {
    return value > 0 ? static_cast<double>(static_cast<int>(value + 0.5))
                     : static_cast<double>(static_cast<int>(value - 0.5));
}

// Rounds by way of decimal text: 1.236 with two digits is printed as 1.24 and read back. The
// padding to ten characters does no harm, as atof skips leading blanks.
double CDispGlobaFun::PvGetPrecision(double value, int digits) {
    char text[512];
    std::snprintf(text, sizeof text, "%10.*f", digits, value);
    return std::atof(text);
}

AcGePoint3d CDispGlobaFun::PvGetPointPrecision(const AcGePoint3d& point, int) {
    return {PvGetPrecision(point.x, 4), PvGetPrecision(point.y, 4), PvGetPrecision(point.z, 4)};
}

AcGePoint2d CDispGlobaFun::PvGetPointPrecision(const AcGePoint2d& point, int) {
    return {PvGetPrecision(point.x, 4), PvGetPrecision(point.y, 4)};
}

// Every caller gets the same object, set back to these values on each call. A change made through
// the reference lasts only until the next call.
AcGeTol& CDispGlobaFun::GetGeTol() {
    gSharedTol.setEqualPoint(1.0);
    gSharedTol.setEqualVector(0.0001);
    return gSharedTol;
}

// Each coordinate is compared by itself, not the distance between the points.
bool CDispGlobaFun::IsEqualPoints(const double a[3], const double b[3]) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(a[i] - b[i]) > 1e-8) return false;
    }
    return true;
}

// Signed distance, positive on the side the normal points to. The direction from the foot to the
// point runs either along the normal or against it, so the angle is about 0 or pi and 1.0 parts
// the two. A point on the plane leaves early because it has no such direction.
double CDispGlobaFun::GetLevelOnPlane(const AcGePlane& plane, const AcGePoint3d& point) {
    if (plane.isOn(point)) return 0.0;
    const double distance = plane.distanceTo(point);
    const AcGeVector3d up = (point - plane.closestPointTo(point)).normal();
    return plane.normal().angleTo(up) > 1.0 ? -distance : distance;
}

// Moves the caller's point as well as returning it. On the plane z = 0 with an upward normal,
// (3,4,9) at level 2 becomes (3,4,2).
AcGePoint3d CDispGlobaFun::SetLevelOnPlane(const AcGePlane& plane, AcGePoint3d& point, double level) {
    if (std::abs(level - GetLevelOnPlane(plane, point)) < 1e-6) return point;
    point = plane.closestPointTo(point) + plane.normal().normal() * level;
    return point;
}

AcGePoint3d CDispGlobaFun::SetLevelOnPlane(const AcGePlane& plane, const AcGePoint2d& planePoint, double level) {
    AcGePoint3d origin;
    AcGeVector3d uAxis;
    AcGeVector3d vAxis;
    plane.getCoordSystem(origin, uAxis, vAxis);
    AcGePoint3d point = origin + uAxis * planePoint.x + vAxis * planePoint.y;
    return SetLevelOnPlane(plane, point, level);
}

AcGePoint3d CDispGlobaFun::GetCenterPoint(const AcGePoint3d& a, const AcGePoint3d& b) {
    return a + (b - a).normal() * (a.distanceTo(b) / 2.0);
}

AcGeLine3d CDispGlobaFun::VerticalBisector(const AcGePoint3d& a, const AcGePoint3d& b) {
    return AcGeLine3d(GetCenterPoint(a, b), (b - a).perpVector());
}

// The centre lies on the bisectors of both chords. Points in one line have parallel bisectors that
// do not meet, and the origin is returned.
AcGePoint3d CDispGlobaFun::CenterOfArc(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
    AcGePoint3d centre;
    if (!VerticalBisector(a, b).intersectWith(VerticalBisector(c, b), centre)) return AcGePoint3d::kOrigin;
    return centre;
}

// The centre is set off from the chord's middle toward dir, which should be square to the chord.
// Chord 6 and radius 5 give half 3, rise 4 and a bulge of 1/3. The angle never exceeds pi, so the
// result is never negative and at most 1: the sense of the arc is left to the caller.
double CDispGlobaFun::GetBulge(const AcGePoint3d& a, const AcGePoint3d& b, const double radius,
                               const AcGeVector3d& dir) {
    const double half = a.distanceTo(b) / 2.0;
    const AcGePoint3d middle = a + (b - a).normal() * half;
    // A radius shorter than half the chord has no arc: the half circle stands for it.
    const double rise = std::sqrt(std::max(radius * radius - half * half, 0.0));
    const AcGePoint3d centre = middle + dir.normal() * rise;
    return std::tan((a - centre).angleTo(b - centre) / 4.0);
}

// The chord must not be longer than the diameter, or asin has no value.
double CDispGlobaFun::CenterAngle(const AcGePoint3d& a, const AcGePoint3d& b, const double radius) {
    return 2.0 * std::asin(a.distanceTo(b) / (2.0 * radius));
}

// Works in plan and returns 1 with a centre, or 0 with p1 copied out when a zero bulge means there
// is no arc.
int CDispGlobaFun::GetCenter(double p1[3], double p2[3], double bulge, double out[3]) {
    if (bulge == 0.0) {
        for (int i = 0; i < 3; ++i) out[i] = p1[i];
        return 0;
    }
    const double* start = p1;
    const double* end = p2;
    if (bulge < 0.0) {
        // Reversing the arc turns a negative bulge positive; only the local pointers change
        // places. The height written out is then that of p2.
        std::swap(start, end);
        bulge = -bulge;
    }
    const double half = std::hypot(end[0] - start[0], end[1] - start[1]) / 2.0;
    const double rise = bulge * half;
    const double angle = std::atan2(end[1] - start[1], end[0] - start[0]);
    const double mx = start[0] + half * std::cos(angle);
    const double my = start[1] + half * std::sin(angle);
    // Radius less rise: from (0,0) to (6,0) with bulge 1/3, half is 3, rise 1, radius 5, and the
    // centre lies 4 to the left at (3,4). Above a bulge of 1 this turns negative and puts the
    // centre on the other side.
    const double toCentre = (rise * rise + half * half) / (2.0 * rise) - rise;
    out[0] = mx + toCentre * std::cos(angle + std::numbers::pi / 2.0);
    out[1] = my + toCentre * std::sin(angle + std::numbers::pi / 2.0);
    out[2] = start[2];
    return 1;
}

// Sorts in place, nearest to base first. Fewer than two points are left as they are and give
// false.
bool CDispGlobaFun::OrderPoints(AcGePoint3dArray& points, const AcGePoint3d& base) {
    if (points.length() < 2) return false;
    for (int i = 0; i + 1 < points.length(); ++i) {
        double nearest = points[i].distanceTo(base);
        for (int j = i + 1; j < points.length(); ++j) {
            const double distance = points[j].distanceTo(base);
            if (distance < nearest) {
                // Place i now holds the nearer point, so later ones must be measured against its
                // distance.
                nearest = distance;
                std::swap(points[i], points[j]);
            }
        }
    }
    return true;
}

AcDbExtents CDispGlobaFun::SetExtents(const AcGePoint3d& a, const AcGePoint3d& b) {
    AcDbExtents box;
    box.addPoint(a);
    box.addPoint(b);
    return box;
}

bool CDispGlobaFun::RemoveAll(AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    return true;
}

bool CDispGlobaFun::RemoveAll(AcGePoint3dArray& points) {
    points.setLogicalLength(0);
    return true;
}
