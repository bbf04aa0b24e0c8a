#include "top_mid_line.h"

#include <memory>

#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SteelSecMgr.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acge/plane.h"
#include "acrx/acut.h"

namespace pvhub {

AcDbLine* GetTopMidLine(const PvProfiledBar& bar) {
    const PvPolylineArray* outlines = nullptr;
    if (!PvSteelSecMgr::GetClosedArea(bar.GetSectionID(), outlines, true)) {
        acutPrintf("获取截面封闭区域出错");
        return nullptr;
    }
    if (outlines == nullptr || outlines->empty() || outlines->front() == nullptr) return nullptr;

    // The first edge along the bar that starts higher than every one before it.
    AcDbLine highest;
    double highestZ = -1e10;
    bool found = false;
    const int count = static_cast<int>(outlines->front()->numVerts());
    for (int i = 0; i < count; ++i) {
        AcDbLine edge;
        if (!bar.GetProfiledLine(i, edge) || edge.startPoint().z <= highestZ) continue;
        highestZ = edge.startPoint().z;
        highest.setStartPoint(edge.startPoint());
        highest.setEndPoint(edge.endPoint());
        found = true;
    }
    if (!found) return nullptr;
    // Square to the edge in plan and level: turning the edge itself about +Z would keep
    // its rise and tilt the top plane sideways on a sloping beam.
    const AcGeVector3d along = highest.endPoint() - highest.startPoint();
    const AcGeVector3d across(-along.y, along.x, 0.0);
    if (across.isZeroLength()) return nullptr;
    const AcGePlane top(highest.endPoint(), highest.startPoint(), highest.startPoint() + across.normal() * 1000.0);

    std::unique_ptr<AcDbCurve> mid(bar.GetSecMidCurve());
    auto* midLine = AcDbLine::cast(mid.get());
    if (midLine == nullptr) return nullptr;
    AcDbCurve* projected = nullptr;
    if (midLine->getProjectedCurve(top, AcGeVector3d::kZAxis, projected) != Acad::eOk) return nullptr;
    if (auto* line = AcDbLine::cast(projected)) return line;
    delete projected;
    return nullptr;
}

}  // namespace pvhub
