// Roof purlins on picked rafters (lbwl): a row of purlins in each bay between two
// consecutive rafters, handed to the insertion-point bar, which lays the sag rods between
// them again after every change.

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
#include "acrx/acut.h"
#include "placement/member_creation.h"
#include "placement/placement_frame.h"
#include "placement/top_mid_line.h"
#include "placement_commands.h"
#include "point_plane_helpers.h"
#include "purlins/purlin_bar_dlg.h"
#include "purlins/roof_purlin_layout.h"

namespace pvhub {

namespace {

constexpr short kPurlinInsertionPoint = 7;  // bottom middle: the purlin sits on the roof
constexpr int kMainBeamKind = 301;
constexpr int kSecondaryBeamKind = 302;
constexpr int kPurlinKind = 304;
constexpr int kStrutSleeveKind = 306;
constexpr int kSagRodKind = 307;

// The purlins of one batch, bay by bay: sag rods pair purlins of one bay only, each bay
// in its own laying direction.
struct RoofBay {
    AcDbObjectIdArray purlins;
    bool reversed = false;
};
using RoofBatch = std::vector<RoofBay>;

bool Contains(const AcDbObjectIdArray& ids, const AcDbObjectId& id) {
    for (int i = 0; i < ids.length(); ++i)
        if (ids[i] == id) return true;
    return false;
}

// The purlin's centre line in the bay's laying direction, reaching both rafters' lines.
bool PurlinLine(const AcDbObjectId& id, bool reversed, const PurlinBarSettings& settings, SegmentLine& line) {
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) return false;
    std::unique_ptr<AcDbCurve> mid(bar->GetSecMidCurve());
    bar->close();
    auto* straight = dynamic_cast<AcDbLine*>(mid.get());
    if (!straight) return false;
    AcGePoint3d s = straight->startPoint();
    AcGePoint3d e = straight->endPoint();
    if (reversed) std::swap(s, e);
    if ((e - s).isZeroLength()) return false;
    const AcGeVector3d d = (e - s).normal();
    line = {s - d * settings.setBackStart, e + d * settings.setBackEnd};
    return true;
}

void MakeRods(const std::vector<SegmentLine>& lines, const CString& attName, int kind, AcDbObjectIdArray& laid) {
    const int attKind = kind;
    for (const SegmentLine& line : lines) {
        AcDbLine path(line.start, line.end);
        const AcDbObjectId id =
            CreateMember(attName, attKind, std::make_unique<ObjXBLIPos>(), InsertionValues{}, MemberPath{&path});
        if (!id.isNull()) laid.append(id);
    }
}

// Lays the rods of the batch's purlins that the bar still holds.
void LayBatchSagRods(const RoofBatch& batch, const AcDbObjectIdArray& members, AcDbObjectIdArray& laid) {
    const PurlinBarSettings& settings = RoofPurlinSettings();
    if (settings.straightRows == static_cast<int>(SagRodRows::None)) return;
    LoadSagRodParams();
    const bool roundBar = SagRodIsRoundBar(settings.straightItem);
    SagRodLines rods;
    for (const RoofBay& bay : batch) {
        std::vector<SegmentLine> lines;
        for (int i = 0; i < bay.purlins.length(); ++i) {
            SegmentLine line;
            if (Contains(members, bay.purlins[i]) && PurlinLine(bay.purlins[i], bay.reversed, settings, line))
                lines.push_back(line);
        }
        const SagRodLines bayRods = LayRoofSagRods(lines, settings, CurrentSagRodParams(), roundBar);
        rods.straight.insert(rods.straight.end(), bayRods.straight.begin(), bayRods.straight.end());
        rods.diagonal.insert(rods.diagonal.end(), bayRods.diagonal.begin(), bayRods.diagonal.end());
        rods.sleeves.insert(rods.sleeves.end(), bayRods.sleeves.begin(), bayRods.sleeves.end());
    }
    const CString rodFolder = CString(kSagRodFolder) + "\\";
    MakeRods(rods.straight, rodFolder + settings.straightItem, kSagRodKind, laid);
    MakeRods(rods.diagonal, rodFolder + settings.diagonalItem, kSagRodKind, laid);
    MakeRods(rods.sleeves, CString(kStrutFolder) + "\\" + settings.sleeveItem, kStrutSleeveKind, laid);
}

// The bar lays the batch's rods through this layout while the command runs.
class SagRodLayoutScope {
public:
    explicit SagRodLayoutScope(const RoofBatch& batch) {
        SetSagRodLayout("lbwl", [&batch](const AcDbObjectIdArray& members, AcDbObjectIdArray& laid, bool) {
            LayBatchSagRods(batch, members, laid);
        });
    }
    ~SagRodLayoutScope() { SetSagRodLayout("lbwl", {}); }
    SagRodLayoutScope(const SagRodLayoutScope&) = delete;
    SagRodLayoutScope& operator=(const SagRodLayoutScope&) = delete;
};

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

std::unique_ptr<AcDbLine> TopLineOf(const AcDbObjectId& id) {
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    std::unique_ptr<AcDbLine> top(GetTopMidLine(*bar));
    bar->close();
    return top;
}

enum class BayResult { kLaid, kSkipped, kStop };

// Lays the purlins of the bay between two rafters into the batch.
BayResult LayBay(const AcDbObjectId& firstBeam, const AcDbObjectId& secondBeam, const CString& attName,
                 RoofBatch& batch, double& lastRotation) {
    const std::unique_ptr<AcDbLine> first = TopLineOf(firstBeam);
    const std::unique_ptr<AcDbLine> second = TopLineOf(secondBeam);
    if (!first || !second) {
        acutPrintf("梁的基线为空或不是直线梁\n");
        return BayResult::kStop;
    }
    AcGePlane roof;
    if (!GetLinesPlane(first.get(), second.get(), CDispGlobaFun::GetGeTol(), &roof)) {
        acutPrintf("选定的两根梁不共面\n");
        return BayResult::kSkipped;
    }
    const auto purlins = LayBayPurlins({first->startPoint(), first->endPoint()},
                                       {second->startPoint(), second->endPoint()}, roof.normal(),
                                       RoofPurlinSettings(), CDispGlobaFun::GetGeTol());
    RoofBay bay;
    for (const BayPurlin& purlin : purlins) {
        AcDbLine path(purlin.path.start, purlin.path.end);
        const InsertionValues insertion{kPurlinInsertionPoint, 0.0, 0.0, purlin.rotationDegrees};
        const AcDbObjectId id =
            CreateMember(attName, kPurlinKind, std::make_unique<ObjXBLIPos>(), insertion, MemberPath{&path});
        if (id.isNull()) continue;
        bay.purlins.append(id);
        bay.reversed = bay.reversed || purlin.reversed;
        lastRotation = purlin.rotationDegrees;
    }
    batch.push_back(bay);
    return BayResult::kLaid;
}

}  // namespace

void RoofPurlins() {
    CModuleResourceScope resources(reinterpret_cast<const void*>(&RoofPurlins));
    CPurLinDlg options;
    if (options.DoModal() != IDOK) return;
    PlacementFrame frame("lbwl", kPurlinInsertionPoint);
    RoofBatch batch;
    SagRodLayoutScope layout(batch);
    CInsertPtDlg& bar = frame.InsertBar();
    for (;;) {
        acutPrintf("\n请选择要布置檩条的梁：\n");
        EntSelect selector;
        selector.SetTypeFilter("PVPROFILEDBAR");
        selector.SetLayerFilter("PV_主梁,PV_次梁");
        // Ending the selection, with Enter or Esc, keeps the last batch.
        if (!selector.doIt()) return;
        // The previous batch stays in the drawing and leaves the bar.
        bar.ReleaseBatch();
        batch.clear();
        if (selector.ids().length() < 2) return;
        const CString attName = CDispGlobaFun::GetCurAttName(true, true);
        if (attName.IsEmpty()) return;

        const AcDbObjectIdArray beams = RafterBeams(selector.ids());
        double lastRotation = 0;
        bool stop = false;
        for (int k = 0; k + 1 < beams.length() && !stop; ++k)
            stop = LayBay(beams[k], beams[k + 1], attName, batch, lastRotation) == BayResult::kStop;
        if (stop) return;
        AcDbObjectIdArray purlins;
        bool reversed = false;
        for (const RoofBay& bay : batch) {
            purlins.append(bay.purlins);
            reversed = reversed || bay.reversed;
        }
        bar.SetSetting(kPurlinInsertionPoint, 0, 0, lastRotation, 0);
        bar.m_bReversed = reversed;
        frame.Hand(purlins);
    }
}

}  // namespace pvhub
