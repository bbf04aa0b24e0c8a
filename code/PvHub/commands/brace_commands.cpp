// Braces of six styles: above the axis segments the user picks (zdzc), and inside
// rectangles of the work plane between two picked corners (djzc).

#include <cmath>
#include <memory>

#include "PvAttribStore/InterItem.h"
#include "PvBaseTools/ModuleResources.h"
#include "PvEntities/ObjectPos.h"
#include "PvHub/DispGlobaFun.h"
#include "PvToolbox/EntSelect.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "braces/brace_layouts.h"
#include "braces/brace_style_dlg.h"
#include "command_points.h"
#include "placement/member_creation.h"
#include "placement/placement_frame.h"
#include "placement_commands.h"
#include "point_plane_helpers.h"
#include "placement/axis_curves.h"

namespace pvhub {

namespace {

// The braces' insertion point: the middle of the section.
constexpr short kBraceInsertionPoint = 8;
// How far from the work plane a picked point may lie.
constexpr double kPlaneTolerance = 1e-5;

BraceStyle StyleOf(const CBraceStyleDlg& dialog) {
    return {dialog.m_nIndex, dialog.m_a1, dialog.m_a2, dialog.m_d1, dialog.m_d2, dialog.m_d3};
}

// Makes the members of one segment or rectangle (points in world coordinates).
void MakeBraces(const std::vector<BraceMember>& members, const CString& attName, PlacementFrame& frame,
                AcDbObjectIdArray& made) {
    const int kind = CInterItem::GetKindFromAttName(attName);
    for (const BraceMember& member : members) {
        AcDbLine path(member.from, member.to);
        made.append(CreateMember(attName, kind, std::make_unique<ObjXBLIPos>(), frame.InsertBar(), MemberPath{&path}));
    }
}

}  // namespace

void AxisSegmentBraces() {
    acutPrintf("\n选择支撑形式:");
    CBraceDlg dialog;
    if (dialog.DoModal() != IDOK) return;
    const BraceStyle style = StyleOf(dialog);
    CModuleResourceScope resources(reinterpret_cast<const void*>(&AxisSegmentBraces));
    PlacementFrame frame("zdzc", kBraceInsertionPoint);
    AxisCurves axes;
    if (!axes.Collect("LINE,ARC,AxisLine,AxisArc")) {
        acutPrintf("\n无轴线层");
        return;
    }
    TemporaryAxisSegments segments(axes.All());
    EntSelect picker;
    picker.SetLayerFilter(TemporaryAxisSegments::kLayer);
    picker.SetTypeFilter("LINE");
    while (picker.doIt()) {
        const CString attName = CDispGlobaFun::GetCurAttName(true, true);
        if (attName.IsEmpty()) break;
        AcDbObjectIdArray batch;
        int tooShort = 0;
        for (int i = 0; i < picker.ids().length(); ++i) {
            AcDbLine* segment = nullptr;
            if (acdbOpenObject(segment, picker.ids()[i], AcDb::kForRead) != Acad::eOk) continue;
            const AcGePoint3d start = segment->startPoint();
            const AcGePoint3d end = segment->endPoint();
            segment->close();
            const std::vector<BraceMember> members = SegmentBraceMembers(style, start, end);
            if (members.empty()) ++tooShort;
            MakeBraces(members, attName, frame, batch);
        }
        if (StyleNeedsLength(style.index)) {
            if (tooShort > 0) acutPrintf("有%d个轴段长度太短，不能布置该类支撑\n", tooShort);
            // The bar keeps the members of the batch before.
            if (tooShort == picker.ids().length()) continue;
        }
        frame.Hand(batch);
    }
    if (segments.Count() == 0) acutPrintf("\n没有选到轴网线");
}

void DiagonalBraces() {
    acutPrintf("\n选择支撑形式:");
    CDJBraceDlg dialog;
    if (dialog.DoModal() != IDOK) return;
    BraceStyle style = StyleOf(dialog);
    CModuleResourceScope resources(reinterpret_cast<const void*>(&DiagonalBraces));
    // The insertion-point values are shared with the braces on axis segments.
    PlacementFrame frame("djzc", "zdzc", kBraceInsertionPoint);
    for (;;) {
        acedInitGet(0, "H");
        ads_point picked;
        const int answer =
            acedGetPoint(nullptr, "\n布对角支撑,第一个角点:[切换支撑形式<H>或完成<Enter>或取消<Esc>]", picked);
        if (answer == RTKWORD) {
            if (dialog.DoModal() != IDOK) return;
            style = StyleOf(dialog);
            continue;
        }
        if (answer != RTNORM) return;
        const AcGePoint3d first = AsPoint(picked);
        if (std::abs(first.z) > kPlaneTolerance) {
            acutPrintf("\n选择点须在当前工作平面内!");
            continue;
        }
        acutPrintf("\nOK!");
        AcGePoint3d second;
        for (;;) {
            const int again = acedGetPoint(nullptr, "\n第二个角点:", picked);
            if (again == RTCAN || again == RTNONE) return;
            if (again != RTNORM) continue;
            second = AsPoint(picked);
            const bool inPlane = std::abs(second.z) <= kPlaneTolerance;
            // A corner in line with the first makes no rectangle; the test is exact, so
            // any difference at all makes one.
            if (inPlane && second.x != first.x && second.y != first.y) break;
            acutPrintf(inPlane ? "\n选择点的x坐标或y坐标不能与第一点相同!" : "\n选择点须在当前工作平面内!");
        }
        acutPrintf("\nOK!");
        const CString attName = CDispGlobaFun::GetCurAttName(true, true);
        if (attName.IsEmpty()) return;
        std::vector<BraceMember> members = RectangleBraceMembers(style, first, second);
        for (BraceMember& member : members) {
            member.from = UcsToWcs(member.from);
            member.to = UcsToWcs(member.to);
        }
        AcDbObjectIdArray rectangle;
        MakeBraces(members, attName, frame, rectangle);
        frame.Hand(rectangle);
    }
}

}  // namespace pvhub
