#pragma once
// Whether a member about to be made is already in the drawing: a member of the same
// kind and component on the same path, which placed again would be counted twice in the
// take-off.

#include <memory>

#include "mfc/cstring.h"

class AcDbCurve;
class PvProfiledBar;

namespace pvhub {

// Points nearer than this are one place: the module's shared point tolerance (1 mm).
constexpr double kSamePlaceTol = 1.0;

// The member's path in world coordinates, a new curve; null when it has none.
std::unique_ptr<AcDbCurve> WorldPathOf(const PvProfiledBar& member);

// A path shorter than kSamePlaceTol (or whose length cannot be had).
bool HasNoLength(const AcDbCurve& path);

// Curves of one class whose ends (in either order) and middles lie within kSamePlaceTol.
bool IsSamePath(const AcDbCurve& a, const AcDbCurve& b);

// Whether model space of the working drawing holds a member of that kind and component
// on that path.
bool DrawingHasMember(int kind, const CString& attName, const AcDbCurve& path);

}  // namespace pvhub
