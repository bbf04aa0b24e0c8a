#pragma once
// The equipment data library.

#include "PvDetailData/EquipmentData.h"
#include "PvDetailData/EquipmentInfo.h"
#include "PvDetailData/EquipmentNodes.h"
#include "ObjArrayPtr.h"
#include "PvDetailData/ReadEqu.h"
