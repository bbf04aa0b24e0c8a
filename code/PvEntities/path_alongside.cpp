#include "path_alongside.h"

#include <cmath>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acge/matrix3d.h"
#include "outline_copy.h"

namespace pventities {

namespace {

// Offsets under this (mm) leave the path as it is.
constexpr double kNoOffset = 1e-9;

// The normal of the path's plane; false for a curve that has none here.
bool PlaneNormal(const AcDbCurve& path, AcGeVector3d& normal) {
    if (const auto* arc = AcDbArc::cast(&path)) {
        normal = arc->normal();
        return true;
    }
    if (const auto* pline = AcDbPolyline::cast(&path)) {
        normal = pline->normal();
        return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<AcDbCurve> PathAlongsideThrough(const AcDbCurve& path, const AcGePoint3d& point) {
    if (AcDbLine::cast(&path) != nullptr) return CopyPath(path);
    AcGeVector3d normal, tangent;
    AcGePoint3d start;
    double startParam = 0;
    if (!PlaneNormal(path, normal) || path.getStartPoint(start) != Acad::eOk ||
        path.getStartParam(startParam) != Acad::eOk || path.getFirstDeriv(startParam, tangent) != Acad::eOk ||
        tangent.isZeroLength())
        return nullptr;
    normal.normalize();
    // Right of the direction of travel seen from the normal: where a positive offset goes.
    const AcGeVector3d right = tangent.normal().crossProduct(normal);
    const AcGeVector3d off = point - start;
    const double across = off.dotProduct(right), height = off.dotProduct(normal);
    std::unique_ptr<AcDbCurve> alongside;
    if (std::fabs(across) < kNoOffset) {
        alongside = CopyPath(path);
    } else {
        AcDbVoidPtrArray offsets;
        if (path.getOffsetCurves(across, offsets) != Acad::eOk) return nullptr;
        for (int i = 0; i < offsets.length(); ++i) {
            auto* curve = static_cast<AcDbCurve*>(offsets[i]);
            if (i == 0)
                alongside.reset(curve);
            else
                delete curve;
        }
    }
    if (!alongside) return nullptr;
    if (std::fabs(height) >= kNoOffset) alongside->transformBy(AcGeMatrix3d::translation(normal * height));
    return alongside;
}

}  // namespace pventities
