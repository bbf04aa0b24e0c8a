// Where a node stands: its base points, its place among the axes, its listing.
#include <memory>

#include "PvEntities/ObjAxisPos.h"
#include "PvEntities/SteelNode.h"
#include "acrx/acut.h"
#include "kept_position.h"

// Appends six points, 20 either way along each axis, which are the face centres of the frame box.
// A node at 100,0,0 gives 120,0,0 and 80,0,0 first.
void PvSteelNode::GetBasePoints(AcGePoint3dArray& points) const {
    const AcGePoint3d at = GetNodePoint();
    for (const AcGeVector3d& axis : {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis}) {
        points.append(at + axis * 20);
        points.append(at - axis * 20);
    }
}

bool PvSteelNode::GetAxisPos(CString& text) const {
    AcDbExtents box;
    getGeomExtents(box);
    const AcGePoint3d low = box.minPoint(), high = box.maxPoint();
    double bottom = 0, top = 0;
    // The height range of the node and its parts is preferred; the box's z values serve only when
    // there is none.
    if (!GetHeightExtent(bottom, top)) {
        bottom = low.z;
        top = high.z;
    }
    pventities::PositionInputs inputs;
    // Every value the function below uses must be among these inputs, or a kept text could outlive
    // a change in the value left out.
    inputs.Add(low).Add(high).Add(bottom).Add(top);
    // The grid cell of the plan rectangle of the node and its parts.
    KeptPositionOf()
        .Find(inputs,
              [&] {
                  pventities::PositionText found;
                  const pventities::PlanGrid grid = pventities::PlanRectangleGrid(low.x, low.y, high.x, high.y);
                  found.grid = grid.text;
                  found.gridSet = true;
                  found.heights = CIObjAxisPos::HeightRangeText(bottom, top);
                  return found;
              })
        .ApplyTo(text);
    return true;
}

void PvSteelNode::list() const {
    // The base class's listing comes first, then the node point to one decimal.
    PvSteelData::list();
    const AcGePoint3d at = GetNodePoint();
    acutPrintf("\n节点位置:%.1f,%.1f,%.1f", at.x, at.y, at.z);
}
