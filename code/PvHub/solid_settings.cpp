#include "solid_settings.h"

#include <cstdlib>

#include "PvSolids/SolidFactory.h"
#include "PvSysStore/SysData.h"
#include "win32/profile.h"

namespace pvhub {

namespace {

constexpr const char* kSection = "parvexcal";

// The key's text; empty when the file, section or key is missing.
CString ReadSetting(const CString& file, const char* key) {
    char value[255] = {};
    GetPrivateProfileString(kSection, key, "", value, sizeof value, file);
    return CString(value);
}

}  // namespace

void ReadSolidSettings() {
    const CString file = CISysdata::GetPVSysDir() + "\\pvinfo.ini";
    if (const CString mode = ReadSetting(file, "SolidMode"); !mode.IsEmpty()) {
        // Text to integer: no leading digits read as 0.
        const int value = std::atoi(mode);
        // Only the installation's two modes are taken; 1 comes with a project that
        // "qhms" stored it in.
        if (SolidFactory::Mode solidMode;
            SolidFactory::ModeOfNumber(value, solidMode) && solidMode != SolidFactory::kFacetBody)
            SolidFactory::SetMode(solidMode);
    }
    if (const CString precision = ReadSetting(file, "AcisPreMode"); !precision.IsEmpty()) {
        switch (std::atoi(precision)) {
            case 0: SolidFactory::ChangeAcisPricese(1e-4); break;
            case 1: SolidFactory::ChangeAcisPricese(1e-5); break;
            case 2: SolidFactory::ChangeAcisPricese(1e-6); break;
            default: break;
        }
    }
}

}  // namespace pvhub
