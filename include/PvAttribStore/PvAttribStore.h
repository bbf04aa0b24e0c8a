#pragma once
// The attribute and bill-code store of a project: its tree of component kinds and
// items with their attributes, sections, node variables, bill and rate items,
// history and features, and the static facades over it.

#include "PvAttribStore/AttData.h"
#include "PvAttribStore/AttDataMng.h"
#include "PvAttribStore/AttDataNodes.h"
#include "PvAttribStore/AttHis.h"
#include "PvAttribStore/AttMark.h"
#include "PvAttribStore/BillNodes.h"
#include "PvAttribStore/HisMarkNodes.h"
#include "PvAttribStore/InterItem.h"
#include "ObjArrayPtr.h"
#include "PvAttribStore/ObjectKind.h"
#include "PvAttribStore/Records.h"
