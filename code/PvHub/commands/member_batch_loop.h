#pragma once
// The selection loop the purlin and girt commands share: each selection of supports
// lays one batch of members, which goes to the insertion-point bar with its sag rods;
// the previous batch stays in the drawing.

#include <functional>

#include "acdb/object_id.h"
#include "purlins/sag_rod_batch.h"

namespace pvhub {

struct MemberBatchCommand {
    const char* name;  // the insertion-point bar's record name
    const char* prompt;  // asks for the supports
    const char* layers;  // the supports' layers
    SagRodFace face;
    short insertionPoint;
};

// Lays the members of one selection (two or more supports, in the order the user
// picked them) into the batch; false ends the command.
using LayMemberBatch = std::function<bool(const AcDbObjectIdArray& supports, SagRodBatch& batch)>;

// Runs until a selection is ended or holds fewer than two supports. Ending a selection
// keeps the last batch.
void RunMemberBatches(const MemberBatchCommand& command, const LayMemberBatch& lay);

}  // namespace pvhub
