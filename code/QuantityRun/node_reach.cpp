/*
 * Narrows a member's face to the lumps a node may enter, then adds up the areas shared with them.
 * Boxes are tested first, then the node's face boxes, then the convex calculation, and a boolean
 * is run only for lumps that none of these settles.
 */
#include "node_reach.h"

#include <algorithm>

#include "PvToolbox/SolidTools.h"
#include "acsolid/convex_common.h"
#include "solid_modes.h"

namespace quantityrun {

NodeReach::NodeReach(const AcDb3dSolid& node) : node_(node), boxed_(node.getGeomExtents(box_) == Acad::eOk) {}

std::vector<std::unique_ptr<AcDb3dSolid>> NodeReach::LumpsReached(const AcDb3dSolid& face) {
    std::vector<std::unique_ptr<AcDb3dSolid>> lumps;
    AcDbExtents faceBox;
    // Without both boxes nothing can be ruled out here, so the lumps are still separated.
    if (boxed_ && face.getGeomExtents(faceBox) == Acad::eOk && BoxesShareNoVolume(box_, faceBox)) return lumps;
    lumps.emplace_back(face.sharedCopy());
    // A face without a shape stays whole, for the boolean to tell.
    AcArray<AcDb3dSolid*> others;
    // Separating changes the solid, hence the copy above; it keeps one lump and the others become
    // the caller's to free.
    lumps.front()->separateBody(others);
    for (AcDb3dSolid* other : others) lumps.emplace_back(other);
    std::erase_if(lumps, [this](const std::unique_ptr<AcDb3dSolid>& lump) { return KeepsOut(*lump); });
    return lumps;
}

std::optional<double> NodeReach::CommonArea(const AcDb3dSolid& face, bool& read) {
    double area = 0;
    for (const std::unique_ptr<AcDb3dSolid>& lump : LumpsReached(face)) {
        if (const std::optional<double> common = acsolid::convexCommonArea(node_, *lump)) {
            area += *common;
            continue;
        }
        read = true;
        AcDb3dSolid* first = node_.sharedCopy();
        int errors = 0;
        const std::unique_ptr<AcDb3dSolid> common(SolidIntersect(first, lump.get(), errors));
        // One failed intersection voids the whole sum, so a partial area is never returned.
        if (errors > 0) return std::nullopt;
        area += SolidArea(common.get());
    }
    return area;
}

bool NodeReach::KeepsOut(const AcDb3dSolid& lump) {
    if (!boxed_) return false;
    if (!faces_) faces_.emplace(node_);
    return faces_->keepsOut(lump, kSolidsTouching);
}

}  // namespace quantityrun
