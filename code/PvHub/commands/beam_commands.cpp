// Beams through picked points (a chain, with the last beam taken back on "U") and
// along the lines and arcs the user selects.

#include <memory>

#include "PvBaseTools/ModuleResources.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvHub/DispGlobaFun.h"
#include "PvToolbox/EntSelect.h"
#include "acdb/open_object.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/line.h"
#include "aced/editor_input.h"
#include "aced/system_variables.h"
#include "placement/beam_level.h"
#include "beam_making.h"
#include "command_points.h"
#include "placement/level_bars.h"
#include "placement/coordinate_bound.h"
#include "placement/placement_frame.h"
#include "placement_commands.h"
#include "point_plane_helpers.h"

namespace pvhub {

namespace {

bool WorldUcsIsCurrent() {
    resbuf value{};
    return acedGetVar("WORLDUCS", &value) == RTNORM && value.resval.rint == 1;
}

// The end of a beam's path in world coordinates; false when the beam does not open.
bool PathEnd(const AcDbObjectId& beamId, AcGePoint3d& end) {
    PvProfiledBar* beam = nullptr;
    if (acdbOpenObject(beam, beamId, AcDb::kForRead) != Acad::eOk) return false;
    bool found = false;
    if (auto* placement = dynamic_cast<const ObjProfilePos*>(beam->GetObjectPos())) {
        std::unique_ptr<AcDbCurve> path(placement->GetCurveClone());
        found = path && path->getEndPoint(end) == Acad::eOk;
    }
    beam->close();
    return found;
}

// Takes back the chain's last beam. The chain's next beam then starts where the one
// before ends; false when the chain is empty afterwards (or the beam did not open for
// write, which changes nothing).
enum class TakeBack { kNothingLeft, kChainGoesOn, kUnchanged };

TakeBack TakeBackLast(AcDbObjectIdArray& chain, AcGePoint3d& previousWorld, PlacementFrame& frame) {
    AcDbEntity* last = nullptr;
    if (acdbOpenObject(last, chain.last(), AcDb::kForWrite) != Acad::eOk) return TakeBack::kUnchanged;
    last->erase();
    last->close();
    chain.removeLast();
    if (chain.isEmpty()) return TakeBack::kNothingLeft;
    PathEnd(chain.last(), previousWorld);
    frame.Hand(chain.last());
    return TakeBack::kChainGoesOn;
}

}  // namespace

void BeamChain() {
    CModuleResourceScope resources(reinterpret_cast<const void*>(&BeamChain));
    const bool world = WorldUcsIsCurrent();
    CLHeightDlg levels;
    levels.Create(world ? 0 : 2);
    PlacementFrame frame("lxbl", kBeamTopMiddle);
    AcDbObjectIdArray chain;
    const auto toWorld = [world](const AcGePoint3d& p) { return world ? p : UcsToWcs(p); };
    const auto toUser = [world](const AcGePoint3d& p) { return world ? p : WcsToUcs(p); };

    // Where a point puts a beam's end: in the world, at the bar's level.
    const auto levelled = [&](const ads_point point) {
        AcDbLine at(toWorld(AsPoint(point)), toWorld(AsPoint(point)));
        ApplyBeamLevel(at, levels.GetTopText());
        return at.startPoint();
    };
    ads_point previous;
    // The first point; false ends the command. A point beyond any building is asked again.
    const auto askFirst = [&](bool armed) {
        for (;;) {
            if (armed) acedInitGet(RSG_NONULL, "R");
            const int answer = acedGetPoint(nullptr, "\n第一点:", previous);
            if (answer == RTNORM && !PointWithinBound(levelled(previous))) {
                TellPointBeyondBound("梁", levelled(previous));
                continue;
            }
            if (answer == RTNORM) return true;
            if (!armed || answer != RTERROR) return false;
        }
    };
    if (!askFirst(true)) return;
    for (;;) {
        acedInitGet(0, "U");
        ads_point next;
        const int answer = acedGetPoint(previous, "\n确定下一点[U-退回]<回车结束>:", next);
        if (answer == RTKWORD) {
            AcGePoint3d previousWorld;
            TakeBack result = chain.isEmpty() ? TakeBack::kNothingLeft : TakeBackLast(chain, previousWorld, frame);
            if (result == TakeBack::kNothingLeft && !askFirst(false)) return;
            if (result == TakeBack::kChainGoesOn) ToAds(toUser(previousWorld), previous);
            continue;
        }
        if (answer != RTNORM) return;
        const CString attName = CDispGlobaFun::GetCurAttName(true, true);
        if (attName.IsEmpty()) return;
        if (!BeamLevelReadable(levels)) continue;
        // The path is levelled once: the beam lies on it and the next beam starts at its end.
        AcDbLine path(toWorld(AsPoint(previous)), toWorld(AsPoint(next)));
        ApplyBeamLevel(path, levels.GetTopText());
        // A point beyond any building is refused, and the chain does not go there: a first
        // point so (the bar's level changed since) is asked again, a next point so leaves
        // the chain where it was.
        if (!PointWithinBound(path.startPoint())) {
            TellPointBeyondBound("梁", path.startPoint());
            if (!askFirst(false)) return;
            continue;
        }
        if (!PointWithinBound(path.endPoint())) {
            TellPointBeyondBound("梁", path.endPoint());
            continue;
        }
        const AcDbObjectId beam = MakeBeam(attName, path, nullptr, frame);
        ToAds(toUser(path.endPoint()), previous);
        // A beam refused (of no length, or one the drawing has) is not the chain's to take back.
        if (!beam.isNull()) chain.append(beam);
        frame.Hand(beam);
    }
}

void BeamsOnCurves() {
    CModuleResourceScope resources(reinterpret_cast<const void*>(&BeamsOnCurves));
    CLHeightDlg levels;
    levels.Create(1);
    PlacementFrame frame("xbli", kBeamTopMiddle);
    EntSelect selector;
    selector.SetTypeFilter("LINE,ARC");
    while (selector.doIt()) {
        const CString attName = CDispGlobaFun::GetCurAttName(true, true);
        if (attName.IsEmpty()) return;
        if (!BeamLevelReadable(levels)) continue;
        frame.Hand(MakeBeamsAlong(selector.ids(), attName, &levels, frame));
    }
}

}  // namespace pvhub
