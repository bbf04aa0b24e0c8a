#include "beam_level.h"

#include <cmath>
#include <cstdlib>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "level_bars.h"
#include "mfc/cstring.h"

namespace pvhub {

namespace {

AcGePoint3d AtLevel(AcGePoint3d point, double level) {
    point.z = level;
    return point;
}

}  // namespace

double LevelOfText(const CString& text) {
    const double level = std::strtod(text.GetString(), nullptr);
    return std::isfinite(level) ? level : 0.0;
}

void ApplyBeamLevel(AcDbCurve& path, const CString& topText) {
    if (topText == kFollowPath) return;
    const double level = LevelOfText(topText);
    if (auto* line = AcDbLine::cast(&path)) {
        line->setStartPoint(AtLevel(line->startPoint(), level));
        line->setEndPoint(AtLevel(line->endPoint(), level));
    } else if (auto* arc = AcDbArc::cast(&path)) {
        arc->setCenter(AtLevel(arc->center(), level));
    }
}

}  // namespace pvhub
