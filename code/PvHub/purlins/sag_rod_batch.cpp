/*
 * Lays the sag rods of a batch of purlins or girts and hands the batch to the insertion-point bar.
 * A command fills the runs, and HandTo joins them into one list for the bar and notes the
 * direction it was handed with. SagRodLayoutScope registers a function that calls LayBatchSagRods
 * with the members the bar holds and its present direction. That reads the members' lines back
 * from the drawing, works out the rods run by run and creates them through MakeRods.
 */
#include "sag_rod_batch.h"

#include <algorithm>
#include <memory>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvHub/InsertPtDlg.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "placement/member_creation.h"
#include "purlin_bar_settings.h"
#include "sag_rod_layout.h"

namespace pvhub {

namespace {

constexpr int kStrutSleeveKind = 306;
constexpr int kSagRodKind = 307;

bool Contains(const AcDbObjectIdArray& ids, const AcDbObjectId& id) {
    for (int i = 0; i < ids.length(); ++i)
        if (ids[i] == id) return true;
    return false;
}

// The member's centre line in its run's laying direction, reaching both supports' lines.
bool LayingLine(const AcDbObjectId& id, bool reversed, const PurlinBarSettings& settings, SegmentLine& line) {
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

// Rods of an item whose section the catalogue lacks are not laid: a member without
// section weighs nothing in the take-off. The batch tells it once.
void MakeRods(const std::vector<SegmentLine>& lines, const CString& attName, int kind, SagRodBatch& batch,
              AcDbObjectIdArray& laid) {
    // An item with no rods to lay is not looked up, so it cannot use up the batch's one message.
    if (lines.empty()) return;
    int sectionKind = 0;
    if (!FindItemSectionKind(attName, sectionKind)) {
        if (!batch.missingSectionTold) acutPrintf("\n%s: 截面规格号不存在，未布置拉条\n", attName.GetString());
        batch.missingSectionTold = true;
        return;
    }
    for (const SegmentLine& line : lines) {
        AcDbLine path(line.start, line.end);
        const AcDbObjectId id =
            CreateMember(attName, kind, std::make_unique<ObjXBLIPos>(), InsertionValues{}, MemberPath{&path});
        if (!id.isNull()) laid.append(id);
    }
}

const PurlinBarSettings& SettingsOf(SagRodFace face) {
    return face == SagRodFace::kRoof ? RoofPurlinSettings() : WallGirtSettings();
}

// Lays the rods of the batch's members that the bar still holds. `reversedNow` differs
// from the byte the batch was handed with when the user has turned the members round.
void LayBatchSagRods(SagRodBatch& batch, const AcDbObjectIdArray& members, AcDbObjectIdArray& laid, bool reversedNow) {
    const PurlinBarSettings& settings = SettingsOf(batch.face);
    if (settings.straightRows == static_cast<int>(SagRodRows::None)) return;
    LoadSagRodParams();
    const bool roundBar = SagRodIsRoundBar(settings.straightItem);
    // True when the user has turned the members since HandTo. Comparing it with a member's own
    // flag below keeps the laying direction: a member laid reversed and then turned round already
    // runs from the first support to the second.
    const bool turnedRound = reversedNow != batch.handedReversed;
    SagRodLines rods;
    for (const MemberRun& run : batch.runs) {
        std::vector<SegmentLine> lines;
        // Members the bar no longer holds are passed over and their neighbours close up: with the
        // second of three gone, rods run from the first to the third.
        for (int i = 0; i < run.members.length(); ++i) {
            SegmentLine line;
            if (Contains(members, run.members[i]) &&
                LayingLine(run.members[i], run.reversed[static_cast<size_t>(i)] != turnedRound, settings, line))
                lines.push_back(line);
        }
        const SagRodLines runRods = batch.face == SagRodFace::kRoof
                                        ? LayRoofSagRods(lines, settings, CurrentSagRodParams(), roundBar)
                                        : LayWallSagRods(lines, settings, CurrentSagRodParams(), roundBar);
        rods.straight.insert(rods.straight.end(), runRods.straight.begin(), runRods.straight.end());
        rods.diagonal.insert(rods.diagonal.end(), runRods.diagonal.begin(), runRods.diagonal.end());
        rods.sleeves.insert(rods.sleeves.end(), runRods.sleeves.begin(), runRods.sleeves.end());
    }
    const CString rodFolder = CString(kSagRodFolder) + "\\";
    MakeRods(rods.straight, rodFolder + settings.straightItem, kSagRodKind, batch, laid);
    MakeRods(rods.diagonal, rodFolder + settings.diagonalItem, kSagRodKind, batch, laid);
    MakeRods(rods.sleeves, CString(kStrutFolder) + "\\" + settings.sleeveItem, kStrutSleeveKind, batch, laid);
}

}  // namespace

// The three lists grow together, since laying looks up a member's direction by its place in the
// run.
void MemberRun::Add(const AcDbObjectId& member, double rotation, bool laidReversed) {
    members.append(member);
    rotations.push_back(rotation);
    reversed.push_back(laidReversed);
}

void SagRodBatch::HandTo(CInsertPtDlg& bar, short insertionPoint) {
    AcDbObjectIdArray members;
    std::vector<double> rotations;
    bool reversed = false;
    for (const MemberRun& run : runs) {
        members.append(run.members);
        rotations.insert(rotations.end(), run.rotations.begin(), run.rotations.end());
        // One reversed member in any run is enough to set the bar's byte.
        reversed = reversed || std::find(run.reversed.begin(), run.reversed.end(), true) != run.reversed.end();
    }
    const double shown = rotations.empty() ? 0.0 : rotations.back();
    std::vector<double> turns;
    // The bar gets one angle and a turn per member relative to it: rotations 10, 10, -10 show as
    // -10 with turns 20, 20, 0.
    for (double rotation : rotations) turns.push_back(rotation - shown);
    handedReversed = reversed;
    bar.SetSetting(insertionPoint, 0, 0, shown, 0);
    bar.m_bReversed = reversed;
    bar.AttachBars(members, turns);
    bar.ShowBar(true);
}

void SagRodBatch::Clear() {
    runs.clear();
    handedReversed = false;
    missingSectionTold = false;
}

// The function holds the batch by reference, so the batch must outlive this scope.
SagRodLayoutScope::SagRodLayoutScope(const char* command, SagRodBatch& batch) : command_(command) {
    SetSagRodLayout(command_, [&batch](const AcDbObjectIdArray& members, AcDbObjectIdArray& laid, bool reversed) {
        LayBatchSagRods(batch, members, laid, reversed);
    });
}

// An empty function takes the place of the one that refers to the batch.
SagRodLayoutScope::~SagRodLayoutScope() { SetSagRodLayout(command_, {}); }

}  // namespace pvhub
