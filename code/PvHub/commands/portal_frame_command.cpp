// Portal frames from the wizard (msgj): the current frame drawn as lines standing in the
// vertical plane through two picked points, then the wizard again until it is ended.

#include <vector>

#include "CustomDefs/CustomDefs.h"
#include "PvBaseTools/ModuleResources.h"
#include "PvToolbox/DbTools.h"
#include "acdbgeom/line.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "command_points.h"
#include "frames/frame_lines.h"
#include "frames/mezzanine_check.h"
#include "frames/frame_wizard_dlg.h"
#include "placement_commands.h"
#include "point_plane_helpers.h"

namespace pvhub {

namespace {

std::vector<FrameSpan> SpansOfFrame(long frame) {
    CStringArray data;
    CFaceUserDef::getTreeData(frame, data);
    std::vector<FrameSpan> spans;
    for (INT_PTR i = 4; i + 3 < data.GetSize(); i += 4) {
        const long id = std::atol(data[i + 2].GetString());
        FrameSpan span;
        span.name = data[i + 3];
        CString unused1, unused6;
        CFaceUserDef::GetUserPicData(id, &unused1, nullptr, &span.points, nullptr, nullptr, &unused6, nullptr, nullptr);
        span.hasMezzanine = CFaceUserDef::GetKuaData(id, span.mezzanine.type, span.mezzanine.h, span.mezzanine.h1,
                                                     span.mezzanine.list1, span.mezzanine.list2);
        spans.push_back(span);
    }
    return spans;
}

// Whether every mezzanine of the frame can be built in its span as the store keeps it
// now (the span's outline may have changed since its mezzanine was chosen, and a project's
// file may hold what the mezzanine dialog refuses); the first that cannot is said.
bool MezzaninesCanBeBuilt(const std::vector<FrameSpan>& spans) {
    for (const FrameSpan& span : spans) {
        if (!span.hasMezzanine) continue;
        const CString fault = MezzanineFault(span.mezzanine, SpanLength(OutlinePoints(span.points)));
        if (fault.IsEmpty()) continue;
        acutPrintf("\n跨%s的夹层不能布置：%s\n", span.name.GetString(), fault.GetString());
        return false;
    }
    return true;
}

// Draws the frame's lines between two points the user picks; false when the user gives
// no points (the command ends).
bool PlaceFrame(const std::vector<FrameSpan>& spans) {
    ads_point first;
    ads_point second;
    if (acedGetPoint(nullptr, "指定第一点\n", first) != RTNORM) return false;
    if (acedGetPoint(first, "指定第二点\n", second) != RTNORM) return false;
    AcGePoint3d p1 = UcsToWcs(AsPoint(first));
    AcGePoint3d p2 = UcsToWcs(AsPoint(second));
    p1.z = 0;
    p2.z = 0;
    if (p1.distanceTo(p2) < 1e-6) {
        acutPrintf("第二点应选择不同的点\n");
        return false;
    }
    for (const FrameLine& line : BuildFrameLines(spans, p1, p2)) addToModelSpace(new AcDbLine(line.start, line.end));
    return true;
}

}  // namespace

void PortalFrames() {
    CModuleResourceScope resources(reinterpret_cast<const void*>(&PortalFrames));
    for (;;) {
        CFrameMngDlg wizard;
        if (wizard.DoModal() != IDOK) return;
        if (CurrentFrameId() < 0) {
            acutPrintf("\n当前没有要布置的刚架\n");
            return;
        }
        // A frame whose mezzanine cannot be built is not placed: the wizard opens again.
        const std::vector<FrameSpan> spans = SpansOfFrame(CurrentFrameId());
        if (!MezzaninesCanBeBuilt(spans)) continue;
        if (!PlaceFrame(spans)) return;
    }
}

}  // namespace pvhub
