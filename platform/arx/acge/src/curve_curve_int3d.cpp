/*
 * Dispatches a pair of curves to the matching pairwise intersection routine and collects zero, one
 * or two meeting points in points_. Linear entities are recognised by kind, so lines and segments
 * both count, while an arc must have exactly the type kCircArc3d. These tests are what make the
 * static_casts below valid.
 */
#include "acge/curve_curve_int3d.h"

#include "acge/circ_arc3d.h"
#include "acge/linear_ent3d.h"

AcGeCurveCurveInt3d::AcGeCurveCurveInt3d(const AcGeCurve3d& curve1, const AcGeCurve3d& curve2, const AcGeTol& tol) {
    const bool linear1 = curve1.isKindOf(AcGe::kLinearEnt3d);
    const bool linear2 = curve2.isKindOf(AcGe::kLinearEnt3d);
    const bool arc1 = curve1.type() == AcGe::kCircArc3d;
    const bool arc2 = curve2.type() == AcGe::kCircArc3d;
    int count = 0;
    AcGePoint3d p1, p2;
    if (linear1 && linear2) {
        count = static_cast<const AcGeLinearEnt3d&>(curve1).intersectWith(static_cast<const AcGeLinearEnt3d&>(curve2),
                                                                          p1, tol)
                    ? 1
                    : 0;
    } else if (arc1 && linear2) {
        static_cast<const AcGeCircArc3d&>(curve1).intersectWith(static_cast<const AcGeLinearEnt3d&>(curve2), count, p1,
                                                                p2, tol);
    } else if (linear1 && arc2) {
        static_cast<const AcGeCircArc3d&>(curve2).intersectWith(static_cast<const AcGeLinearEnt3d&>(curve1), count, p1,
                                                                p2, tol);
    } else if (arc1 && arc2) {
        static_cast<const AcGeCircArc3d&>(curve1).intersectWith(static_cast<const AcGeCircArc3d&>(curve2), count, p1,
                                                                p2, tol);
    } else {
        // No routine covers this pair: count stays 0 and points_ empty, and valid_ tells that
        // apart from curves that do not meet.
        valid_ = false;
    }
    if (count > 0) points_.push_back(p1);
    if (count > 1) points_.push_back(p2);
}
