#pragma once
// What of a member's face solid a node's solid may reach, told from boxes without a
// boolean: a face whose box only touches the node's (a beam's sides ending at its end
// plate, a column's at its base plate) is reached by none of it; a face of several lumps
// (a section whose strips part at its corners) is reached only by the lumps that some
// face of the node enters (a column's flange under a plate, not its other sides; none
// beside the washers on a base plate). The lumps are disjoint, so what the node shares
// with the face is what it shares with each lump, added up: from their faces when both
// are convex (a plate on a flange's strip), else by intersecting them.

#include <memory>
#include <optional>
#include <vector>

#include "QuantityRun_export.h"
#include "acdb/extents.h"
#include "acsolid/face_boxes.h"
#include "acsolid/solid3d.h"

namespace quantityrun {

class QUANTITYRUN_EXPORT NodeReach {
public:
    // The node's solid stays the caller's and unchanged while this lasts.
    explicit NodeReach(const AcDb3dSolid& node);

    // The lumps of the face the node may share volume with, each a solid of its own (a
    // copy sharing the face's shape when it is one lump); none when it shares none.
    std::vector<std::unique_ptr<AcDb3dSolid>> LumpsReached(const AcDb3dSolid& face);

    // The area (mm²) of the solid the node shares with the face, the node first in each
    // intersection, as a member's coating area intersects them; nothing when an
    // intersection fails. `read` is set when a boolean read the face's lumps (a boolean
    // may touch its arguments' tolerances).
    std::optional<double> CommonArea(const AcDb3dSolid& face, bool& read);

private:
    bool KeepsOut(const AcDb3dSolid& lump);

    const AcDb3dSolid& node_;
    AcDbExtents box_;
    bool boxed_ = false;
    // The node's faces' boxes, worked out when a face's box first meets the node's.
    std::optional<acsolid::FaceBoxes> faces_;
};

}  // namespace quantityrun
