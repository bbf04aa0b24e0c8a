#pragma once
// The current view read from the CAD system variables into a view record.

#include "acdb/view_table_record.h"

namespace pvhub {

void GetCurrentView(AcDbViewTableRecord& view);
// Makes the record the current view; tells the user when the CAD program refuses it.
bool SetCurrentView(const AcDbViewTableRecord& view);

}  // namespace pvhub
