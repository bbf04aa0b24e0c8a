#pragma once
// The steel-entity manager (three checks on entity ids) and the refresh of entities
// after their attributes or the attribute tree changed.

#include <optional>
#include <unordered_map>

#include "PvEntities_export.h"
#include "PvProfiles/SectionId.h"
#include "acdb/object_id.h"
#include "mfc/arrays.h"

// The section each component name names in the catalogue; none for a name that names no
// size the catalogue has.
using PvNamedSections = std::unordered_map<CString, std::optional<PvSectionID>>;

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
    // named receives the section each of their component names names.
    static AcDbObjectIdArray BarsOutOfStep(const AcDbObjectIdArray& ids, PvNamedSections& named);
    // Whether each name of named still names the section it named (the catalogue and the
    // components' items unchanged for them).
    static bool NamesStillName(const PvNamedSections& named);
};
