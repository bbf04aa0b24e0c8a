#pragma once
// The steel-entity manager (three checks on entity ids) and the refresh of entities
// after their attributes or the attribute tree changed.

#include <optional>
#include <unordered_map>

#include "PvEntities_export.h"
#include "PvProfiles/SectionId.h"
#include "acdb/object_id.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class PvSteelData;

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
    // redrawn, another bar and other entities are updated, nodes re-placed. A bar along
    // an arc or a polyline that its component's section cannot be swept along is left
    // as it is.
    static void refreshObjs(const AcDbObjectIdArray& ids, CStringArray& names);
    // The members among ids (link bars aside) whose section is not the one their
    // component names, when the catalogue has that one: refreshObjs brings them to it.
    // named receives the section each of their component names names. Those along an arc
    // or a polyline that the component's section cannot be swept along (a tapered section,
    // or one the curve is too tight for) go to `notSwept` instead, when given.
    static AcDbObjectIdArray BarsOutOfStep(const AcDbObjectIdArray& ids, PvNamedSections& named,
                                           AcDbObjectIdArray* notSwept = nullptr);
    // Whether each name of named still names the section it named (the catalogue and the
    // components' items unchanged for them).
    static bool NamesStillName(const PvNamedSections& named);
    // How messages name a member: its component's own name, its grid position and
    // height range, and its handle ("GL-1 位置C/1-4_2700~3000 句柄E").
    static CString MemberInMessages(const PvSteelData& member);
    // The same of each member of ids that opens, one a line.
    static CString MembersInMessages(const AcDbObjectIdArray& ids);
};
