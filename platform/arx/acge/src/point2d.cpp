/*
 * Compares and moves points in the plane. Mirroring builds a matrix and hands it to transformBy,
 * which adds the translation column, while rotation turns the offset from the centre. Equality
 * means a distance within equalPoint, so it is not transitive.
 */
#include "acge/point2d.h"

#include <cmath>

#include "acge/linear_ent2d.h"
#include "acge/matrix2d.h"

const AcGePoint2d AcGePoint2d::kOrigin(0.0, 0.0);

double AcGePoint2d::distanceTo(const AcGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }

bool AcGePoint2d::isEqualTo(const AcGePoint2d& p, const AcGeTol& tol) const {
    return distanceTo(p) <= tol.equalPoint();
}

AcGePoint2d& AcGePoint2d::transformBy(const AcGeMatrix2d& m) {
    return set(m.entry[0][0] * x + m.entry[0][1] * y + m.entry[0][2],
               m.entry[1][0] * x + m.entry[1][1] * y + m.entry[1][2]);
}

AcGePoint2d& AcGePoint2d::rotateBy(double angle, const AcGePoint2d& center) {
    return *this = center + (*this - center).rotateBy(angle);
}

AcGePoint2d& AcGePoint2d::mirror(const AcGeLinearEnt2d& line) { return transformBy(AcGeMatrix2d::mirroring(line)); }
