#pragma once
// The system data library: installation settings, the parameter record ComPar and
// the system documents.

#include "PvSysStore/AttDispSet.h"
#include "PvSysStore/ComPar.h"
#include "PvSysStore/ItemAtt.h"
#include "PvSysStore/ReName.h"
#include "PvSysStore/SysAtt.h"
#include "PvSysStore/SysData.h"
#include "PvSysStore/SysOptions.h"
#include "PvSysStore/ToolMenuData.h"
