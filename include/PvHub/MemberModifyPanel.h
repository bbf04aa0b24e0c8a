#pragma once
// Where the member modify panel plugs into the modelling module: a double-click on a
// member hands the member to the function registered here. Until one is registered,
// the double-click says so on the command line.

#include "PvHub_export.h"
#include "acdb/object_id.h"

namespace pvhub {

// Shows the modify panel for one member (closed, given by id) and returns when the
// panel closes.
using MemberModifyPanel = void (*)(AcDbObjectId member);

// Registers the panel; null unregisters it.
PVHUB_EXPORT void SetMemberModifyPanel(MemberModifyPanel panel);
PVHUB_EXPORT MemberModifyPanel GetMemberModifyPanel();

}  // namespace pvhub
