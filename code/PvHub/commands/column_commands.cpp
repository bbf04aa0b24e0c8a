// Columns at picked points and at the crossings of axis lines inside a window.

#include <algorithm>
#include <memory>
#include <optional>

#include "PvBaseTools/ModuleResources.h"
#include "PvEntities/ObjectPos.h"
#include "PvHub/DispGlobaFun.h"
#include "PvToolbox/CalMethod.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "aced/editor_input.h"
#include "acge/interval.h"
#include "acrx/acut.h"
#include "command_points.h"
#include "placement/beam_level.h"
#include "placement/level_bars.h"
#include "placement/member_creation.h"
#include "placement/placement_frame.h"
#include "placement_commands.h"
#include "point_plane_helpers.h"

namespace pvhub {

namespace {

constexpr short kColumnCentre = 8;

// The bar's levels when both are numbers and the bottom lies below the top; otherwise
// the command line is told and no column is made.
bool ReadColumnLevels(CZHeightDlg& levels, double& bottom, double& top) {
    // Both boxes are read before either result is tested, so a bad top level does not keep the
    // bottom one from being read.
    const std::optional<double> topLevel = ReadBarLevel(levels.GetTopText(), "柱", "顶标高");
    const std::optional<double> bottomLevel = ReadBarLevel(levels.GetBottomText(), "柱", "底标高");
    if (!topLevel || !bottomLevel) return false;
    top = *topLevel;
    bottom = *bottomLevel;
    // The test is strict: bottom 0 with top 3000 passes, while 3000 with 3000 is refused like an
    // inverted pair, since the column would have no height.
    if (bottom < top) return true;
    acutPrintf("\n柱参数错误! 底标高%.0f不能高于顶标高%.0f! 请修改参数重新布置柱!", bottom, top);
    return false;
}

// Expects a point in world coordinates and uses only its x and y; the height comes wholly from the
// two levels, so the z of a picked point has no effect.
AcDbObjectId MakeColumn(const CString& attName, const AcGePoint3d& world, double bottom, double top,
                        PlacementFrame& frame) {
    auto placement = std::make_unique<ObjDJBZPos>();
    placement->SetPoint(AcGePoint2d(world.x, world.y));
    placement->SetBottom(bottom);
    placement->SetTop(top);
    return CreateMember(attName, kColumnKind, std::move(placement), frame.InsertBar());
}

}  // namespace

// Places one column per picked point until the user presses Enter or Esc, or no current attribute
// comes back. The attribute and the levels are read again after every pick, so changes made
// between picks apply to the next column.
void ColumnsAtPoints() {
    CModuleResourceScope resources(reinterpret_cast<const void*>(&ColumnsAtPoints));
    CZHeightDlg levels;
    levels.Create();
    PlacementFrame frame("djbz", kColumnCentre);
    for (;;) {
        ads_point picked;
        const int answer = acedGetPoint(nullptr, "\n输入点:\n", picked);
        if (answer == RTCAN || answer == RTNONE) break;
        if (answer != RTNORM) continue;  // only a point places a column
        const CString attName = CDispGlobaFun::GetCurAttName(true, true);
        if (attName.IsEmpty()) break;
        double bottom = 0.0;
        double top = 0.0;
        // Wrong levels cost only this pick: the loop asks again and the level bar stays up for
        // correcting them.
        if (!ReadColumnLevels(levels, bottom, top)) continue;
        // The prompt returns the point in the user coordinate system, so it is converted before
        // the column is made.
        frame.Hand(MakeColumn(attName, UcsToWcs(AsPoint(picked)), bottom, top, frame));
    }
}

// Each pass takes a window, gathers the axis lines and arcs in it, computes their crossings and
// puts a column on each. The columns of one window are handed to the frame together, as one batch.
void ColumnsAtCrossings() {
    CModuleResourceScope resources(reinterpret_cast<const void*>(&ColumnsAtCrossings));
    CZHeightDlg levels;
    levels.Create();
    PlacementFrame frame("zjbz", kColumnCentre);
    COpenLayer axisLayers("PV_轴线,PV_轴线标注");
    AcDbObjectIdArray windowColumns;
    for (;;) {
        ads_point first;
        if (acedGetPoint(nullptr, "\n 选择第一点: ", first) != RTNORM) break;
        ads_point second;
        if (acedGetCorner(first, "\n 选择对角点: ", second) != RTNORM) {
            // The columns of the last window stay: UNDO takes them back when they are
            // not wanted.
            break;
        }
        // The array outlives the pass, so it is emptied here; otherwise the next hand-over would
        // include the columns of earlier windows again.
        windowColumns.setLogicalLength(0);
        const CString attName = CDispGlobaFun::GetCurAttName(true, true);
        if (attName.IsEmpty()) break;
        const CString axisLayer = CPVLayer::GetLayer("PV_轴线");
        // The corners become world points before the selection and the ranges are built from them,
        // so the crossings go to MakeColumn without another conversion.
        const AcGePoint3d a = UcsToWcs(AsPoint(first));
        const AcGePoint3d b = UcsToWcs(AsPoint(second));
        AcDbObjectIdArray axes;
        PVToolKit::SelectEntity(axes, CDispGlobaFun::SetExtents(a, b), axisLayer, "LINE,ARC", 0.0);
        if (axes.isEmpty()) break;
        // The corners may be picked in any order, so each range is sorted: a.x = 500 and b.x = 100
        // give 100 to 500.
        AcGeInterval xs(std::min(a.x, b.x), std::max(a.x, b.x), 1e-12);
        AcGeInterval ys(std::min(a.y, b.y), std::max(a.y, b.y), 1e-12);
        AcGePoint3dArray crossings;
        AcGeDoubleArray unused;
        CalMethod::GetInterPointsOfEntitys(axes, xs, ys, 200.0, 500.0, crossings, true, unused);
        double bottom = 0.0;
        double top = 0.0;
        // Wrong levels drop this window before any column is made, and the user picks a new one.
        if (!ReadColumnLevels(levels, bottom, top)) continue;
        for (int i = 0; i < crossings.length(); ++i)
            windowColumns.append(MakeColumn(attName, crossings[i], bottom, top, frame));
        frame.Hand(windowColumns);
    }
}

}  // namespace pvhub
