#pragma once
// Opening layer records of the working database by name.

#include "acdb/layer_table.h"
#include "mfc/cstring.h"

namespace pvtoolbox {

// The layer record of that name opened in the mode; null when the working database
// has none (or no working database is set).
AcDbLayerTableRecord* openLayer(const CString& name, AcDb::OpenMode mode);

}  // namespace pvtoolbox
