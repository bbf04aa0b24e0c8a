/*
 * Geometry helpers that sweep a region into a solid and dispose of its path, measure boxes and
 * height ranges, and find a rectangle on a plane that covers a box. ReleaseExtrudePath comes after
 * the sweep, and the caller must not use the path again. The range methods start from an inverted
 * range and widen it over the data, so a range still inverted means nothing was measured.
 */
#include "PvEntities/SolidGlobal.h"

#include <algorithm>

#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acdbgeom/curve.h"
#include "acsolid/region.h"
#include "acsolid/solid3d.h"

namespace {
// Start value of the running minima and maxima, so coordinates must lie within plus or minus 1e10.
constexpr double kFar = 1e10;
constexpr double kMargin = 100.0;
}  // namespace

// The host sweeps along a free path, so the path never goes into a drawing: appending
// it needs model space open for write, which fails whenever a command or the saver has
// it open (no solid in mode 0, the default), and it would change the drawing.
Acad::ErrorStatus CSolidGlobal::ExtrudeAlongCurve(const AcDbRegion* region, AcDbCurve* path, AcDb3dSolid* solid) {
    if (region == nullptr || path == nullptr || solid == nullptr) return Acad::eInvalidInput;
    return solid->extrudeAlongPath(region, path, 0.0);
}

bool CSolidGlobal::ReleaseExtrudePath(AcDbCurve* path) {
    if (path == nullptr) return true;
    // A path with an object id belongs to a database and must be erased there; one without an id
    // is a plain heap object.
    if (!path->objectId().isNull()) {
        PVToolKit::EraseObject(path->objectId());
    } else {
        delete path;
    }
    return true;
}

Acad::ErrorStatus CSolidGlobal::GetExtentsFromPoints(const AcGePoint3dArray& points, AcDbExtents& extents) {
    if (points.isEmpty()) return Acad::eInvalidInput;
    AcGePoint3d low(kFar, kFar, kFar), high(-kFar, -kFar, -kFar);
    for (int i = 0; i < points.length(); ++i) {
        for (unsigned axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], points[i][axis]);
            high[axis] = std::max(high[axis], points[i][axis]);
        }
    }
    extents.set(low, high);
    return Acad::eOk;
}

bool CSolidGlobal::GetSolidHeightExtent(const AcDb3dSolid* solid, double& low, double& high) {
    low = kFar;
    high = -kFar;
    AcGePoint3dArray vertices;
    if (!CPvBrep::GetSolidVertices(solid, vertices)) return false;
    for (int i = 0; i < vertices.length(); ++i) {
        low = std::min(low, vertices[i].z);
        high = std::max(high, vertices[i].z);
    }
    return true;
}

bool CSolidGlobal::GetSolidsHeightExtent(const AcArray<AcDb3dSolid*>& solids, double& low, double& high) {
    low = kFar;
    high = -kFar;
    bool found = false;
    for (int i = 0; i < solids.length(); ++i) {
        double solidLow = 0, solidHigh = 0;
        // A solid that cannot be measured is skipped. Gaps are not kept: solids from 0 to 3 and
        // from 5 to 8 give 0 to 8.
        if (!GetSolidHeightExtent(solids[i], solidLow, solidHigh)) continue;
        low = std::min(low, solidLow);
        high = std::max(high, solidHigh);
        found = true;
    }
    return found;
}

// Projects the box's corners onto the plane and bounds them in plane coordinates, so the rectangle
// covers the section without computing it. It returns true even when the plane misses the box, and
// appends to whatever corners already holds.
bool CSolidGlobal::BoxPlaneInter(const AcGePoint3d& min, const AcGePoint3d& max, const AcGePlane& plane,
                                 AcGePoint3dArray& corners) {
    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(plane);
    double xmin = kFar, xmax = -kFar, ymin = kFar, ymax = -kFar;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the counter picks one axis: corner 5 is binary 101, giving max x, min y, max
        // z.
        AcGePoint3d point((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
        point = point.orthoProject(plane);
        point.transformBy(toPlane);
        xmin = std::min(xmin, point.x);
        xmax = std::max(xmax, point.x);
        ymin = std::min(ymin, point.y);
        ymax = std::max(ymax, point.y);
    }
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(plane);
    const AcGePoint3d rectangle[4] = {{xmin - kMargin, ymin - kMargin, 0},
                                      {xmin - kMargin, ymax + kMargin, 0},
                                      {xmax + kMargin, ymax + kMargin, 0},
                                      {xmax + kMargin, ymin - kMargin, 0}};
    for (AcGePoint3d point : rectangle) corners.append(point.transformBy(toWorld));
    return true;
}
