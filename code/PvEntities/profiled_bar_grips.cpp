// The points a user picks on a bar: grips at the ends of its centre curve (along an
// arc, where the arc ends), snap points of its shown lines and of its solid.
#include <algorithm>
#include <memory>
#include <optional>

#include "PvEntities/ModelBound.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "acdbgeom/line.h"

void PvProfiledBar::GetBasePoints(AcGePoint3dArray& points) const {
    const std::unique_ptr<AcDbCurve> mid(GetCentreCurve());
    AcGePoint3d start, end;
    if (!mid || mid->getStartPoint(start) != Acad::eOk || mid->getEndPoint(end) != Acad::eOk) return;
    points.append(start);
    points.append(end);
}

bool PvProfiledBar::GetCentreLineHeights(double& low, double& high) const {
    const std::unique_ptr<AcDbCurve> mid(GetCentreCurve());
    return mid != nullptr && CurveHeights(*mid, low, high);
}

Acad::ErrorStatus PvProfiledBar::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    GetBasePoints(gripPoints);
    return Acad::eOk;
}

Acad::ErrorStatus PvProfiledBar::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    // The grips move the whole path: so far and no farther than a move would.
    if (const std::optional<AcGePoint3d> beyond =
            pventities::PlacePointBeyondBound(*this, AcGeMatrix3d::translation(offset))) {
        pventities::TellEditBeyondBound(*this, *beyond);
        return Acad::eOutOfRange;
    }
    assertWriteEnabled();
    if (auto* pos = dynamic_cast<ObjProfilePos*>(MutableObjectPos())) pos->moveGripPointsAt(indices, offset);
    MarkSolidChanged();
    return Acad::eOk;
}

Acad::ErrorStatus PvProfiledBar::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::IntPtr gsSelectionMark,
                                                const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                AcDbIntArray& geomIds) const {
    const int before = snapPoints.length();
    auto addCurve = [&](AcDbCurve* curve) {
        std::unique_ptr<AcDbCurve> owned(curve);
        if (owned)
            owned->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    };
    if (IsShowBaseCurve()) addCurve(GetBaseCurve());
    if (IsShowSecMidCurve()) addCurve(GetCentreCurve());
    Acad::ErrorStatus es = Acad::eInvalidInput;
    if (GetBody() != nullptr && IsOsnapBar()) {
        es = PvSteelData::getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                                         geomIds);
    }
    // Points given are a success, whatever part gave them.
    return snapPoints.length() > before ? Acad::eOk : es;
}
