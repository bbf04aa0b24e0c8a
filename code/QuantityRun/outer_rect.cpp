// The measures of a plate's face its steel row is written with: the outer rectangle
// of its outline and its perimeter.
#include "QuantityRun/OuterRect.h"

#include "PvToolbox/CalMethod.h"
#include "PvToolbox/FindPoly.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acge/matrix3d.h"
#include "acsolid/region.h"

namespace {

constexpr double kPointTolerance = 1.0;

// Lays curves of a face with this normal into the XY plane, where the outline finder
// works.
void LayFlat(const AcGeVector3d& normal, AcDbVoidPtrArray& curves) {
    if (normal.isParallelTo(AcGeVector3d::kZAxis)) return;
    AcGeMatrix3d flat;
    flat.setToWorldToPlane(normal);
    for (int i = 0; i < curves.length(); ++i) static_cast<AcDbEntity*>(curves[i])->transformBy(flat);
}

// The face's boundary curves, laid into the XY plane.
bool FlatCurves(const AcDbRegion* region, AcDbVoidPtrArray& curves) {
    if (region->explode(curves) != Acad::eOk) return false;
    AcGeVector3d normal;
    if (region->getNormal(normal) == Acad::eOk) LayFlat(normal, curves);
    return true;
}

double Distance(const AcDbPolyline& polyline, unsigned int from, unsigned int to) {
    AcGePoint2d a, b;
    polyline.getPointAt(from, a);
    polyline.getPointAt(to, b);
    return a.distanceTo(b);
}

}  // namespace

namespace {

// The outer rectangle of the largest outline the flat curves (deleted here) close.
bool OuterRectOfCurves(AcDbVoidPtrArray& curves, bool flat, double& length, double& width, int& status) {
    AcDbVoidPtrArray wraps;
    AcGeDoubleArray areas;
    if (flat)
        FindPoly::GetAllBreakWraps(curves, false, false, nullptr, nullptr, wraps, &areas, nullptr, nullptr,
                                   kPointTolerance);
    FindPoly::DeleteNewDbCurves(curves);

    // The first of equal outlines wins; an outline of no area is never taken.
    int largest = -1;
    double largestArea = 0;
    for (int i = 0; i < areas.length() && i < wraps.length(); ++i) {
        if (areas[i] <= largestArea) continue;
        largest = i;
        largestArea = areas[i];
    }
    AcDbPolyline* rectangle =
        largest >= 0 ? FindPoly::GetMinWrapRectPoly(static_cast<const AcDbPolyline*>(wraps[largest])) : nullptr;
    FindPoly::DeleteNewDbCurves(wraps);
    if (largest < 0) {
        status = kOuterRectNoOutline;
        return false;
    }
    if (rectangle == nullptr || rectangle->numVerts() < 3) {
        delete rectangle;
        status = kOuterRectNoRectangle;
        return false;
    }
    // The rectangle lies along the outline, not along the axes: its sides are the sizes.
    const double a = Distance(*rectangle, 0, 1), b = Distance(*rectangle, 1, 2);
    delete rectangle;
    length = a > b ? a : b;
    width = a > b ? b : a;
    return true;
}

}  // namespace

bool GetOuterRectSize(const AcDbRegion* region, double& length, double& width, int& status) {
    if (region == nullptr) {
        status = kOuterRectNoRegion;
        return false;
    }
    AcDbVoidPtrArray curves;
    const bool flat = FlatCurves(region, curves);
    return OuterRectOfCurves(curves, flat, length, width, status);
}

bool MeasurePolygonFace(const AcGePoint3dArray& corners, double& area, double& perimeter, double& length, double& width,
                        int& status) {
    const int count = corners.length();
    if (count < 3) return false;
    AcGeVector3d twice(0, 0, 0);
    perimeter = 0;
    AcDbVoidPtrArray curves;
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d& a = corners[i];
        const AcGePoint3d& b = corners[(i + 1) % count];
        twice += (a - corners[0]).crossProduct(b - corners[0]);
        perimeter += a.distanceTo(b);
        curves.append(new AcDbLine(a, b));
    }
    area = twice.length() / 2;
    if (!(area > 0)) {
        FindPoly::DeleteNewDbCurves(curves);
        return false;
    }
    LayFlat(twice.normal(), curves);
    status = 0;
    if (!OuterRectOfCurves(curves, true, length, width, status)) length = width = 0;
    return true;
}
