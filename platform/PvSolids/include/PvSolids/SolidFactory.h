#pragma once
// The light-solid library. Solids come in three modes: 0 the host's own AcDb3dSolid,
// 1 the facet body AsdkBody, 2 the light body PV3dBody. All three are the same exact
// solid with the whole AcDb3dSolid interface; only their class record tells them
// apart (a PV3dBody is mode 2, an AsdkBody mode 1, anything else mode 0). The region
// kinds AsdkRegion and PVRegion are regions told apart the same way.

#include "acrx/ac_array.h"
#include "acsolid/region.h"
#include "mfc/cstring.h"
#include "acsolid/solid3d.h"

class AsdkBody : public AcDb3dSolid {
public:
    ACRX_DECLARE_MEMBERS(AsdkBody);
};

class PV3dBody : public AcDb3dSolid {
public:
    ACRX_DECLARE_MEMBERS(PV3dBody);
};

class AsdkRegion : public AcDbRegion {
public:
    ACRX_DECLARE_MEMBERS(AsdkRegion);
};

class PVRegion : public AcDbRegion {
public:
    ACRX_DECLARE_MEMBERS(PVRegion);
};

class SolidFactory {
public:
    // The three modes (the top of this file). Files, settings and commands give a mode
    // as its number, which ModeOfNumber turns into a mode; interfaces take the mode.
    enum Mode { kHostSolid = 0, kFacetBody = 1, kLightBody = 2 };
    // Every mode, in the order of their numbers.
    static constexpr Mode kAllModes[] = {kHostSolid, kFacetBody, kLightBody};

    // The mode a number names; false, `mode` left as it is, for a number other than 0 to 2.
    static bool ModeOfNumber(int number, Mode& mode);
    // A new, empty solid of the mode, in no database; the caller owns it.
    static AcDb3dSolid* NewSolid(Mode mode);
    // A new, empty solid of the mode in force.
    static AcDb3dSolid* CreateSolid();
    // The mode in force (the host's solid until set), which new bodies take.
    static Mode GetMode();
    // Sets the mode in force.
    static void SetMode(Mode mode);
    // The precision in force: the distance below which the booleans of solid builds
    // (member cuts, unions of parts) take two solids' faces as meeting. 0 until set:
    // the kernel's own tolerances.
    static double GetAcisPricese();
    // Sets the precision, in force at once for every later build; false, changing
    // nothing, for a negative or non-finite value.
    static bool ChangeAcisPricese(double precision);
    // Writes the solids and regions (bodies of any mode) to the file, one shape each,
    // as a STEP file (AP214): the exchange format every other modeller reads. The
    // caller keeps the objects. False, the file at the path left as it was, when an
    // object is no solid or region, a shape does not transfer or the file cannot be
    // written.
    static bool SaveEntityToFile(const CString& path, const AcArray<AcDbEntity*>& objects);
};
