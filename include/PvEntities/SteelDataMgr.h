#pragma once
// The steel-entity manager (three checks on entity ids) and the refresh of entities
// after their attributes or the attribute tree changed.

#include "PvEntities_export.h"
#include "acdb/object_id.h"
#include "mfc/arrays.h"

class PVENTITIES_EXPORT PvSteelDataMgr {
public:
    // The manager, made on first use.
    static PvSteelDataMgr* GenerateMgr();
    // Each opens the entity for read: 0 when that fails, else 1.
    static int AddSteelData(const AcDbObjectId& id);
    static int RemoveSteelData(const AcDbObjectId& id);
    static int ModifySteelData(const AcDbObjectId& id);

private:
    PvSteelDataMgr() = default;
};

class PVENTITIES_EXPORT PvSteelRefreshObj {
public:
    // Recomputes the attribute name of each steel entity from its index path.
    static void UpdateObjName(const AcDbObjectIdArray& ids);
    // Brings members up to their attributes: a bar whose section is unchanged is only
    // redrawn, another bar and other entities are updated, nodes re-placed.
    static void refreshObjs(const AcDbObjectIdArray& ids, CStringArray& names);
    // The members among ids (link bars aside) whose section is not the one their
    // component names, when the catalogue has that one: refreshObjs brings them to it.
    static AcDbObjectIdArray BarsOutOfStep(const AcDbObjectIdArray& ids);
};
