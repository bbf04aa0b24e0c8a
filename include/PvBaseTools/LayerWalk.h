#pragma once
// A walk over a drawing's layer table: every record that opens, in table order, is
// handed to the visitor and closed again.
#include <functional>

#include "PvBaseTools_export.h"
#include "acdb/acdb_enums.h"

class AcDbDatabase;
class AcDbLayerTableRecord;

namespace pvtools {

// False when there is no drawing or its layer table cannot be opened.
PVBASETOOLS_EXPORT bool ForEachLayerRecord(AcDbDatabase* db, AcDb::OpenMode mode,
                                           const std::function<void(AcDbLayerTableRecord&)>& visit);

}  // namespace pvtools
