/*
 * Measures, samples, offsets and extends single curves, and converts or collects them for other
 * code. Several helpers return new objects or fill arrays with them, and these belong to the
 * caller; ReleaseVoidArray frees such an array. Failure is reported by false, null or a length of
 * 0 and not by an exception of their own, and lengths are measured by getLengthOfCurve, on which
 * the midpoint and short-curve tests rest.
 */
#include <algorithm>
#include <numeric>

#include "PvToolbox/CalMethod.h"
#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/line.h"
#include "acge/curve_curve_int3d.h"
#include "acge/entity3d.h"

namespace {

// In drawing units, compared with the length along the curve.
constexpr double kShortCurve = 0.01;

bool curveRange(const AcDbCurve* curve, double& start, double& end) {
    return curve != nullptr && curve->getStartParam(start) == Acad::eOk && curve->getEndParam(end) == Acad::eOk;
}

}  // namespace

// Returns 0 for a null curve or one whose range or length cannot be had, so callers cannot tell
// failure from a curve without length.
double CalMethod::getLengthOfCurve(const AcDbCurve* curve) {
    double start = 0, end = 0, length = 0;
    if (!curveRange(curve, start, end) || curve->getDistAtParam(end, length) != Acad::eOk) return 0.0;
    double startDist = 0;
    curve->getDistAtParam(start, startDist);
    return length - startDist;
}

bool CalMethod::GetMidPoint(const AcDbCurve* curve, AcGePoint3d& mid) {
    const double length = getLengthOfCurve(curve);
    // Also catches null, for which the length is 0, before the curve is used.
    if (length <= 0) return false;
    return curve->getPointAtDist(length / 2.0, mid) == Acad::eOk;
}

// The point need not lie on the curve: the tangent is taken at the closest point and returned with
// unit length. direction is left alone on failure.
bool CalMethod::GetCurveDirect(const AcDbCurve* curve, const AcGePoint3d& at, AcGeVector3d& direction) {
    if (curve == nullptr) return false;
    AcGePoint3d onCurve;
    if (curve->getClosestPointTo(at, onCurve) != Acad::eOk) return false;
    AcGeVector3d derivative;
    if (curve->getFirstDeriv(onCurve, derivative) != Acad::eOk || derivative.isZeroLength()) return false;
    direction = derivative.normal();
    return true;
}

// Points are appended to what the array already holds, while the result speaks only of this call:
// false when the two do not meet.
bool GetTwoGeSegInterPoints_Basic(const AcGeCurve3d* first, const AcGeCurve3d* second, AcGePoint3dArray& points,
                                  double tol) {
    if (first == nullptr || second == nullptr) return false;
    AcGeTol tolerance;
    tolerance.setEqualPoint(tol);
    const AcGeCurveCurveInt3d meeting(*first, *second, tolerance);
    if (!meeting.isValid()) return false;
    for (int i = 0; i < meeting.numIntPoints(); ++i) points.append(meeting.intPoint(i));
    return meeting.numIntPoints() > 0;
}

// Returns positions, not values: {3, 1, 2} gives {1, 2, 0}. Equal values keep their order, and the
// input is not changed.
AcArray<int> CQSort::Sort(const AcArray<double>& values) {
    std::vector<int> order(static_cast<std::size_t>(values.length()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });
    AcArray<int> result;
    for (int index : order) result.append(index);
    return result;
}

// The caller deletes the returned geometry object.
AcGeCurve3d* PVToolKit::DbCurvetoGeCurve(const AcDbCurve* curve) {
    AcGeCurve3d* geCurve = nullptr;
    if (curve == nullptr || curve->getAcGeCurve(geCurve) != Acad::eOk) return nullptr;
    return geCurve;
}

AcDbCurve* PVToolKit::GetOffsetCurve(const AcDbCurve* curve, double distance) {
    if (curve == nullptr) return nullptr;
    AcDbVoidPtrArray pieces;
    if (curve->getOffsetCurves(distance, pieces) != Acad::eOk || pieces.isEmpty()) return nullptr;
    // An offset can fall into several pieces; the first is returned to the caller and the others
    // are freed here.
    for (int i = 1; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
    return AcDbCurve::cast(static_cast<AcDbEntity*>(pieces[0]));
}

// Lengthens both ends by distance, so a line of length 10 extended by 2 becomes 14 long. The
// result is a new plain line or arc owned by the caller, without the source's properties.
AcDbCurve* PVToolKit::ExtendCurve(const AcDbCurve* curve, double distance) {
    if (const AcDbLine* line = AcDbLine::cast(curve)) {
        const AcGePoint3d start = line->startPoint();
        const AcGePoint3d end = line->endPoint();
        const AcGeVector3d along = end - start;
        if (along.isZeroLength()) return nullptr;
        const AcGeVector3d step = along.normal() * distance;
        return new AcDbLine(start - step, end + step);
    }
    if (const AcDbArc* arc = AcDbArc::cast(curve)) {
        if (arc->radius() <= 0) return nullptr;
        // Distance along the arc becomes an angle: with radius 10 a distance of 5 is 0.5 radian at
        // each end, so a sweep of 1 radian grows to 2.
        const double turn = distance / arc->radius();
        constexpr double kTurn = 2 * 3.14159265358979323846;
        double sweep = arc->endAngle() - arc->startAngle();
        // An arc that runs through angle zero has its end below its start: from 350 to 10 degrees
        // the difference is -340, and a full turn makes it 20.
        if (sweep <= 0) sweep += kTurn;
        // An extended arc that would meet or overlap itself is refused.
        if (sweep + 2 * turn >= kTurn) return nullptr;
        const double start = arc->startAngle() - turn;
        return new AcDbArc(arc->center(), arc->normal(), arc->radius(), start, start + sweep + 2 * turn);
    }
    return nullptr;
}

// A null or unmeasurable curve has length 0 here and counts as short.
bool PVToolKit::IsShortCurve(const AcDbCurve* curve) { return CalMethod::getLengthOfCurve(curve) < kShortCurve; }

bool PVToolKit::GetCurveInBlockRef(const AcDbEntity* blockRef, AcDbVoidPtrArray& curves) {
    if (AcDbBlockReference::cast(blockRef) == nullptr) return false;
    AcDbVoidPtrArray pieces;
    if (blockRef->explode(pieces) != Acad::eOk) return false;
    // The exploded parts are new objects: curves pass to the caller through the array, the rest
    // are deleted here.
    for (int i = 0; i < pieces.length(); ++i) {
        auto* entity = static_cast<AcDbEntity*>(pieces[i]);
        if (AcDbCurve::cast(entity) != nullptr) {
            curves.append(entity);
        } else {
            delete entity;
        }
    }
    return true;
}

void PVToolKit::ReleaseVoidArray(AcDbVoidPtrArray& entities) {
    for (int i = 0; i < entities.length(); ++i) delete static_cast<AcDbEntity*>(entities[i]);
    // Emptied so that no pointers to deleted entities stay behind.
    entities.setLogicalLength(0);
}
