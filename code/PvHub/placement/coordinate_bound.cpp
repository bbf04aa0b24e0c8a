#include "coordinate_bound.h"

#include <cmath>

#include "PvEntities/ProfiledBar.h"
#include "acdbgeom/curve.h"
#include "acrx/acut.h"
#include "beam_level.h"
#include "equal_members.h"
#include "member_creation.h"
#include "mfc/cstring.h"

namespace pvhub {

bool PointWithinBound(const AcGePoint3d& point) {
    // A coordinate that is not a number compares false, so it is beyond too.
    return std::abs(point.x) <= kLevelBound && std::abs(point.y) <= kLevelBound && LevelWithinBound(point.z);
}

const char* MemberWordOfKind(int kind) {
    if (kind == kColumnKind) return "柱";
    if (kind == kMainBeamKind || kind == kSecondaryBeamKind) return "梁";
    return "构件";
}

std::optional<AcGePoint3d> PointBeyondBound(const PvProfiledBar& member) {
    const WorldPath path(member);
    if (path.get() == nullptr) return std::nullopt;
    const AcDbCurve& curve = *path.get();
    double from = 0, to = 0;
    if (curve.getStartParam(from) != Acad::eOk || curve.getEndParam(to) != Acad::eOk) return std::nullopt;
    for (const double param : {from, to, (from + to) / 2}) {
        AcGePoint3d point;
        if (curve.getPointAtParam(param, point) == Acad::eOk && !PointWithinBound(point)) return point;
    }
    return std::nullopt;
}

void TellPointBeyondBound(const char* member, const AcGePoint3d& point) {
    CString text;
    text.Format("%.15g,%.15g,%.15g", point.x, point.y, point.z);
    acutPrintf("\n%s参数错误! 坐标\"%s\"%s! 请修改参数重新布置%s!", member, text.GetString(), kBeyondLevelBound,
               member);
}

}  // namespace pvhub
