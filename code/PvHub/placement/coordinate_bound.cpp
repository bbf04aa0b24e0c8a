/*
 * Tests points and member places against the model's bound through pventities, and words the
 * refusal of a point for the command line.
 */
#include "coordinate_bound.h"

#include "PvEntities/ModelBound.h"
#include "PvEntities/ProfiledBar.h"
#include "acrx/acut.h"
#include "beam_level.h"
#include "member_creation.h"

namespace pvhub {

bool PointWithinBound(const AcGePoint3d& point) { return pventities::PointWithinModelBound(point); }

const char* MemberWordOfKind(int kind) {
    if (kind == kColumnKind) return "柱";
    // A kind outside the three known ones still gets a word, so the message stays complete.
    if (kind == kMainBeamKind || kind == kSecondaryBeamKind) return "梁";
    return "构件";
}

std::optional<AcGePoint3d> PointBeyondBound(const PvProfiledBar& member) {
    return pventities::PlacePointBeyondBound(member);
}

void TellPointBeyondBound(const char* member, const AcGePoint3d& point) {
    // The member word fills two places, at the start and after the advice to place again.
    acutPrintf("\n%s参数错误! 坐标\"%s\"%s! 请修改参数重新布置%s!", member,
               pventities::BoundPointText(point).GetString(), kBeyondLevelBound, member);
}

}  // namespace pvhub
