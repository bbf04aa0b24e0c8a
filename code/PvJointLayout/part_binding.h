#pragma once
// A part made for a node's record keeps the node's handle, through which its body
// finds the record's cuts, and is lent the record itself while the node is being
// built and cannot be opened.

#include "PvEntities/NodeLocalize.h"

namespace pv::jointlayout {

template <class Part>
void BindToRecord(Part& part, CNodeLocalize& record) {
    part.SetNodeHandle(record.GetRealNodeId().handle());
    part.SetTempNodeLocalize(&record);
}

}  // namespace pv::jointlayout
