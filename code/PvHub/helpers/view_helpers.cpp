/*
 * Converts points between the user and world coordinate systems and tells whether the current view
 * is a plan view, asking the host afresh at each call.
 */
#include "aced/system_variables.h"
#include "aced/view.h"
#include "acrx/result_codes.h"
#include "point_plane_helpers.h"

namespace pvhub {

namespace {

// One transform between the coordinate systems of acedTrans (0 world, 1 user).
AcGePoint3d Transformed(const AcGePoint3d& point, short from, short to) {
    resbuf source;
    source.restype = RTSHORT;
    source.resval.rint = from;
    resbuf target;
    target.restype = RTSHORT;
    target.resval.rint = to;
    const ads_point in = {point.x, point.y, point.z};
    // Preset to the input, so a transform that fails without writing out gives the point back
    // unchanged.
    ads_point out = {point.x, point.y, point.z};
    acedTrans(in, &source, &target, 0, out);
    return {out[0], out[1], out[2]};
}

}  // namespace

AcGePoint3d UcsToWcs(const AcGePoint3d& point) { return Transformed(point, 1, 0); }

AcGePoint3d WcsToUcs(const AcGePoint3d& point) { return Transformed(point, 0, 1); }

AcGeVector3d GetViewDir() {
    resbuf value;
    acedGetVar("VIEWDIR", &value);
    return {value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]};
}

bool IsPlanView() {
    AcGeTol tol;
    tol.setEqualVector(0.0001);
    // VIEWDIR is in UCS coordinates, so this Z is the UCS's; parallel also covers the opposite
    // direction, a view from below.
    return GetViewDir().isParallelTo(AcGeVector3d::kZAxis, tol);
}

}  // namespace pvhub
