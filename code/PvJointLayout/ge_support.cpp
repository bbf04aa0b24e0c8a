/*
 * Shared lookups and evaluations for the geometric items. Failures come back as an empty optional
 * or false, so callers test the result before using it; some are also shown to the user in a
 * message box.
 */
#include "ge_support.h"

#include <stdexcept>

#include "PvJointSchema/NodeGlobal.h"
#include "acrx/acut.h"
#include "match_geometry.h"
#include "mfc/app.h"

namespace pv::jointlayout {

std::optional<MemberAxis> LookUpMember(const CGeResolver& resolver, const CString& name) {
    const CMemberRole* role = resolver.FindMemberByName(name);
    if (role == nullptr || role->member == nullptr) {
        AfxMessageBox(CString("构件不存在 ") + name, MB_OK);
        return std::nullopt;
    }
    const auto axis = AxisOf(role->member);
    if (!axis) {
        AfxMessageBox(CString("获得基线出错 ") + name, MB_OK);
        return std::nullopt;
    }
    return MemberAxis{role, *axis};
}

void Report(const CGeResolver& resolver, const CString& text) {
    // The text goes in as an argument, so a percent sign in it is not read as a format.
    if (resolver.GetOutErrorMessage()) acutPrintf("%s", text.GetString());
}

bool EvaluateTriple(CGeResolver& resolver, const CString& text, const char* badText, double xyz[3]) {
    CStringArray pieces;
    CNodeGlobal::SplitStringToStringArray(text, pieces);
    // Checked before anything is evaluated, so a wrong count leaves `xyz` unchanged.
    if (pieces.GetSize() != 3) {
        AfxMessageBox(CString(badText) + text, MB_OK);
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        double value = 0.0;
        // No box is shown here, unlike for a wrong count.
        if (!resolver.CalValue(pieces[i], value)) return false;
        xyz[i] = value;
    }
    return true;
}

std::optional<AcGeLine3d> CarrierOf(const AcGeLineSeg3d& segment) {
    try {
        return AcGeLine3d(segment.startPoint(), segment.endPoint());
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace pv::jointlayout
