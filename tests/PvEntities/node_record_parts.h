#pragma once
// The bolt parts the node tests give a record: a group of one M20 bolt 30 long and a
// single bolt on a plane at z 1.

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"

// Gives the record's first bolt-group and bolt records their parts.
inline void GiveBoltParts(CNodeLocalize& record) {
    auto* group = new PvBoltGroup();
    group->SetBolt(20, 10, 4, 1, "Q235", "自动计算");
    group->AddBoltDef(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 30));
    record.GetBoltGroup(0)->SetRealBoltGroup(group);
    auto* bolt = new PvBolt();
    bolt->SetPlacement(AcGePoint3d(1, 1, 1), AcGePlane(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis));
    record.GetBolt(0)->SetRealBolt(bolt);
}
