#pragma once
// The class of the object an id names, without opening it: a message may name an object
// that a command holds open for write.

#include "acdb/object_id.h"

class AcRxClass;

// Null for a null id or one whose object is gone.
AcRxClass* acdbObjectClassOf(const AcDbObjectId& id);
