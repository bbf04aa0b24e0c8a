#pragma once
// The paths the elevation and stretch pages give a member, in world coordinates: a line
// changed at one end; a curve keeps its shape, moved up or down whole, or an arc drawn on
// or back along itself.

#include <memory>

class AcDbArc;
class AcDbCurve;

namespace pvhub {

// The path with one end (its start, or its end) at level z: a line's end alone; any
// other path moved up or down whole, its plan and shape kept (a curve cannot change
// one end's level and stay the curve it is).
std::unique_ptr<AcDbCurve> PathWithEndAt(const AcDbCurve& path, bool atStart, double z);

// The arc lengthened (positive) or shortened (negative) at its start and at its end by
// those lengths along itself, about the same centre with the same radius; or, with no
// arc, the words of the panel's refusal: shortened to nothing, past its other end, or
// drawn on until its ends meet or pass each other (a full circle).
struct ArcStretch {
    std::unique_ptr<AcDbArc> arc;
    const char* refusal = nullptr;
};
ArcStretch StretchedArc(const AcDbArc& arc, double atStart, double atEnd);

}  // namespace pvhub
