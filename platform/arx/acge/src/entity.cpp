/*
 * Answers kind queries and distances for the 2D and 3D base classes. isKindOf tries the exact type
 * first, then derivesFrom, in which each class names its own kind and hands on to its parent, so a
 * new class must keep that chain unbroken. Curve distances come from closestPointTo.
 */
#include "acge/entity2d.h"
#include "acge/entity3d.h"

bool AcGeEntity3d::isKindOf(AcGe::EntityId kind) const { return type() == kind || derivesFrom(kind); }
bool AcGeEntity3d::derivesFrom(AcGe::EntityId kind) const { return kind == AcGe::kEntity3d; }

bool AcGeCurve3d::derivesFrom(AcGe::EntityId kind) const {
    return kind == AcGe::kCurve3d || AcGeEntity3d::derivesFrom(kind);
}

double AcGeCurve3d::distanceTo(const AcGePoint3d& pnt, const AcGeTol& tol) const {
    return closestPointTo(pnt, tol).distanceTo(pnt);
}

bool AcGeEntity2d::isKindOf(AcGe::EntityId kind) const { return type() == kind || derivesFrom(kind); }
bool AcGeEntity2d::derivesFrom(AcGe::EntityId kind) const { return kind == AcGe::kEntity2d; }

bool AcGeCurve2d::derivesFrom(AcGe::EntityId kind) const {
    return kind == AcGe::kCurve2d || AcGeEntity2d::derivesFrom(kind);
}

double AcGeCurve2d::distanceTo(const AcGePoint2d& pnt, const AcGeTol& tol) const {
    return closestPointTo(pnt, tol).distanceTo(pnt);
}
