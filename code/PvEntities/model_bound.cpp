#include "PvEntities/ModelBound.h"

#include <cmath>

#include <memory>
#include <vector>

#include "PvAttribStore/KindNames.h"
#include "PvEntities/ObjectPos.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "outline_copy.h"
#include "path_alongside.h"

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

// The curve the origin of the placement's section follows along its path, in the path's
// coordinates: placed at the start as the body's build places it, then along a line as
// a line and alongside an arc or a polyline (the sweep's curve of a section point). Null
// when the path cannot be offset so far (past an arc's centre), which the sweep refuses.
std::unique_ptr<AcDbCurve> SectionPlaceCurve(const ObjProfilePos& profile) {
    const AcDbCurve* path = profile.GetCurve();
    AcGePoint3d start;
    if (path == nullptr || path->getStartPoint(start) != Acad::eOk) return nullptr;
    AcGePoint3d placed = AcGePoint3d::kOrigin;
    std::vector<AcGeMatrix3d> steps;
    profile.GetAdjustSteps(steps);
    for (const AcGeMatrix3d& step : steps) placed.transformBy(step);
    if (AcDbLine::cast(path) == nullptr) return PathAlongsideThrough(*path, placed);
    std::unique_ptr<AcDbCurve> line = CopyPath(*path);
    if (line) line->transformBy(AcGeMatrix3d::translation(placed - start));
    return line;
}

// The first of the curve's start, end and middle, carried to the world, that lies beyond
// the bound or is no number.
std::optional<AcGePoint3d> CurvePointBeyondBound(const AcDbCurve& curve, const AcGeMatrix3d& place) {
    double from = 0, to = 0;
    if (curve.getStartParam(from) != Acad::eOk || curve.getEndParam(to) != Acad::eOk) return std::nullopt;
    for (const double param : {from, to, (from + to) / 2}) {
        AcGePoint3d point;
        if (curve.getPointAtParam(param, point) != Acad::eOk) continue;
        point.transformBy(place);
        if (!PointWithinModelBound(point)) return point;
    }
    return std::nullopt;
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

std::optional<AcGePoint3d> PlacePointBeyondBound(const PvSteelData& member, const AcGeMatrix3d& xform) {
    AcGeMatrix3d place;
    const AcDbCurve* path = PathAndPlace(member, xform, place);
    if (path == nullptr) return std::nullopt;
    if (std::optional<AcGePoint3d> beyond = CurvePointBeyondBound(*path, place)) return beyond;
    const ObjectPos* pos = member.GetObjectPos();
    const ObjProfilePos* profile = pos != nullptr ? pos->AsProfilePos() : nullptr;
    const std::unique_ptr<AcDbCurve> section = profile != nullptr ? SectionPlaceCurve(*profile) : nullptr;
    return section ? CurvePointBeyondBound(*section, place) : std::nullopt;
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

void TellEditRefused(const PvSteelData& member, const char* why) {
    acutPrintf("\n修改后%s%s，不能修改\n", MemberWord(member).GetString(), why);
}

void TellEditOnEqualMember(const PvSteelData& member) { TellEditRefused(member, "与图中已有的构件相同"); }

}  // namespace pventities
