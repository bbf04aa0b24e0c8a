// A bar swept along an arc or a polyline is as long as the stretch of that curve its
// solid spans: its length, and the weight and areas booked by it, follow the curve.
#include <algorithm>
#include <memory>
#include <vector>

#include "PvEntities/BarBody.h"
#include "PvEntities/ObjectPos.h"
#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acsolid/region.h"
#include "outline_copy.h"

bool PvBarBody::SweptCurveInWorld(std::unique_ptr<AcDbCurve>& curve) const {
    const ObjProfilePos* pos = Placement();
    const AcDbCurve* path = pos != nullptr ? pos->GetCurve() : nullptr;
    const AcDbPolyline* outline = FirstOutline();
    if (path == nullptr || AcDbLine::cast(path) != nullptr || outline == nullptr) return false;
    // The section's outline placed at the path's start as the build places it: the sweep
    // carries the path to its centroid.
    const int mode = GetSolidMode();
    const std::unique_ptr<AcDbRegion> region(PVToolKit::FormRegionFromPoly(outline, &mode));
    if (!region) return false;
    std::vector<AcGeMatrix3d> steps;
    pos->GetAdjustSteps(steps);
    for (const AcGeMatrix3d& step : steps) region->transformBy(step);
    AcGePoint3d centroid, start;
    curve = pventities::CopyPath(*path);
    if (!curve || region->getCentroid(centroid) != Acad::eOk || curve->getStartPoint(start) != Acad::eOk) return false;
    AcGeMatrix3d toWorld;
    pos->GetOutMatrix(toWorld);
    return curve->transformBy(toWorld * AcGeMatrix3d::translation(centroid - start)) == Acad::eOk;
}

bool PvBarBody::LengthAlongSweptCurve(const AcGePoint3dArray& vertices, double& length) const {
    length = 0;
    std::unique_ptr<AcDbCurve> curve;
    if (vertices.isEmpty() || !SweptCurveInWorld(curve)) return false;
    double low = 0, high = 0;
    for (int i = 0; i < vertices.length(); ++i) {
        // The solid lies along the curve from its start to its end (cuts only take from
        // it), so the nearest point of the curve itself, not of its extension, tells how
        // far along a vertex lies.
        AcGePoint3d nearest;
        double along = 0;
        if (curve->getClosestPointTo(vertices[i], nearest) != Acad::eOk ||
            curve->getDistAtPoint(nearest, along) != Acad::eOk)
            return false;
        low = i == 0 ? along : std::min(low, along);
        high = i == 0 ? along : std::max(high, along);
    }
    length = high - low;
    return true;
}
