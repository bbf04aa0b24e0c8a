/*
 * Converts between in-plane angles and directions in the frame built on a normal, and builds the
 * matrix of a parallel projection.
 */
#include "ecs.h"

#include <cmath>
#include <numbers>

namespace acdbgeom_detail {

AcGeVector3d ecsXAxis(const AcGeVector3d& normal) { return normal.perpVector(); }

double ecsAngleOf(const AcGeVector3d& normal, const AcGeVector3d& direction) {
    const AcGeVector3d n = normal.normal();
    const AcGeVector3d x = ecsXAxis(n);
    // The second axis is n cross x. A result of -pi/2 comes back as 3pi/2.
    const double angle = std::atan2(direction.dotProduct(n.crossProduct(x)), direction.dotProduct(x));
    return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}

AcGeVector3d ecsDirection(const AcGeVector3d& normal, double angle) {
    const AcGeVector3d n = normal.normal();
    const AcGeVector3d x = ecsXAxis(n);
    return x * std::cos(angle) + n.crossProduct(x) * std::sin(angle);
}

std::optional<AcGeMatrix3d> projectionOnto(const AcGePlane& plane, const AcGeVector3d& direction) {
    const AcGeVector3d n = plane.normal();
    const double along = direction.dotProduct(n);
    // Scaled by the direction's length, so the test depends on the angle alone; a zero direction
    // is refused too.
    if (std::fabs(along) <= AcGeContext::gTol.equalVector() * direction.length()) return std::nullopt;
    // p' = p - direction ((p - o) . n) / (direction . n)
    const double originOffset = plane.pointOnPlane().asVector().dotProduct(n);
    AcGeMatrix3d m;
    for (int r = 0; r < 3; ++r) {
        // The subtraction relies on m starting as the identity.
        for (int c = 0; c < 3; ++c) m.entry[r][c] -= direction[r] * n[c] / along;
        m.entry[r][3] = direction[r] * originOffset / along;
    }
    return m;
}

}  // namespace acdbgeom_detail
