#include "QuantityRun/OuterRect.h"

#include "PvToolbox/CalMethod.h"
#include "PvToolbox/FindPoly.h"
#include "acdbgeom/polyline.h"
#include "acge/matrix3d.h"
#include "acsolid/region.h"

namespace {

constexpr double kPointTolerance = 1.0;

// The face's boundary curves, laid into the XY plane where the outline finder works.
bool FlatCurves(const AcDbRegion* region, AcDbVoidPtrArray& curves) {
    if (region->explode(curves) != Acad::eOk) return false;
    AcGeVector3d normal;
    if (region->getNormal(normal) != Acad::eOk || normal.isParallelTo(AcGeVector3d::kZAxis)) return true;
    AcGeMatrix3d flat;
    flat.setToWorldToPlane(normal);
    for (int i = 0; i < curves.length(); ++i) static_cast<AcDbEntity*>(curves[i])->transformBy(flat);
    return true;
}

double Distance(const AcDbPolyline& polyline, unsigned int from, unsigned int to) {
    AcGePoint2d a, b;
    polyline.getPointAt(from, a);
    polyline.getPointAt(to, b);
    return a.distanceTo(b);
}

}  // namespace

bool GetOuterRectSize(const AcDbRegion* region, double& length, double& width, int& status) {
    if (region == nullptr) {
        status = kOuterRectNoRegion;
        return false;
    }
    AcDbVoidPtrArray curves, wraps;
    AcGeDoubleArray areas;
    if (FlatCurves(region, curves))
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

double RegionPerimeter(const AcDbRegion* region) {
    AcDbVoidPtrArray curves;
    if (region == nullptr || region->explode(curves) != Acad::eOk) return 0;
    double perimeter = 0;
    for (int i = 0; i < curves.length(); ++i) perimeter += CalMethod::getLengthOfCurve(static_cast<AcDbCurve*>(curves[i]));
    FindPoly::DeleteNewDbCurves(curves);
    return perimeter;
}
