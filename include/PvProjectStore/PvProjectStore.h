#pragma once
// The project data library: the project file and its facades.

#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/LayMode.h"
#include "PvProjectStore/ModelHooks.h"
#include "PvProjectStore/Options.h"
#include "PvProjectStore/Project.h"
#include "PvProjectStore/Records.h"
#include "PvProjectStore/SysCode.h"
#include "PvProjectStore/VersionRecord.h"
