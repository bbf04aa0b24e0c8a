#include "cal_run.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "PVHeapWatch/exception_info.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvEntities/BodyBatch.h"
#include "PvEntities/MeasuredBodies.h"
#include "PvEntities/SteelData.h"
#include "PvProjectStore/FloorData.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "PvTransferUi/AutoSetDb.h"
#include "QuantityRun/CalGuard.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/Calculator.h"
#include "QuantityRun/CalculatorFactory.h"
#include "QuantityRun/CoatingArea.h"
#include "QuantityRun/NumberText.h"
#include "ShareFacts/ComData.h"
#include "TaskMeter/PvProInterface.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "aced/command_runner.h"
#include "aced/editor_input.h"
#include "aced/system_variables.h"
#include "acrx/acut.h"
#include "cal_quantity_dlg.h"
#include "../contacts_ahead.h"
#include "../solid_modes.h"
#include "mfc/app.h"

namespace {

// Objects whose contacts are intersected ahead at once: enough to keep every thread
// busy, few enough that their solids are soon freed.
constexpr int kContactsAhead = 64;

// The kind's coating item is ticked.
bool CoatingItemTicked(const CString& kindPath) {
    const std::vector<CCalRuleItem> items = CalRuleItemsOfKind(kindPath);
    return std::any_of(items.begin(), items.end(), [](const CCalRuleItem& item) { return item.kind == 3 && item.enabled; });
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

// The drawing is saved before anything is deleted, so the result file never names
// objects the saved drawing lacks. A drawing without a file name has nowhere to go.
void SaveWorkingDrawing() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const ACHAR* fileName = nullptr;
    if (db == nullptr || db->getFilename(fileName) != Acad::eOk || fileName == nullptr || *fileName == '\0') return;
    const std::string path = fileName;
    db->saveAs(path.c_str());
}

void LogRunStart() {
    char line[64] = {};
    const std::time_t now = std::time(nullptr);
    std::strftime(line, sizeof line, "开始计算： %Y%m%d%H%M%S\n", std::localtime(&now));
    globalExceptionInfo.LogExceptionInfo(line);
}

// The entities on the layer that holds the objects of the component kind.
AcDbObjectIdArray ObjectsOfKind(const CString& kindPath) {
    const CString layer = CPVLayerFun::GetLayerByDetail(kindPath, "", false, 0);
    AcDbObjectIdArray ids;
    PVToolKit::SelectEntity(ids, layer, "");
    return ids;
}

// "钢结构\梁\主梁" shows as "梁\主梁"; a path without a first folder shows nothing.
CString KindName(const CString& kindPath) {
    const int slash = kindPath.Find('\\');
    return slash > 0 ? kindPath.Mid(slash + 1) : CString();
}

bool IsLockedSteel(const AcDbObjectId& id) {
    PvSteelData* steel = nullptr;
    if (acdbOpenObject(steel, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool locked = steel->IsLocked();
    steel->close();
    return locked;
}

}  // namespace

CCalRun::CCalRun() = default;
CCalRun::~CCalRun() = default;

void CCalRun::Run() {
    if (m_pDlg == nullptr) return;
    m_pProgress = std::make_unique<PvProInterface>();
    m_pProgress->ShowProgressDialog("准备计算中...");
    LogRunStart();
    // A run that breaks off as a whole writes nothing: the result file keeps what it held.
    if (!GuardRun([this] { RunInGuard(); })) m_pProgress->CloseProgressDialog();
}

void CCalRun::RunInGuard() {
    ResetCalLog();
    CIFloorData::CacheAllFloorInfo();
    if (!CFaceUser2::LoadFile(CComData::GetComParPrjDir(), true)) {
        AfxMessageBox("加载结果文件出错，计算无法继续!", MB_OK);
        m_pProgress->CloseProgressDialog();
        return;
    }
    SaveWorkingDrawing();
    // Contacts kept from before are intersected again: nothing of an earlier drawing
    // state is subtracted from this run's coating areas.
    ClearCoveredAreas();
    acutPrintf("\n正在准备计算...\n\n");
    const CString modeMacro = ReadModeMacro();
    if (acedUsrBrk()) {
        m_pProgress->CloseProgressDialog();
        return;
    }
    {
        CAutoSetDb setDb(acdbHostApplicationServices()->workingDatabase());
        COpenAllLayer openLayers;
    }
    {
        const CoatingRunScope keepFaceSolids;
        if (m_pDlg->IsSelectMode() == 1)
            RunSelected();
        else
            RunAllFloors();
    }
    CFaceUser::UnitSamePicCom();
    CFaceUser::WriteResultFile();
    CIFloorData::ReleasCacheOfFloorInfo();
    WriteModeMacro(modeMacro);
    acedCommand(RTSTR, "zoom", RTSTR, "e", RTNONE);
    m_pProgress->CloseProgressDialog();
}

void CCalRun::RunSelected() {
    AcDbObjectIdArray ids;
    AcDbObjectId id;
    // A locked object keeps its components: it is neither deleted nor calculated.
    while (m_pDlg->PopSelectedId(id)) {
        if (IsLockedSteel(id)) continue;
        ids.append(id);
    }
    const int count = ids.length();
    for (int i = 0; i < count; ++i) {
        if (acedUsrBrk()) break;
        CString text;
        text.Format("正在计算第%d个构件 共%d个构件", i + 1, count);
        m_pProgress->SetShowInformation(text);
        RecalculateObject(ids[i]);
    }
}

void CCalRun::RunAllFloors() {
    CStringArray kindPaths;
    CString path;
    while (m_pDlg->PopLeafDir(path)) kindPaths.Add(path);
    // Components of objects the drawing no longer holds go now; each object that is
    // calculated loses its own just before, so a break leaves every object not reached
    // with what it had.
    std::vector<AcDbObjectIdArray> objects;
    CStringArray keptHandles;
    for (INT_PTR k = 0; k < kindPaths.GetSize(); ++k) {
        objects.push_back(ObjectsOfKind(kindPaths[k]));
        for (const AcDbObjectId& id : objects.back()) keptHandles.Add(HandleToText(id));
    }
    CFaceUser::DelAccPicComponentByAttPath(kindPaths, keptHandles);
    // Made twice on purpose: a second pass catches components the first one re-filed.
    CFaceUser::DelMainPicComponentsByAttPath(&kindPaths, keptHandles, false);
    CFaceUser::DelMainPicComponentsByAttPath(&kindPaths, keptHandles, false);
    // The bodies the calculators measure are built first, on every core: each in its own
    // mode (which gives the object's floor and position) and in the precise one. A run
    // without coating areas asks its bodies only for figures they keep: each kind builds
    // only the bodies that keep none, and the solids it built for itself (of bodies that
    // held none) go once the kind is calculated, so that the next kind's bodies take their
    // room and a drawing only calculated does not hold a solid for every object. The
    // coating areas read the solids themselves: their bodies are all built first and kept.
    bool coating = false;
    for (INT_PTR k = 0; k < kindPaths.GetSize() && !coating; ++k) coating = CoatingItemTicked(kindPaths[k]);
    const auto build = [](const AcDbObjectIdArray& ids) {
        pventities::BuildBodies(ids, pventities::kOwnMode);
        pventities::BuildBodies(ids, quantityrun::kPreciseSolidMode);
    };
    if (coating)
        for (const AcDbObjectIdArray& ids : objects) build(ids);
    for (INT_PTR k = 0; k < kindPaths.GetSize(); ++k) {
        const CString kindPath = kindPaths[k];
        const AcDbObjectIdArray& ids = objects[static_cast<size_t>(k)];
        pventities::SolidsOnLoan built;
        if (!coating) build(built.Note(ids));
        GuardKind(kindPath, [this, &kindPath, &ids] { CalculateKind(kindPath, ids); });
        built.Release();
    }
}

// A locked object keeps its components (its calculator declines it). The accessories
// filed under the object's old result (nodes its rules hang on it) go back under the
// new one: an object calculated without them would leave them standing alone, and a
// break would keep them so.
void CCalRun::RecalculateObject(const AcDbObjectId& id) {
    const CString handle = HandleToText(id);
    CStringArray accessories;
    if (!IsLockedSteel(id)) CFaceUser::DelPicComponentReleasingAccessories(handle, accessories);
    CalculateObject(id);
    for (INT_PTR i = 0; i < accessories.GetSize(); ++i) CFaceUser::MovePicComponent(accessories[i], handle);
}

void CCalRun::CalculateObject(const AcDbObjectId& id) {
    const CString handle = HandleToText(id);
    PvSteelData* steel = nullptr;
    if (acdbOpenObject(steel, id, AcDb::kForRead) != Acad::eOk) {
        CCalLog().LogFailedHandle(handle);
        return;
    }
    const int kind = static_cast<int>(steel->GetKind());
    steel->close();
    std::unique_ptr<CCalculator> calculator = CreateCalculator(kind, id, CCalculator::kModeCalculate);
    if (!calculator) {
        CCalLog().LogFailedHandle(handle);
        return;
    }
    GuardObject(handle, calculator->Info(), [&calculator] {
        AcDbObjectIdArray ids;
        calculator->Calculate(ids);
    });
}

void CCalRun::CalculateKind(const CString& kindPath) { CalculateKind(kindPath, ObjectsOfKind(kindPath)); }

void CCalRun::CalculateKind(const CString& kindPath, const AcDbObjectIdArray& ids) {
    const CString kindName = KindName(kindPath);
    const int count = ids.length();
    // The solids the coating areas measure are made, and their contacts intersected,
    // ahead on every core.
    const bool coating = CoatingItemTicked(kindPath);
    const int threads = pventities::BodyBuildThreads();
    for (int i = 0; i < count; ++i) {
        if (acedUsrBrk()) break;
        if (coating && i % kContactsAhead == 0)
            quantityrun::IntersectContactsAhead(ids.asArrayPtr() + i, std::min(kContactsAhead, count - i), threads);
        CString text;
        text.Format("正在计算: 第%d个%s 共%d个", i + 1, kindName.str().c_str(), count);
        m_pProgress->SetShowInformation(text);
        RecalculateObject(ids[i]);
    }
}
