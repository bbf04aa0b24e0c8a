#include "PvEntities/ModelBound.h"

#include <cmath>

#include "PvAttribStore/KindNames.h"
#include "PvEntities/ObjectPos.h"
#include "acdbgeom/curve.h"
#include "acrx/acut.h"

namespace pventities {

namespace {

// The member's path as its placement keeps it, and the matrix that carries that path
// to the world after the transform; null without a path.
const AcDbCurve* PathAndPlace(const PvSteelData& member, const AcGeMatrix3d& xform, AcGeMatrix3d& place) {
    const ObjectPos* pos = member.GetObjectPos();
    if (pos == nullptr) return nullptr;
    if (const ObjProfilePos* profile = pos->AsProfilePos()) {
        AcGeMatrix3d out;
        profile->GetOutMatrix(out);
        place = xform * out;
        return profile->GetCurve();
    }
    // A bare curve placement keeps its curve in the world.
    const auto* bare = dynamic_cast<const ObjZDZCPos*>(pos);
    place = xform;
    return bare != nullptr ? bare->GetCurve() : nullptr;
}

// The member's kind as the edits' messages name it: 梁, 柱, 檩条 ..., else 构件.
CString MemberWord(const PvSteelData& member) {
    const CString word = Object::KindName(member.GetKind());
    return word.IsEmpty() ? CString("构件") : word;
}

}  // namespace

bool PointWithinModelBound(const AcGePoint3d& point) {
    // A coordinate that is not a number compares false, so it is beyond too.
    return std::abs(point.x) <= kModelBound && std::abs(point.y) <= kModelBound && std::abs(point.z) <= kModelBound;
}

bool OffsetWithinModelBound(double offset) { return std::abs(offset) <= kModelBound; }

std::optional<AcGePoint3d> PathPointBeyondBound(const PvSteelData& member, const AcGeMatrix3d& xform) {
    AcGeMatrix3d place;
    const AcDbCurve* path = PathAndPlace(member, xform, place);
    double from = 0, to = 0;
    if (path == nullptr || path->getStartParam(from) != Acad::eOk || path->getEndParam(to) != Acad::eOk)
        return std::nullopt;
    for (const double param : {from, to, (from + to) / 2}) {
        AcGePoint3d point;
        if (path->getPointAtParam(param, point) != Acad::eOk) continue;
        point.transformBy(place);
        if (!PointWithinModelBound(point)) return point;
    }
    return std::nullopt;
}

CString BoundPointText(const AcGePoint3d& point) {
    CString text;
    text.Format("%.15g,%.15g,%.15g", point.x, point.y, point.z);
    return text;
}

void TellEditBeyondBound(const PvSteelData& member, const AcGePoint3d& point) {
    const CString word = MemberWord(member);
    acutPrintf("\n修改后%s坐标\"%s\"%s，不能修改\n", word.GetString(), BoundPointText(point).GetString(),
               kBeyondModelBound);
}

void TellEditOnEqualMember(const PvSteelData& member) {
    acutPrintf("\n修改后%s与图中已有的构件相同，不能修改\n", MemberWord(member).GetString());
}

}  // namespace pventities
