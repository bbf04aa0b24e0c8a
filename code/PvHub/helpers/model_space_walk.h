#pragma once
// A walk of the working drawing's model space: each entity opened in turn, in the mode
// asked, handed to the visitor and closed again.

#include <functional>

#include "acdb/entity.h"

namespace pvhub {

// Visits every model-space entity that opens in `mode`; an entity that does not open is
// passed over. False when there is no working drawing or its model space does not open.
bool ForEachModelSpaceEntity(AcDb::OpenMode mode, const std::function<void(AcDbEntity&)>& visit);

}  // namespace pvhub
