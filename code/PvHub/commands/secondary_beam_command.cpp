// A row of secondary beams between two picked beams, at the stations of a spacing list
// along the first, turned to the first beam's slope.

#include <algorithm>
#include <memory>
#include <vector>

#include "PvAttribStore/InterItem.h"
#include "PvBaseTools/ModuleResources.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvHub/DispGlobaFun.h"
#include "PvToolbox/EntSelect.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "beam_making.h"
#include "placement/placement_frame.h"
#include "placement/secondary_beam_layout.h"
#include "placement/top_mid_line.h"
#include "model_space_walk.h"
#include "placement_commands.h"
#include "point_plane_helpers.h"
#include "row_stations.h"

namespace pvhub {

namespace {

constexpr const char* kCannotOpen = "\n无法读取实体信息，可能它正被别的文件打开!";

enum class Pick { kBeam, kAgain, kEnd };

struct PickedBeam {
    AcDbObjectId id;
    AcGePoint3d pickWorld;
    TopLine top;
};

bool IsBeamLayer(const PvProfiledBar& bar) {
    ACHAR* layer = bar.layer();
    const CString name(layer);
    acutDelString(layer);
    return name == "PV_主梁" || name == "PV_次梁";
}

// One pick of a beam and its top line. The beam is open only while its top line is
// made, so no path back to a pick leaves it open.
Pick PickBeam(const char* prompt, const char* missed, const char* notBeam, PickedBeam& beam) {
    acutPrintf("%s", prompt);
    EntSelect selector("S");
    if (!selector.doIt()) {
        if (selector.status() == EntSelect::kCancel) return Pick::kEnd;
        if (selector.status() == EntSelect::kError) acutPrintf("%s", missed);
        return Pick::kAgain;
    }
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, selector.ids().first(), AcDb::kForRead) != Acad::eOk) {
        acutPrintf(kCannotOpen);
        return Pick::kEnd;
    }
    auto* bar = PvProfiledBar::cast(entity);
    if (bar == nullptr || !IsBeamLayer(*bar)) {
        entity->close();
        acutPrintf("%s", notBeam);
        return Pick::kAgain;
    }
    std::unique_ptr<AcDbLine> top(GetTopMidLine(*bar));
    entity->close();
    if (!top) {
        acutPrintf("梁的基线为空或不是直线梁\n");
        return Pick::kAgain;
    }
    beam.id = selector.ids().first();
    beam.pickWorld = UcsToWcs(selector.pickPoint());
    beam.top = {top->startPoint(), top->endPoint()};
    return Pick::kBeam;
}

// The second beam, asked until it makes a pair with the first.
Pick PickSecondBeam(const PickedBeam& first, PickedBeam& second) {
    for (;;) {
        const Pick pick = PickBeam(
            "\n选择第二根梁:", "\n没选中或不是梁! 重选第二根梁:", "\n没选中或者不是梁对象! 重选第二根梁:", second);
        if (pick != Pick::kBeam) return pick;
        const BeamPairFault fault = CheckBeamPair(first.top, second.top, first.id == second.id);
        if (fault == BeamPairFault::kNone) return Pick::kBeam;
        acutPrintf("%s", BeamPairMessage(fault));
    }
}

// The view direction in world coordinates.
AcGeVector3d WorldViewDir() { return UcsToWcs(AcGePoint3d::kOrigin + GetViewDir()) - UcsToWcs(AcGePoint3d::kOrigin); }

// The spacings the user types; a list that does not read is asked again, with nothing
// kept from it. False on Esc.
bool AskSpacings(std::vector<double>& spacings) {
    for (;;) {
        ACHAR text[512] = {};
        const int answer = acedGetString(1, "\n输入梁间距:", text, sizeof text);
        if (answer == RTCAN) return false;
        spacings.clear();
        if (answer == RTNORM && ParseSpacingList(text, spacings)) return true;
    }
}

// The top lines of the beams the drawing has now.
std::vector<TopLine> BeamTopLines() {
    std::vector<TopLine> lines;
    ForEachModelSpaceEntity(AcDb::kForRead, [&lines](AcDbEntity& entity) {
        const auto* bar = PvProfiledBar::cast(&entity);
        if (bar == nullptr || !IsBeamLayer(*bar)) return;
        if (std::unique_ptr<AcDbLine> top{GetTopMidLine(*bar)}) lines.push_back({top->startPoint(), top->endPoint()});
    });
    return lines;
}

// The paths of the row that do not lie along a beam already there, and how many do.
int LeaveOutPathsOnBeams(std::vector<BeamPath>& paths) {
    if (paths.empty()) return 0;
    const std::vector<TopLine> beams = BeamTopLines();
    const auto onBeam = [&beams](const BeamPath& path) {
        return std::any_of(beams.begin(), beams.end(),
                           [&path](const TopLine& beam) { return LiesAlongBeam(path, beam); });
    };
    const auto kept = std::remove_if(paths.begin(), paths.end(), onBeam);
    const int leftOut = static_cast<int>(paths.end() - kept);
    paths.erase(kept, paths.end());
    return leftOut;
}

}  // namespace

void SecondaryBeams() {
    CModuleResourceScope resources(reinterpret_cast<const void*>(&SecondaryBeams));
    PlacementFrame frame("znbl", kBeamTopMiddle);
    for (;;) {
        PickedBeam first;
        const Pick firstPick = PickBeam(
            "\n选择第一根梁或完成<Esc>:", "\n没选中或不是梁! 重选第一根梁:", "\n没选中或不是梁! 重选第一根梁:", first);
        if (firstPick == Pick::kEnd) return;
        if (firstPick == Pick::kAgain) continue;
        acutPrintf("OK!");
        PickedBeam second;
        if (PickSecondBeam(first, second) == Pick::kEnd) return;
        acutPrintf("OK!");

        const AcGePoint3d onFirst = PickOnLine(first.top, first.pickWorld, WorldViewDir());
        const TopLine stations = OrientFrom(first.top, onFirst);
        std::vector<double> spacings;
        if (!AskSpacings(spacings)) return;
        const CString attName = CDispGlobaFun::GetCurAttName(true, true);
        if (attName.IsEmpty()) {
            acutPrintf("\n属性信息错误!");
            return;
        }
        frame.InsertBar().SetAngle(SlopeAngleDegrees(first.top, second.top));
        SecondaryBeamRow row = SecondaryBeamPaths(stations, second.top, spacings);
        const int onBeams = LeaveOutPathsOnBeams(row.paths);
        AcDbObjectIdArray beams;
        for (const BeamPath& path : row.paths)
            beams.append(MakeBeam(attName, AcDbLine(path.start, path.end), nullptr, frame));
        TellStationsLeftOut(row.leftOut, "次梁", "梁端");
        if (onBeams > 0) acutPrintf("有%d根次梁落在图中已有的梁上，未布置\n", onBeams);
        frame.Hand(beams);
    }
}

}  // namespace pvhub
