#pragma once
// Node definitions the placement tests share.

#include <memory>
#include <string>

#include "PvJointSchema/CutDesc.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "PvJointSchema/PlaneDesc.h"
#include "PvJointSchema/PlateDesc.h"
#include "PvJointSchema/PointDesc.h"
#include "PvJointSchema/VecDesc.h"
#include "match_fixture.h"

namespace jointtest {

// The vectors X, Y, Z (Z along `zNormal`) and the planes PX, PY, PZ through the
// point `point` normal to them.
inline void AddAxisPlanes(CNodeTypeDesc& node, const char* point, const char* zNormal = "0,0,1") {
    const std::pair<const char*, const char*> axes[] = {{"X", "1,0,0"}, {"Y", "0,1,0"}, {"Z", zNormal}};
    for (const auto& [name, vec] : axes) {
        node.Add(Described<CVecDesc>({{"name", name}, {"type", "1"}, {"vecdesc", vec}}).release());
        node.Add(
            Described<CPlaneDesc>({{"name", std::string("P") + name}, {"type", "3"}, {"point", point}, {"norm", name}})
                .release());
    }
}

// A base plate under a column: the planes through the column's foot, the plate
// 100 longer than the section is high. `secTypes` are the column's section
// kinds; `cutPlane`, when given, cuts the column.
inline std::unique_ptr<CNodeTypeDesc> FootPlateNode(const char* zNormal = "0,0,1", const char* secTypes = "0",
                                                    const char* cutPlane = nullptr) {
    auto node = std::make_unique<CNodeTypeDesc>("柱脚", "柱脚", static_cast<LinkSmallType>(0));
    auto column = Role("300", "0", "", "柱", secTypes);
    if (cutPlane != nullptr) column->Add(Described<CCutDesc>({{"planes", cutPlane}}).release());
    node->Add(column.release());
    node->Add(Described<CPointDesc>({{"name", "O"}, {"type", "0"}, {"memname", "柱"}}).release());
    AddAxisPlanes(*node, "O", zNormal);
    node->Add(
        Described<CPlateDesc>(
            {{"name", "BP"}, {"planes", "PX,PY,PZ"}, {"lenexp", "_0m_H+100"}, {"widthexp", "400"}, {"thickexp", "20"}})
            .release());
    return node;
}

}  // namespace jointtest
