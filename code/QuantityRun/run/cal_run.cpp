#include "cal_run.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "PVHeapWatch/exception_info.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvEntities/BodyBatch.h"
#include "PvEntities/MeasuredBodies.h"
#include "PvEntities/ObjAxisPos.h"
#include "PvEntities/SteelData.h"
#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/ResultFileName.h"
#include "PvRuleStore/PvRuleStore.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/auto_set_db.h"
#include "QuantityRun/CalGuard.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/Calculator.h"
#include "QuantityRun/MemberCalculator.h"
#include "QuantityRun/CalculatorFactory.h"
#include "QuantityRun/CoatingArea.h"
#include "QuantityRun/RunFacts.h"
#include "QuantityRun/ResultFileWrite.h"
#include "QuantityRun/NumberText.h"
#include "ShareFacts/ComData.h"
#include "TaskMeter/PvProInterface.h"
#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/handle.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "aced/command_runner.h"
#include "aced/editor_input.h"
#include "aced/system_variables.h"
#include "acrx/acut.h"
#include "cal_quantity_dlg.h"
#include "completion_dlg.h"
#include "run_refusals.h"
#include "../contacts_ahead.h"
#include "../solids_ahead.h"
#include "../kept_coating_areas.h"
#include "../solid_modes.h"
#include "mfc/app.h"
#include "win32/files.h"
#include "win32/paths.h"

namespace {

constexpr const char* kNotCalculated = "计算没有进行，结果文件保持原样！";
constexpr const char* kNotSaved = "计算结果没有保存！";
constexpr const char* kBroken = quantityrun::kRunBrokenOutcome;

// Objects whose contacts are intersected ahead at once: enough to keep every thread
// busy, few enough that their solids are soon freed. Each batch ends with threads idle
// behind its longest jobs and then waiting while the calling thread walks it, so fewer,
// larger batches let more threads pay (256 against 64: eight threads' wall time at
// 10 000 members 13.9 → 11.0 s, the peak 221 → 250 MiB).
constexpr int kContactsAhead = 256;

// The kind's coating item is ticked.
bool CoatingItemTicked(const CString& kindPath) {
    const std::vector<CCalRuleItem> items = CalRuleItemsOfKind(kindPath);
    return std::any_of(items.begin(), items.end(),
                       [](const CCalRuleItem& item) { return item.kind == kItemCoatingArea && item.enabled; });
}

// The status line's text, read before the run and put back after it.
CString ReadModeMacro() {
    resbuf value;
    if (acedGetVar("MODEMACRO", &value) != RTNORM || value.restype != RTSTR) return {};
    CString text(value.resval.rstring != nullptr ? value.resval.rstring : "");
    acutDelString(value.resval.rstring);
    return text;
}

void WriteModeMacro(const CString& text) {
    const std::string copy = text.str();
    resbuf value;
    value.restype = RTSTR;
    value.resval.rstring = const_cast<char*>(copy.c_str());
    acedSetVar("MODEMACRO", &value);
}

void LogRunStart() {
    char line[64] = {};
    const std::time_t now = std::time(nullptr);
    std::strftime(line, sizeof line, "开始计算： %Y%m%d%H%M%S\n", std::localtime(&now));
    globalExceptionInfo.LogExceptionInfo(line);
}

// The layer that holds the objects of the component kind.
CString LayerOfKind(const CString& kindPath) { return CPVLayerFun::GetLayerByDetail(kindPath, "", false, 0); }

// The entities on that layer.
AcDbObjectIdArray ObjectsOfKind(const CString& kindPath) {
    AcDbObjectIdArray ids;
    PVToolKit::SelectEntity(ids, LayerOfKind(kindPath), "");
    return ids;
}

// The same for every kind, in one pass over the drawing.
std::vector<AcDbObjectIdArray> ObjectsOfKinds(const CStringArray& kindPaths) {
    CStringArray layers;
    for (INT_PTR k = 0; k < kindPaths.GetSize(); ++k) layers.Add(LayerOfKind(kindPaths[k]));
    std::vector<AcDbObjectIdArray> objects;
    PVToolKit::SelectEntityByLayers(objects, layers);
    return objects;
}

// The bodies the calculators measure, built on every core: each in its own mode (which
// gives the object's floor and position) and in the precise one.
void BuildMeasuredBodies(const AcDbObjectIdArray& ids) {
    pventities::BuildBodies(ids, pventities::kOwnMode);
    pventities::BuildBodies(ids, quantityrun::kPreciseSolidMode);
}

// A batch of objects with coating areas: the bodies of those whose areas must be measured
// (not kept from an earlier run) and of the nodes their contacts meet, noted in `lent`;
// those of theirs that keep no figures built (the coating areas build solids of their
// own), and the contacts intersected ahead.
void LendBatch(pventities::SolidsOnLoan& lent, const AcDbObjectId* ids, int count, int threads) {
    AcDbObjectIdArray batch;
    for (int i = 0; i < count; ++i)
        if (!quantityrun::AreaKeptForObject(ids[i])) batch.append(ids[i]);
    if (batch.isEmpty()) return;
    BuildMeasuredBodies(lent.Note(batch));
    quantityrun::IntersectContactsAhead(batch.asArrayPtr(), batch.length(), threads, &lent);
}

// "钢结构\梁\主梁" shows as "梁\主梁"; a path without a first folder shows nothing.
CString KindName(const CString& kindPath) {
    const int slash = kindPath.Find('\\');
    return slash > 0 ? kindPath.Mid(slash + 1) : CString();
}

// The progress line of each object of a kind, "正在计算: 第<n>个<kind> 共<count>个": what
// follows the number is the same for the whole kind, so only the number is written per object.
class KindProgressText {
public:
    KindProgressText(const CString& kindPath, int count)
        : tail_("个" + KindName(kindPath).str() + " 共" + std::to_string(count) + "个") {}

    // Built in `text`, whose room serves every object of the kind.
    const char* Of(int number, std::string& text) const {
        text.assign(kHead);
        text += std::to_string(number);
        text += tail_;
        return text.c_str();
    }

private:
    static constexpr const char* kHead = "正在计算: 第";
    std::string tail_;
};

// The component kind of the object ("钢结构\柱\钢柱", the kind path of its attribute
// index, as the kinds of a run over all floors are named); the name of its
// layer for an object that is no steel object or whose index names no kind, empty when
// it cannot be opened.
CString KindOfObject(const AcDbObjectId& id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return CString();
    CString kind;
    if (const PvSteelData* steel = PvSteelData::cast(entity)) kind = KindPathOf(steel->GetAttIndex());
    if (kind.IsEmpty()) {
        ACHAR* layer = entity->layer();
        kind = layer;
        acutDelString(layer);
    }
    entity->close();
    return kind;
}

// What a run reads of an object before calculating it.
struct SteelState {
    bool opened = false;
    bool locked = false;
    int kind = 0;
};

SteelState ReadSteelState(const AcDbObjectId& id) {
    SteelState state;
    PvSteelData* steel = nullptr;
    if (acdbOpenObject(steel, id, AcDb::kForRead) != Acad::eOk) return state;
    state = {true, steel->IsLocked(), static_cast<int>(steel->GetKind())};
    steel->close();
    return state;
}

// The next object's memory beyond the object itself, asked for when the object's own was
// asked for a step before (see PvSteelData::PrefetchCalculated).
void PrefetchCalculated(const AcDbObjectId& id) {
    PvSteelData* steel = nullptr;
    if (acdbOpenObject(steel, id, AcDb::kForRead) != Acad::eOk) return;
    steel->PrefetchCalculated();
    steel->close();
}

}  // namespace

CCalRun::CCalRun() = default;
CCalRun::~CCalRun() = default;

void CCalRun::Run() {
    if (m_pDlg == nullptr) return;
    m_pProgress = std::make_unique<PvProInterface>();
    m_pProgress->ShowProgressDialog("准备计算中...");
    LogRunStart();
    // A run that breaks off as a whole writes nothing: the result file keeps what it held,
    // and the tree in memory, which the project's save writes, what it held before the run.
    if (!GuardRun([this] { RunInGuard(); })) {
        CFaceUser::PutBackKeptTree();
        m_pProgress->CloseProgressDialog();
    }
}

void CCalRun::RunInGuard() {
    // The drawing is saved before anything is deleted, so the result file never names
    // objects the saved drawing lacks.
    if (const CString refusal = quantityrun::RefuseRunOrSaveDrawing(); !refusal.IsEmpty()) {
        AfxMessageBox(refusal, MB_OK);
        m_outcome = kNotCalculated;
        m_pProgress->CloseProgressDialog();
        return;
    }
    ResetCalLog();
    // Read once for the run's objects to find their floors, released on every way out.
    const CIFloorData::CacheScope floors;
    if (!LoadResultTree()) {
        m_outcome = kNotCalculated;
        m_pProgress->CloseProgressDialog();
        return;
    }
    // Contacts kept from before are intersected again: nothing of an earlier drawing
    // state is subtracted from this run's coating areas. A run that books none reads no
    // contact, and the next run that does clears them itself: it need not walk the drawing.
    if (MayBookCoating()) ClearCoveredAreas();
    acutPrintf("\n正在准备计算...\n\n");
    const CString modeMacro = ReadModeMacro();
    if (acedUsrBrk()) {
        m_outcome = kBroken;
        m_pProgress->CloseProgressDialog();
        return;
    }
    {
        CAutoSetDb setDb(acdbHostApplicationServices()->workingDatabase());
        COpenAllLayer openLayers;
    }
    // A break gives the whole run up: the tree goes back to what it held before, so that
    // no object the run did not reach loses its result or its nodes (its parts may
    // have been released for an object calculated before it, a merged component split).
    CFaceUser::KeepTree();
    DropResultsOfErasedObjects();
    {
        const CoatingRunScope keepFaceSolids;
        const RunFactsKept keepFacts;
        // A run moves no grid axis: the positions kept with the objects read the axes' revision once.
        const AxesUnchangedScope keepAxes;
        if (m_pDlg->IsSelectMode() == 1)
            RunSelected();
        else
            RunAllFloors();
    }
    if (m_broken) {
        CFaceUser::PutBackKeptTree();
        m_outcome = kBroken;
    } else {
        WriteResults();
    }
    WriteModeMacro(modeMacro);
    acedCommand(RTSTR, "zoom", RTSTR, "e", RTNONE);
    m_pProgress->CloseProgressDialog();
}

// Equal components merged, put in order and the tree written, unless a kind lost every
// object.
void CCalRun::WriteResults() {
    CFaceUser::UnitSamePicCom();
    CFaceUser::OrderPicComponents();
    // A kind that lost every object is not written over the good results: the tree goes
    // back to what it held before the run, which is what the file holds. Results that
    // could not be written are said so. Either way the file, and every bill read from it,
    // still holds the last run's.
    if (SayLostKinds()) {
        CFaceUser::PutBackKeptTree();
        m_outcome = kNotSaved;
        return;
    }
    CFaceUser::ForgetKeptTree();
    if (!WriteResultFileOrSay("计算结果没有保存，该文件和从它得出的清单仍是上次计算的")) m_outcome = kNotSaved;
}

bool CCalRun::SayLostKinds() const {
    if (m_lostKinds.IsEmpty()) return false;
    CString kinds;
    for (INT_PTR k = 0; k < m_lostKinds.GetSize(); ++k) kinds += (k == 0 ? "" : "、") + m_lostKinds[k];
    AfxMessageBox("构件类型" + kinds + "的构件全部没有算出结果（见计算日志" + CCalLog().Path() +
                      "），计算结果没有保存，结果文件和从它得出的清单仍是上次计算的! "
                      "查明原因后再计算，或不勾选这些类型计算其余构件。",
                  MB_OK);
    return true;
}

// The project's component tree, or a new one in place of a result file that cannot be
// read when this run calculates the whole project: nothing of the lost tree is left to
// keep, and the file's back-ups stay as they are. False, said so, when there is none.
bool CCalRun::LoadResultTree() {
    const CString folder = CComData::GetComParPrjDir();
    if (CFaceUser2::LoadFile(folder, true)) return true;
    const CString file(pv::path::Join(folder.view(), kResultFileName));
    if (!CFaceUser2::IsResultFileUnreadable(folder)) {
        AfxMessageBox(CFaceUser::LoadFailureText("计算无法继续"), MB_OK);
        return false;
    }
    if (!m_pDlg->IsWholeProject()) {
        AfxMessageBox(
            "结果文件" + file +
                "不能读入，计算无法继续。全楼层、勾选全部构件类型计算时，新的计算结果会替换它（它的备份保持原样）!",
            MB_OK);
        return false;
    }
    CFaceUser2::StartOverUnreadableFile(folder);
    AfxMessageBox("结果文件" + file + "不能读入：这次计算全部工程，新的计算结果会替换它，它的备份保持原样!", MB_OK);
    return true;
}

namespace {

// Whether the drawing holds the object of the handle, not erased.
bool DrawingHolds(const AcDbDatabase& db, std::uint64_t handle) {
    AcDbObjectId id;
    return db.getAcDbObjectId(id, false, AcDbHandle(handle)) == Acad::eOk && !id.isErased();
}

}  // namespace

void CCalRun::DropResultsOfErasedObjects() {
    const AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return;
    // Looked up by number: only the handles of gone objects are written as texts.
    std::vector<std::uint64_t> handles;
    CFaceUser::GetAllPicHandleNumbers(handles);
    for (const std::uint64_t handle : handles)
        if (!DrawingHolds(*db, handle)) CFaceUser::DelPicComponentOfGoneObject(AcDbHandle(handle).asciiText().c_str());
}

// The picked objects' kinds are known only object by object: such a run may book any.
bool CCalRun::MayBookCoating() const {
    if (m_pDlg->IsSelectMode() == 1) return true;
    for (INT_PTR k = 0; k < m_pDlg->m_leafDirs.GetSize(); ++k)
        if (CoatingItemTicked(m_pDlg->m_leafDirs[k])) return true;
    return false;
}

void CCalRun::RunSelected() {
    AcDbObjectIdArray ids;
    AcDbObjectId id;
    // A locked object keeps its components: it is neither deleted nor calculated.
    while (m_pDlg->PopSelectedId(id)) {
        if (ReadSteelState(id).locked) continue;
        ids.append(id);
        m_inRun.insert(id.asOldId());
    }
    // Each picked object is tallied under its kind: a kind whose every object stored
    // nothing is lost, as in a run over all floors.
    CStringArray kinds;
    std::vector<KindTally> tallies;
    const int count = ids.length();
    for (int i = 0; i < count; ++i) {
        if (BreakAsked()) break;
        CString text;
        text.Format("正在计算第%d个构件 共%d个构件", i + 1, count);
        m_pProgress->SetShowInformation(text);
        const CString kind = KindOfObject(ids[i]);
        INT_PTR at = 0;
        while (at < kinds.GetSize() && kinds[at] != kind) ++at;
        if (at == kinds.GetSize()) {
            kinds.Add(kind);
            tallies.emplace_back();
        }
        m_tally = tallies[static_cast<size_t>(at)];
        RecalculateObject(ids[i], HandleToText(ids[i]));
        tallies[static_cast<size_t>(at)] = m_tally;
    }
    for (INT_PTR k = 0; k < kinds.GetSize(); ++k)
        if (tallies[static_cast<size_t>(k)].Lost()) m_lostKinds.Add(kinds[k]);
}

void CCalRun::RunAllFloors() {
    CStringArray kindPaths;
    CString path;
    while (m_pDlg->PopLeafDir(path)) kindPaths.Add(path);
    // The members of these kinds stand alone, and the parts of these kinds that the run
    // does not hold go; each object that is calculated loses its own result just before.
    const std::vector<AcDbObjectIdArray> objects = ObjectsOfKinds(kindPaths);
    for (const AcDbObjectIdArray& ids : objects)
        for (const AcDbObjectId& id : ids) m_inRun.insert(id.asOldId());
    // Kind by kind, in the order of `objects`: each kind's run reads its objects' texts here.
    CStringArray keptHandles;
    for (const AcDbObjectIdArray& ids : objects)
        for (const AcDbObjectId& id : ids) keptHandles.Add(HandleToText(id));
    CFaceUser::DelAccPicComponentByAttPath(kindPaths, keptHandles);
    // A second pass, made there when parts were released, judges the components re-filed.
    CFaceUser::DelMainPicComponentsByAttPath(&kindPaths, keptHandles, false);
    // A kind without coating areas asks its bodies only for figures they keep: it builds,
    // on every core, only the bodies that keep none, and the solids it built for itself (of
    // bodies that held none) go once the kind is calculated, so that the next kind's bodies
    // take their room and a drawing only calculated does not hold a solid for every object.
    // A kind with coating areas lends its solids batch by batch instead (CalculateKind).
    const CString* handles = keptHandles.GetData();
    for (INT_PTR k = 0; k < kindPaths.GetSize() && !m_broken; ++k) {
        const CString kindPath = kindPaths[k];
        const AcDbObjectIdArray& ids = objects[static_cast<size_t>(k)];
        pventities::SolidsOnLoan built;
        if (!CoatingItemTicked(kindPath)) BuildMeasuredBodies(built.Note(ids));
        m_tally = {};
        GuardKind(kindPath, [this, &kindPath, &ids, handles] { CalculateKind(kindPath, ids, handles); });
        if (m_tally.Lost()) m_lostKinds.Add(kindPath);
        built.Release();
        handles += ids.length();
    }
}

// A locked object keeps its components (its calculator declines it). The accessories
// filed under the object's old result (nodes its rules hang on it) go back under the
// new one: an object calculated without them would leave them standing alone. Those of
// erased nodes went before the run began (DropResultsOfErasedObjects).
void CCalRun::RecalculateObject(const AcDbObjectId& id, const CString& handle) {
    const SteelState state = ReadSteelState(id);
    CStringArray accessories;
    if (!state.locked) CFaceUser::DelPicComponentReleasingAccessories(handle, accessories);
    CalculateObject(handle, state.opened, state.kind, state.locked, id);
    CFaceUser::MovePicComponents(accessories, handle);
}

bool CCalRun::BreakAsked() {
    if (acedUsrBrk()) m_broken = true;
    return m_broken;
}

void CCalRun::CalculateObject(const AcDbObjectId& id) {
    const SteelState state = ReadSteelState(id);
    CalculateObject(HandleToText(id), state.opened, state.kind, state.locked, id);
}

void CCalRun::CalculateObject(const CString& handle, bool opened, int kind, bool locked, const AcDbObjectId& id) {
    std::unique_ptr<CCalculator> calculator =
        opened ? CreateCalculator(kind, id, CCalculator::kModeCalculate) : nullptr;
    if (!calculator) {
        CCalLog().LogFailedHandle(handle);
        ++m_tally.calculated;
        ++m_tally.failed;
        return;
    }
    // The calculator declines a locked object as `Calculate` would: its lock was read
    // with the object's kind, so the object is not opened again to read it.
    if (locked) return;
    bool stored = false;
    GuardObject(handle, calculator->Info(), [&calculator, &stored] {
        AcDbObjectIdArray ids;
        stored = calculator->RunAndStore(ids);
    });
    ++m_tally.calculated;
    if (!stored) ++m_tally.failed;
    if (const auto* member = dynamic_cast<const CMemberCalculator*>(calculator.get()); member && member->Nodes())
        CalculateNewNodes(*member->Nodes());
}

// A node placed on a member since the last run that reached it would otherwise be billed
// only by a run over its own kind: the member recalculated alone is billed with it, as a
// fresh run would bill it.
void CCalRun::CalculateNewNodes(const AcDbObjectIdArray& nodes) {
    for (const AcDbObjectId& node : nodes) {
        if (!m_inRun.insert(node.asOldId())) continue;
        const CString handle = HandleToText(node);
        if (CFaceUser::HasPicComponent(handle)) continue;
        // A node outside the batches builds its solids here, of its parts' solids, which
        // the pool's jobs may be reading. Most members meet only nodes the run holds, and
        // their calculation goes on beside the jobs.
        pventities::WaitForJobsInFlight();
        RecalculateObject(node, handle);
    }
}

void CCalRun::CalculateKind(const CString& kindPath) { CalculateKind(kindPath, ObjectsOfKind(kindPath), nullptr); }

void CCalRun::CalculateKind(const CString& kindPath, const AcDbObjectIdArray& ids, const CString* handles) {
    const int count = ids.length();
    const KindProgressText progress(kindPath, count);
    std::string progressText;
    int next = 0;  // the next object to calculate
    // Whether the next object was calculated: not once a break is asked for.
    auto calculateNext = [&] {
        if (BreakAsked()) return false;
        // The next objects' memory is asked for while this one is calculated: in a large
        // drawing each object's first touch of a run would wait on it. The object two on
        // is asked for whole, and the next one, asked for so a step before, for its body,
        // placement and kept position.
        acdbPrefetchAhead(ids.asArrayPtr(), static_cast<std::size_t>(count), static_cast<std::size_t>(next), 2,
                          PvSteelData::CalculatedEntityBytes());
        if (next + 1 < count) PrefetchCalculated(ids[next + 1]);
        CFaceUser::PrefetchPicComponentsAhead(handles, count, next);
        m_pProgress->SetShowInformation(progress.Of(next + 1, progressText));
        RecalculateObject(ids[next], handles != nullptr ? handles[next] : HandleToText(ids[next]));
        ++next;
        return true;
    };
    if (!CoatingItemTicked(kindPath)) {
        while (next < count && calculateNext()) {}
        return;
    }
    // The solids the coating areas measure are made, and their contacts intersected,
    // ahead on every core, a batch of objects at a time. Those read across kinds (the
    // nodes a member meets) are built for the batch too, and every solid a batch built
    // goes when its objects are calculated: what a run holds does not grow with the
    // drawing, and the figures measured stay with the bodies. The objects of a batch are
    // calculated while the pool works out the next batch: the calculation reads only
    // figures worked out ahead for its own objects, and waits for the pool before the
    // kernel reads a solid another batch's jobs may touch (NodeSolid, FaceSolid).
    const int threads = pventities::BodyBuildThreads();
    std::optional<pventities::SolidsOnLoan> lent;
    for (int start = 0; start < count && !m_broken; start += kContactsAhead) {
        pventities::SolidsOnLoan lending;
        {
            const pventities::WorkMeanwhile calculate([&] { return next < start && calculateNext(); });
            LendBatch(lending, ids.asArrayPtr() + start, std::min(kContactsAhead, count - start), threads);
        }
        while (next < start && calculateNext()) {}
        if (lent) lent->Release();
        quantityrun::ForgetSolidsAhead();
        lent.emplace(std::move(lending));
    }
    while (next < count && calculateNext()) {}
    if (lent) lent->Release();
}
