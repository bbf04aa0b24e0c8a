#pragma once
// The boxes of a solid's faces, worked out once, to tell without a boolean that other
// solids share no volume with it: a node's solid of a plate and the washers on it has a
// box that a member's skin reaches into beside the plate, though no part of the node
// does.

#include <vector>

#include "acdb/extents.h"

class AcDb3dSolid;

namespace acsolid {

// Whether the boxes lie apart along an axis, or reach no further than `touching` into
// each other there: then solids in them share no volume.
bool boxesApart(const AcDbExtents& a, const AcDbExtents& b, double touching);

class FaceBoxes {
public:
    // Nothing is known of a solid without a shape: keepsOut answers false.
    explicit FaceBoxes(const AcDb3dSolid& solid);

    // Whether `other` shares no volume with the solid, reaching no further than
    // `touching` into it: each lump of other either has a box apart from the solid's,
    // or a box that no face of the solid reaches into and that does not lie within the
    // solid's box. Then the solid's boundary does not enter the lump, which would have
    // to lie inside the solid to share its volume. False when it cannot be told so
    // (other without a shape, a box the kernel cannot make).
    bool keepsOut(const AcDb3dSolid& other, double touching) const;

private:
    bool keepsOutOf(const AcDbExtents& lump, double touching) const;

    std::vector<AcDbExtents> faces_;
    AcDbExtents box_;  // of the faces
    bool known_ = false;
};

}  // namespace acsolid
