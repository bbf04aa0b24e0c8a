// Beams on the axis grid: on the pieces between crossings the user picks from the
// temporarily shown grid, and on the inner pieces of whole axis lines the user picks.

#include "PvBaseTools/ModuleResources.h"
#include "PvHub/DispGlobaFun.h"
#include "PvToolbox/EntSelect.h"
#include "PvToolbox/FindPoly.h"
#include "acdb/open_object.h"
#include "acdbgeom/curve.h"
#include "acrx/acut.h"
#include "beam_making.h"
#include "placement/beam_level.h"
#include "placement/axis_curves.h"
#include "placement/level_bars.h"
#include "placement/placement_frame.h"
#include "placement_commands.h"

namespace pvhub {

namespace {

// The axis curves of the drawing; the command line is told when there are none.
bool CollectAxes(AxisCurves& axes, const CString& types) {
    if (axes.Collect(types)) return true;
    acutPrintf("\n无轴线层");
    return false;
}

// The pieces of the axis line between the other axis curves, overhanging ends left
// out; each a beam. The line stays as it is.
void MakeBeamsOnInnerPieces(const AcDbObjectId& axisId, const AxisCurves& axes, const CString& attName,
                            CLHeightDlg& levels, PlacementFrame& frame, AcDbObjectIdArray& beams) {
    AcDbCurve* axis = nullptr;
    if (acdbOpenObject(axis, axisId, AcDb::kForRead) != Acad::eOk) return;
    const AcDbVoidPtrArray others = axes.Across(axisId);
    AcDbVoidPtrArray pieces;
    FindPoly::FormCurveSegsbyPoints(axis, others, pieces, kAxisTol);
    axis->close();
    DropOverhangingEnds(pieces, others);
    for (int i = 0; i < pieces.length(); ++i)
        beams.append(MakeBeam(attName, *static_cast<AcDbCurve*>(pieces[i]), &levels, frame));
    FindPoly::DeleteNewDbCurves(pieces);
}

}  // namespace

void BeamsOnAxisSegments() {
    CModuleResourceScope resources(reinterpret_cast<const void*>(&BeamsOnAxisSegments));
    CLHeightDlg levels;
    levels.Create(1);
    PlacementFrame frame("zdbl", kBeamTopMiddle);
    AxisCurves axes;
    if (!CollectAxes(axes, "LINE,AxisLine,ARC,AxisArc")) return;
    TemporaryAxisSegments segments(axes.All());
    EntSelect picker;
    picker.SetLayerFilter(TemporaryAxisSegments::kLayer);
    picker.SetTypeFilter("LINE,ARC");
    while (segments.Count() > 0 && picker.doIt()) {
        const CString attName = CDispGlobaFun::GetCurAttName(true, true);
        if (attName.IsEmpty()) break;
        if (!BeamLevelReadable(levels)) continue;
        frame.Hand(MakeBeamsAlong(picker.ids(), attName, &levels, frame));
    }
    if (segments.Count() == 0) acutPrintf("\n没有选到轴网线");
}

void BeamsOnAxisLines() {
    CModuleResourceScope resources(reinterpret_cast<const void*>(&BeamsOnAxisLines));
    CLHeightDlg levels;
    levels.Create(1);
    // The same insertion point and member kinds as the beams on axis segments.
    PlacementFrame frame("zdbl", kBeamTopMiddle);
    AxisCurves axes;
    if (!CollectAxes(axes, "LINE,ARC,AxisLine,AxisArc")) return;
    EntSelect picker;
    picker.SetLayerFilter("PV_轴线");
    while (picker.doIt()) {
        const CString attName = CDispGlobaFun::GetCurAttName(true, true);
        if (attName.IsEmpty()) return;
        if (!BeamLevelReadable(levels)) continue;
        AcDbObjectIdArray beams;
        for (int i = 0; i < picker.ids().length(); ++i)
            MakeBeamsOnInnerPieces(picker.ids()[i], axes, attName, levels, frame, beams);
        if (!beams.isEmpty()) frame.Hand(beams);
    }
}

}  // namespace pvhub
