#pragma once
// Object kinds and attribute adjustment: the kind table, attribute paths and
// values of drawing objects, and dependent attribute parameters.

#include "PvAttribPlus/AttNames.h"
#include "PvAttribPlus/AttParaAdjust.h"
#include "PvAttribPlus/ObjectAtt.h"
#include "PvAttribPlus/ObjectKind.h"
