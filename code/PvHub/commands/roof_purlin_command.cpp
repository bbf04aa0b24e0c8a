// Roof purlins on picked rafters (lbwl): a row of purlins in each bay between two
// rafters that neighbour each other across the roof, straight or arched, handed to the
// insertion-point bar, which lays the sag rods between them again after every change.

#include <memory>
#include <optional>
#include <vector>

#include "PvBaseTools/ModuleResources.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelDataMgr.h"
#include "PvHub/DispGlobaFun.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "placement/member_creation.h"
#include "placement/top_mid_line.h"
#include "placement_commands.h"
#include "point_plane_helpers.h"
#include "row_stations.h"
#include "purlins/purlin_bar_dlg.h"
#include "purlins/rafter_bays.h"
#include "purlins/roof_purlin_layout.h"
#include "member_batch_loop.h"

namespace pvhub {

namespace {

constexpr short kPurlinInsertionPoint = 7;  // bottom middle: the purlin sits on the roof
constexpr int kPurlinKind = 304;

// The picked main and secondary beams in selection order.
AcDbObjectIdArray RafterBeams(const AcDbObjectIdArray& picked) {
    AcDbObjectIdArray beams;
    for (int i = 0; i < picked.length(); ++i) {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, picked[i], AcDb::kForRead) != Acad::eOk) continue;
        const int kind = bar->GetKind();
        bar->close();
        if (kind == kMainBeamKind || kind == kSecondaryBeamKind) beams.append(picked[i]);
    }
    return beams;
}

// The middle of the rafter's top face along it: a line, or the curve of an arched rafter.
std::unique_ptr<AcDbCurve> TopOf(const AcDbObjectId& id) {
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    std::unique_ptr<AcDbCurve> top(GetTopMidCurve(*bar));
    bar->close();
    return top;
}

// The rafters as messages name them, a line each.
CString RaftersInMessages(const AcDbObjectIdArray& ids) { return PvSteelRefreshObj::MembersInMessages(ids); }

// The purlins of a bay between two straight rafters, which must lie in one roof plane;
// nullopt (said, naming the rafters) when they do not.
std::optional<BayPurlins> StraightBay(const AcDbLine& first, const AcDbLine& second, const AcDbObjectIdArray& ids) {
    AcGePlane roof;
    if (!GetLinesPlane(&first, &second, CDispGlobaFun::GetGeTol(), &roof)) {
        acutPrintf("选定的两根梁不共面：%s\n", RaftersInMessages(ids).GetString());
        return std::nullopt;
    }
    return LayBayPurlins({first.startPoint(), first.endPoint()}, {second.startPoint(), second.endPoint()},
                         roof.normal(), RoofPurlinSettings(), CDispGlobaFun::GetGeTol());
}

// A picked rafter's top and the path purlins are laid along.
struct Rafter {
    AcDbObjectId id;
    std::unique_ptr<AcDbCurve> top;
    RafterPath path;
};

// The tops of the rafters, in their order; none (said) when one of them has no top a
// purlin can be laid on, so that no bay of the selection is laid before it is refused.
std::optional<std::vector<Rafter>> RafterTops(const AcDbObjectIdArray& beams) {
    std::vector<Rafter> rafters;
    for (int i = 0; i < beams.length(); ++i) {
        std::unique_ptr<AcDbCurve> top = TopOf(beams[i]);
        std::optional<RafterPath> path = top ? RafterPath::Of(*top) : std::nullopt;
        if (!path) {
            acutPrintf("梁的基线为空或不是直线梁\n");
            return std::nullopt;
        }
        rafters.push_back({beams[i], std::move(top), *path});
    }
    return rafters;
}

// Lays the purlins of the bay between two rafters into the batch, as one run; counts the
// stations left out beyond the rafters' ends or repeated.
void LayBay(const Rafter& first, const Rafter& second, const CString& attName, SagRodBatch& batch, int& leftOut) {
    const auto* firstLine = AcDbLine::cast(first.top.get());
    const auto* secondLine = AcDbLine::cast(second.top.get());
    std::optional<BayPurlins> purlins;
    AcDbObjectIdArray ids;
    ids.append(first.id);
    ids.append(second.id);
    if (firstLine != nullptr && secondLine != nullptr)
        purlins = StraightBay(*firstLine, *secondLine, ids);
    else
        purlins = LayCurvedBayPurlins(first.path, second.path, RoofPurlinSettings(), CDispGlobaFun::GetGeTol());
    if (!purlins) return;
    leftOut += purlins->leftOut;
    MemberRun bay;
    for (const BayPurlin& purlin : purlins->purlins) {
        AcDbLine path(purlin.path.start, purlin.path.end);
        const InsertionValues insertion{kPurlinInsertionPoint, 0.0, 0.0, purlin.rotationDegrees};
        const AcDbObjectId id =
            CreateMember(attName, kPurlinKind, std::make_unique<ObjXBLIPos>(), insertion, MemberPath{&path});
        if (!id.isNull()) bay.Add(id, purlin.rotationDegrees, purlin.reversed);
    }
    batch.runs.push_back(bay);
}

// Lays the bays between neighbouring rafters across the roof; false when a rafter has no
// top to lay purlins on.
bool LayRoof(const AcDbObjectIdArray& beams, const CString& attName, SagRodBatch& batch) {
    if (beams.length() < 2) return true;  // no bay: the bar gets the empty batch
    const std::optional<std::vector<Rafter>> rafters = RafterTops(beams);
    if (!rafters) return false;
    std::vector<SegmentLine> chords;
    for (const Rafter& rafter : *rafters) chords.push_back({rafter.path.StartPoint(), rafter.path.EndPoint()});
    const std::vector<RafterBay> bays = BaysAcrossRoof(chords, CDispGlobaFun::GetGeTol().equalPoint());
    if (bays.empty()) {
        // Every rafter lies along the others (the two slopes of one frame, pieces of one
        // rafter line): there is no bay between two of them.
        acutPrintf("选定的梁前后相接或重叠，在屋面上处于同一位置，其间无法布置檩条：%s\n",
                   RaftersInMessages(beams).GetString());
        return true;
    }
    int leftOut = 0;
    for (const RafterBay& bay : bays) LayBay((*rafters)[bay.first], (*rafters)[bay.second], attName, batch, leftOut);
    TellStationsLeftOut(leftOut, "檩条", "梁端");
    return true;
}

}  // namespace

void RoofPurlins() {
    CModuleResourceScope resources(reinterpret_cast<const void*>(&RoofPurlins));
    CPurLinDlg options;
    if (options.DoModal() != IDOK) return;
    const MemberBatchCommand command{"lbwl", "\n请选择要布置檩条的梁：\n", "PV_主梁,PV_次梁", SagRodFace::kRoof,
                                     kPurlinInsertionPoint};
    RunMemberBatches(command, [](const AcDbObjectIdArray& picked, SagRodBatch& batch) {
        const CString attName = CDispGlobaFun::GetCurAttName(true, true);
        if (attName.IsEmpty()) return false;
        return LayRoof(RafterBeams(picked), attName, batch);
    });
}

}  // namespace pvhub
