#pragma once
// Members placed beyond any building: a point typed or picked farther from the origin
// than the levels' bound (beam_level.h) in plan or in height would make a member the
// drawing keeps but the bills cannot weigh, so the creation step refuses it.

#include <optional>

#include "acge/point3d.h"

class PvProfiledBar;

namespace pvhub {

// Whether every coordinate of the point is a number within kLevelBound.
bool PointWithinBound(const AcGePoint3d& point);

// The first point of the member's place (its path's start, end and middle, then those of
// the curve its section follows, in world coordinates) with a coordinate that is not a
// number or lies beyond kLevelBound; none when all lie within or the member has no path.
std::optional<AcGePoint3d> PointBeyondBound(const PvProfiledBar& member);

// Tells the command line, in the form of a refused level, that the member is not placed
// ("\n梁参数错误! 坐标"1e+20,0,0"超出±1000000mm! 请修改参数重新布置梁!").
void TellPointBeyondBound(const char* member, const AcGePoint3d& point);
// The word those messages name a member of the kind by: 柱, 梁 or 构件.
const char* MemberWordOfKind(int kind);

}  // namespace pvhub
