// How solids are built: the kernel precision of the installation (acispre) and the
// solid mode of the project, applied at once to every steel entity (qhms).

#include <cmath>
#include <optional>

#include "PvEntities/SteelData.h"
#include "PvProjectStore/Project.h"
#include "PvSolids/SolidFactory.h"
#include "PvSysStore/SysData.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/open_object.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "panel_commands.h"
#include "win32/profile.h"

namespace pvhub {

namespace {

constexpr double kPrecisions[] = {1e-4, 1e-5, 1e-6};
const char* const kPrecisionNames[] = {"1e-4", "1e-5", "1e-6"};

// The name of the precision in force; empty when it is none of the three offered.
CString PrecisionName(double precision) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(precision - kPrecisions[i]) < 1e-8) return kPrecisionNames[i];
    return CString();
}

// The name of the project's mode (the host's for a filed number that names none).
CString SolidModeName(std::optional<SolidFactory::Mode> mode) {
    switch (mode.value_or(SolidFactory::kHostSolid)) {
        case SolidFactory::kFacetBody: return "Amodeler模式(1)";
        case SolidFactory::kLightBody: return "ACIS模式(2)";
        case SolidFactory::kHostSolid: break;
    }
    return "cad模式(0)";
}

}  // namespace

void ChooseAcisPrecision() {
    const CString prompt = "当前默认精度为" + PrecisionName(SolidFactory::GetAcisPricese()) + "，请输入新精度模式" +
                           "[0(1e-4)，1(1e-5)，2(1e-6)]" + "：\n";
    int mode = -1;
    if (acedGetInt(prompt, &mode) != RTNORM || mode < 0 || mode > 2) return;
    const CString file = CISysdata::GetPVSysDir() + "\\pvinfo.ini";
    CString text;
    text.Format("%d", mode);
    SolidFactory::ChangeAcisPricese(kPrecisions[mode]);
    // The precision is in force now either way; the user must know it will not last.
    if (!WritePrivateProfileString("parvexcal", "AcisPreMode", text, file))
        acutPrintf("\n无法写入%s，新精度下次加载时不再有效\n", file.GetString());
}

void ChooseSolidMode() {
    const std::optional<SolidFactory::Mode> current = CIProject::GetSolidMode();
    const CString prompt =
        "当前模式为" + SolidModeName(current) + "，请输入新模式" + "(1-Amodeler模式，2-ACIS模式(默认))" + "：\n";
    int number = 0;
    if (acedGetInt(prompt, &number) != RTNORM) return;
    // Only the two light modes are offered.
    SolidFactory::Mode mode = SolidFactory::kHostSolid;
    if (!SolidFactory::ModeOfNumber(number, mode) || mode == SolidFactory::kHostSolid) {
        acutPrintf("输入错误\n");
        return;
    }
    if (mode == current) return;
    CIProject::SetSolidMode(mode);
    SolidFactory::SetMode(mode);
    AcDbObjectIdArray ids;
    PVToolKit::SelectEntity(ids, "", "");
    for (int i = 0; i < ids.length(); ++i) {
        PvSteelData* steel = nullptr;
        if (acdbOpenObject(steel, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        steel->SetSolidMode(mode);
        steel->close();
    }
}

}  // namespace pvhub
