#include "value.h"

#include "mfc/archive.h"

// Schema 0: a variable can be named in an archive, though none is ever filed.
IMPLEMENT_SERIAL(CValue, CObject, 0)
