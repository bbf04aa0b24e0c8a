#include "node_reach.h"

#include <algorithm>

#include "PvToolbox/SolidTools.h"

namespace quantityrun {

NodeReach::NodeReach(const AcDb3dSolid& node) : node_(node), boxed_(node.getGeomExtents(box_) == Acad::eOk) {}

std::vector<std::unique_ptr<AcDb3dSolid>> NodeReach::LumpsReached(const AcDb3dSolid& face) {
    std::vector<std::unique_ptr<AcDb3dSolid>> lumps;
    AcDbExtents faceBox;
    if (boxed_ && face.getGeomExtents(faceBox) == Acad::eOk && BoxesShareNoVolume(box_, faceBox)) return lumps;
    lumps.emplace_back(face.sharedCopy());
    AcArray<AcDb3dSolid*> others;
    if (!lumps.front() || lumps.front()->separateBody(others) != Acad::eOk) {
        // Left whole: the boolean tells.
        for (AcDb3dSolid* other : others) delete other;
        lumps.clear();
        lumps.emplace_back(face.sharedCopy());
        return lumps;
    }
    for (AcDb3dSolid* other : others) lumps.emplace_back(other);
    std::erase_if(lumps, [this](const std::unique_ptr<AcDb3dSolid>& lump) { return KeepsOut(*lump); });
    return lumps;
}

bool NodeReach::KeepsOut(const AcDb3dSolid& lump) {
    if (!boxed_) return false;
    if (!faces_) faces_.emplace(node_);
    return faces_->keepsOut(lump, kSolidsTouching);
}

}  // namespace quantityrun
