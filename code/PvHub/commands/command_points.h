#pragma once
// Points as the editor's prompts give and take them.

#include "acge/point3d.h"
#include "acrx/resbuf.h"

namespace pvhub {

inline AcGePoint3d AsPoint(const ads_point point) { return AcGePoint3d(point[0], point[1], point[2]); }

inline void ToAds(const AcGePoint3d& point, ads_point out) {
    out[0] = point.x;
    out[1] = point.y;
    out[2] = point.z;
}

}  // namespace pvhub
