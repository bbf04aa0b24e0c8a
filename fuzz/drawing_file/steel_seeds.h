#pragma once
// Seeds of drawings with steel entities (steel_seeds.cpp) and the loading of the steel
// entity module, which registers their classes as the host does.

#include "acdb/database.h"
#include "acdbgeom/line.h"
#include "acrx/dynamic_linker.h"
#include "fuzz_support.h"

inline void LoadSteelClasses() {
    if (!acrxDynamicLinker->isModuleLoaded(PV_ENTITIES_MODULE))
        pv::fuzz::Require(acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, true), "the steel entity module loads");
}

// What a harness that reads drawings needs before its first input: the host's entity
// classes (they register when their library loads; naming one keeps it linked) and the
// steel entity module's.
inline void LoadDrawingClasses() {
    pv::fuzz::Require(AcDbLine::desc() != nullptr, "the entity classes are registered");
    LoadSteelClasses();
}

// Bars with cuts: a beam turned 30 degrees, a column, a curved beam; their ids.
AcArray<AcDbObjectId> steelBars(AcDbDatabase& db);
// The bars and a node on two of them with a plate, a link bar and a bolt group.
void steelNode(AcDbDatabase& db);
// A composite brace with its invisible sub-brace, a work plane and a coordinate marker.
void steelBrace(AcDbDatabase& db);
