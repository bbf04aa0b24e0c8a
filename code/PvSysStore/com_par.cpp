#include "PvSysStore/ComPar.h"

// Built during the library's static initialisation, before any other library
// that links this one can read it.
CComPar ComPar;
