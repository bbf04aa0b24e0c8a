#pragma once
// Small geometry helpers of member matching.

#include <optional>

#include "PvJointLayout/MatchMember.h"
#include "acge/tolerance.h"

namespace pv::jointlayout {

// Member kind codes.
inline constexpr int kColumn = 300;
inline constexpr int kMainBeam = 301;
inline constexpr int kSecondaryBeam = 302;
inline constexpr int kBrace = 303;

// Tolerances of the node point search and of the position fit.
inline const AcGeTol kNodePointTol{1.0, 0.001};
inline const AcGeTol kPositionTol{1.0, 0.01};

inline std::optional<AcGeLineSeg3d> AxisOf(const CMatchMember* member) {
    AcGeLineSeg3d axis;
    if (member == nullptr || !member->GetSecMidAxis(axis)) return std::nullopt;
    return axis;
}

inline AcGeVector3d DirectionOf(const AcGeLineSeg3d& axis) { return (axis.endPoint() - axis.startPoint()).normal(); }

inline bool Contains(const AcArray<int>& values, int value) { return values.contains(value); }

// The plane through the origin spanned by two directions; none when they are parallel.
std::optional<AcGePlane> SpannedPlane(const AcGeVector3d& u, const AcGeVector3d& v);

}  // namespace pv::jointlayout
