/*
 * Makes empty solids of the class that a mode stands for and keeps the mode in force in one
 * variable shared by all callers. SetMode affects only later CreateSolid calls; solids already
 * made keep their class. The precision and the STEP writing are handed on to acsolid, so the mode
 * is the only setting held here.
 */
#include "PvSolids/SolidFactory.h"

#include <string>
#include <vector>

#include "acsolid/boolean_fuzz.h"
#include "acsolid/step_file.h"

ACRX_DXF_DEFINE_MEMBERS(AsdkBody, AcDb3dSolid, 0, 0, 0, ASDKBODY, PvSolids)
ACRX_DXF_DEFINE_MEMBERS(PV3dBody, AcDb3dSolid, 0, 0, 0, PV3DBODY, PvSolids)
ACRX_DXF_DEFINE_MEMBERS(AsdkRegion, AcDbRegion, 0, 0, 0, ASDKREGION, PvSolids)
ACRX_DXF_DEFINE_MEMBERS(PVRegion, AcDbRegion, 0, 0, 0, PVREGION, PvSolids)

namespace {

// The classes are known from the moment the library loads, so drawings that hold
// them read wherever the library is linked.
[[maybe_unused]] const bool kRegistered = [] {
    AsdkBody::rxInit();
    PV3dBody::rxInit();
    AsdkRegion::rxInit();
    PVRegion::rxInit();
    return true;
}();

// Set by constant initialisation, so it is valid even for code that runs while other statics are
// still being constructed.
SolidFactory::Mode gMode = SolidFactory::kHostSolid;

}  // namespace

AcDb3dSolid* SolidFactory::NewSolid(Mode mode) {
    switch (mode) {
        case kFacetBody: return new AsdkBody;
        case kLightBody: return new PV3dBody;
        case kHostSolid: break;
    }
    // Outside the switch, so that a Mode value matching no case also gives a host solid rather
    // than no return value.
    return new AcDb3dSolid;
}

AcDb3dSolid* SolidFactory::CreateSolid() { return NewSolid(gMode); }

bool SolidFactory::ModeOfNumber(int number, Mode& mode) {
    // Checked before the cast: 2 gives kLightBody, while 3 or -1 returns with the caller's mode
    // untouched.
    if (number < kHostSolid || number > kLightBody) return false;
    mode = static_cast<Mode>(number);
    return true;
}

SolidFactory::Mode SolidFactory::GetMode() { return gMode; }

void SolidFactory::SetMode(Mode mode) { gMode = mode; }

double SolidFactory::GetAcisPricese() { return acsolid::booleanFuzz(); }

bool SolidFactory::ChangeAcisPricese(double precision) { return acsolid::setBooleanFuzz(precision); }

bool SolidFactory::SaveEntityToFile(const CString& path, const AcArray<AcDbEntity*>& objects) {
    std::vector<const AcDbEntity*> shapes;
    for (int i = 0; i < objects.length(); ++i) shapes.push_back(objects[i]);
    // Receives the writer's explanation of a failure, which is dropped here; callers get only the
    // true or false.
    std::string reason;
    return acsolid::writeStepFile(path.GetString(), shapes, reason);
}
