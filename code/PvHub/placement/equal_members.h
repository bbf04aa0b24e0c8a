#pragma once
// Whether a member about to be made is already in the drawing: a member of the same
// kind and component on the same path, which placed again would be counted twice in the
// take-off.

#include <memory>
#include <optional>

#include "acdb/object_id.h"
#include "member_refusals.h"
#include "mfc/cstring.h"

class AcDbCurve;
class AcGePoint3d;
class PvProfiledBar;

namespace pvhub {

// Points nearer than this are one place: the module's shared point tolerance (1 mm).
constexpr double kSamePlaceTol = 1.0;

// The member's path in world coordinates, while the member is open: the placement's own
// curve where the placement leaves it where it is (as it does every member until one is
// moved, turned or mirrored), else a copy taken there. Null when the member has none.
class WorldPath {
public:
    explicit WorldPath(const PvProfiledBar& member);
    const AcDbCurve* get() const { return curve_; }

private:
    std::unique_ptr<AcDbCurve> moved_;
    const AcDbCurve* curve_ = nullptr;
};

// The point halfway along the path's parameter, as IsSamePath compares it.
bool MiddleOf(const AcDbCurve& path, AcGePoint3d& middle);

// The point halfway along the path, within rounding of MiddleOf's: where the drawing's
// member index files and looks for a path. A line's is had from its ends, without the
// curve evaluated three times.
bool PlaceOf(const AcDbCurve& path, AcGePoint3d& place);

// The place of the member's world path: a placement that keeps shapes (turns, mirrors,
// uniform scales and moves) takes the path's own place along without copying the path.
// False when the member has no path.
bool WorldPlaceOf(const PvProfiledBar& member, AcGePoint3d& middle);

// A path shorter than kSamePlaceTol (or whose length cannot be had).
bool HasNoLength(const AcDbCurve& path);

// Curves of one class whose ends (in either order) and middles lie within kSamePlaceTol.
bool IsSamePath(const AcDbCurve& a, const AcDbCurve& b);

// Whether model space of the working drawing holds a member of that kind and component
// on that path: the members near the path's middle (member_places.h) compared. The
// member `itself` (a member being changed) is not compared with its own new path.
bool DrawingHasMember(int kind, const CString& attName, const AcDbCurve& path,
                      const AcDbObjectId& itself = AcDbObjectId::kNull);

// Why the member, made or changed but not yet in the drawing as such, is not to go there:
// its path or its section beyond the model's bound (coordinate_bound.h), a path of no
// length, an arc its section cannot be swept along, or another member of its kind and
// component on its path. None for a member without path. Every road that makes a member
// or changes its component, kind, path or placement asks this one test: the creation
// step, the member panel, and through the members' place check (member_place_check.h)
// the host's MOVE and COPY, "pyfz", "mcgh" and the insertion-point bar.
std::optional<MemberRefusal> RefusalOf(const PvProfiledBar& member, const AcDbObjectId& itself = AcDbObjectId::kNull);

}  // namespace pvhub
