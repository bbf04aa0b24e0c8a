#pragma once
// Where a column base belongs: at the foot of a column that stands on its foundation,
// not where a column stands on another column's top (an upper storey's column over the
// one below) or against another column's shaft.

#include "acdb/object_id.h"

namespace pvhub {

// The members without the columns whose foot (the lower end of the centre line) meets
// another column of model space within the module's point tolerance; `skipped` counts
// the columns left out. Other members stay, in their order.
AcDbObjectIdArray WithoutColumnsOnColumns(const AcDbObjectIdArray& members, int& skipped);

}  // namespace pvhub
