#include "generated_model.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "PvAttribStore/ObjectKind.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/Project.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "bench_project.h"
#include "placement/member_creation.h"
#include "user_section.h"

namespace pv::bench {

namespace {

constexpr double kBay = 6000.0;
constexpr double kBeamDrop = 600.0;
constexpr char kColumn[] = "钢结构\\柱\\钢柱\\GZ-1";
constexpr char kMainBeam[] = "钢结构\\梁\\主梁\\GL-1";
constexpr char kSecondaryBeam[] = "钢结构\\梁\\次梁\\CL-1";
constexpr char kBrace[] = "钢结构\\支撑\\柱间支撑\\ZJC-1";
constexpr char kFrameNode[] = "钢结构\\框架节点\\梁柱节点\\JD-1";
constexpr char kColumnBase[] = "钢结构\\框架节点\\柱脚节点\\ZJ-1";
// The welded section some columns and main beams take instead of the rolled one, through
// items of their own (a member takes its section from its item).
constexpr char kWeldedSize[] = "H300x150x4.5x6";
// Every tenth main beam, between the welded ones, is a welded tapered H of a size a user
// adds to the catalogue (heights 600 and 400, flanges 200 by 10, web 8), through an item
// of its own; they alternate between the symmetric and the one-sided taper.
const std::vector<double> kTaperedSizes = {600.0, 400.0, 200.0, 8.0, 10.0};
constexpr secTypeAttdId kTaperedKinds[] = {kSecTaperedHSymmetric, kSecTaperedHOneSided};

bool Fail(const char* what) {
    std::fprintf(stderr, "The generated model: %s\n", what);
    return false;
}

// Members per grid point and floor: a column, a main beam along Y (onto the column's
// flange, where the beam-to-column node fits), a secondary beam along X, and a brace in every fourth point.
constexpr double kMembersPerPoint = 3.25;

AcDbObjectId Member(const CString& attName, int kind, const AcGePoint3d& from, const AcGePoint3d& to) {
    const AcDbLine path(from, to);
    return pvhub::CreateMember(attName, kind, std::make_unique<ObjXBLIPos>(), pvhub::InsertionValues{},
                               pvhub::MemberPath{&path});
}

// A column as the column command makes it: a point with its bottom and top levels.
AcDbObjectId Column(const CString& item, double x, double y, double bottom, double top) {
    auto placement = std::make_unique<ObjDJBZPos>();
    placement->SetPoint(AcGePoint2d(x, y));
    placement->SetBottom(bottom);
    placement->SetTop(top);
    return pvhub::CreateMember(item, pvhub::kColumnKind, std::move(placement), pvhub::InsertionValues{});
}

// The items of the welded columns and main beams; false when one cannot be made.
bool WeldedItems(CString& column, CString& beam) {
    column = ItemWithSection(kColumn, "GZ-2", kSecHfWeldedLightH, kWeldedSize);
    beam = ItemWithSection(kMainBeam, "GL-4", kSecHfWeldedLightH, kWeldedSize);
    return !column.IsEmpty() && !beam.IsEmpty();
}

// The items of the tapered main beams, one per tapered kind; false when one cannot be made.
bool TaperedBeamItems(CString (&items)[2]) {
    for (int k = 0; k < 2; ++k) {
        const CString size = AddUserSize(kTaperedKinds[k], kTaperedSizes);
        if (size.IsEmpty()) return false;
        items[k] = ItemWithSection(kMainBeam, k == 0 ? "GL-2" : "GL-3", kTaperedKinds[k], size);
        if (items[k].IsEmpty()) return false;
    }
    return true;
}

bool PlaceNode(const char* attName, const AcArray<AcDbObjectId>& members, AcDbObjectIdArray& nodes) {
    const auto placer = CNodeTypePlace::CreateNodeTypePlace(attName);
    if (!placer) return false;
    placer->SetOutErrorMessage(std::getenv("PV_BENCH_VERBOSE") != nullptr);
    PvSteelNode* node = nullptr;
    if (!placer->PlaceNodeOnMembers(members, attName, node) || node == nullptr) return false;
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOff);
    placer->MemberRememberNode(node->objectId());
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOn);
    nodes.append(node->objectId());
    node->close();
    return true;
}

}  // namespace

bool SetModelFloors(const ModelSpec& spec) {
    FloorInfoArray floors;
    for (int f = 0; f < spec.floors; ++f) {
        auto* floor = new FloorItemInfo();
        floor->m_strName.Format("%d", f + 1);
        floor->m_dLevel = f * spec.storey;
        floor->m_dFloorHeight = spec.storey;
        floors.Add(floor);
    }
    return CIFloorData::SetAllFloorInfo(floors);
}

int EnvCount(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

ModelSpec ModelSpecFromEnvironment() {
    ModelSpec spec;
    spec.members = EnvCount("PV_BENCH_MEMBERS", spec.members);
    spec.nodes = EnvCount("PV_BENCH_NODES", spec.nodes);
    return spec;
}

bool GenerateModel(const ModelSpec& spec, GeneratedModel& model) {
    // The placer's own messages say why a node is refused; they show only when asked for.
    if (std::getenv("PV_BENCH_VERBOSE") != nullptr) AcCommandLineTranscript::instance().setEcho(stderr);
    if (spec.floors < 1 || spec.members < 1) return Fail("no floor or no member asked for");
    if (!SetModelFloors(spec)) return Fail("the floors cannot be stored");
    CString taperedItems[2];
    if (!TaperedBeamItems(taperedItems)) return Fail("the tapered beams' items cannot be made");
    CString weldedColumnItem, weldedBeamItem;
    if (!WeldedItems(weldedColumnItem, weldedBeamItem)) return Fail("the welded members' items cannot be made");
    const int points = static_cast<int>(std::ceil(spec.members / (kMembersPerPoint * spec.floors)));
    const int side = std::max(2, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(points)))));
    int nodesLeft = spec.nodes;
    for (int f = 0; f < spec.floors; ++f) {
        const double bottom = f * spec.storey, top = bottom + spec.storey;
        // The beams' tops lie below the column tops, so that each beam meets its column
        // within the column's length, as the beam-to-column node asks.
        const double level = top - kBeamDrop;
        for (int p = 0; p < side * side && model.members.length() < spec.members; ++p) {
            const double x = (p % side) * kBay, y = (p / side) * kBay;
            // Some columns and main beams are welded; the shipped nodes suit the rolled
            // ones only, so those and the tapered beams get no node.
            const bool weldedColumn = p % 7 == 1, weldedBeam = p % 10 == 0;
            const AcDbObjectId column = Column(weldedColumn ? weldedColumnItem : CString(kColumn), x, y, bottom, top);
            const bool tapered = p % 10 == 5;
            const CString beamItem = tapered      ? taperedItems[(p / 10) % 2]
                                     : weldedBeam ? weldedBeamItem
                                                  : CString(kMainBeam);
            const AcDbObjectId beam = Member(beamItem, Object::kSteelMainBeam, {x, y, level}, {x, y + kBay, level});
            const AcDbObjectId secondary =
                Member(kSecondaryBeam, Object::kSteelSecondaryBeam, {x, y, level}, {x + kBay, y, level});
            if (column.isNull() || beam.isNull() || secondary.isNull()) return Fail("a member is not appended");
            model.members.append(column);
            model.members.append(beam);
            model.members.append(secondary);
            if (tapered) model.tapered.append(beam);
            if (p % 4 == 0) {
                const AcDbObjectId brace = Member(kBrace, Object::kSteelBrace, {x, y, bottom}, {x + kBay, y, top});
                if (brace.isNull()) return Fail("a brace is not appended");
                model.members.append(brace);
            }
            if (weldedColumn) continue;
            if (nodesLeft > 0 && f == 0 && p % 2 == 0) {
                if (!PlaceNode(kColumnBase, AcArray<AcDbObjectId>{column}, model.nodes))
                    return Fail("a column base is not placed");
                --nodesLeft;
            }
            if (nodesLeft > 0 && !weldedBeam && !tapered) {
                if (!PlaceNode(kFrameNode, AcArray<AcDbObjectId>{column, beam}, model.nodes))
                    return Fail("a beam-to-column node is not placed");
                --nodesLeft;
            }
        }
    }
    return true;
}

namespace {
std::unique_ptr<AcDbDatabase>& ModelDrawing() {
    static std::unique_ptr<AcDbDatabase> drawing;
    return drawing;
}
}  // namespace

void CloseModelDrawing() {
    std::unique_ptr<AcDbDatabase>& drawing = ModelDrawing();
    if (!drawing) return;
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kUnloadDwgMsg);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    drawing.reset();
    CIProject::NoteDrawingClosed();
}

bool OpenModelProject(const std::filesystem::path& folder) {
    if (!NewBenchProject(folder)) return Fail("the project cannot be made");
    if (!acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, true) ||
        !acrxDynamicLinker->loadModule(PV_JOINTLAYOUT_MODULE, false))
        return Fail("the entity or node placement module does not load");
    // One drawing at a time: the last one is announced gone before it goes.
    CloseModelDrawing();
    ModelDrawing() = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(ModelDrawing().get());
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kLoadDwgMsg);
    // The new project's drawing, as a new project opens it: its file is written by the
    // first run, unless a name is given before (SaveModelDrawing).
    CIProject::NoteDrawingOpen(CIProject::GetDwgNameByFloor(CIProject::GetCurFloor()));
    return true;
}

bool SaveModelDrawing(const std::filesystem::path& file) {
    std::unique_ptr<AcDbDatabase>& drawing = ModelDrawing();
    if (!drawing || drawing->saveAs(file.c_str()) != Acad::eOk) return Fail("the drawing cannot be saved");
    // The project's drawing from now on, as the project commands make it when they open
    // one: a run calculates only that drawing, and saves it under this name first.
    CIProject::NoteDrawingOpen(file.c_str());
    return true;
}

bool ReopenModelDrawing(const std::filesystem::path& file) { return SaveModelDrawing(file) && OpenModelDrawing(file); }

bool OpenModelDrawing(const std::filesystem::path& file) {
    CloseModelDrawing();
    auto opened = std::make_unique<AcDbDatabase>(false);
    if (opened->readDwgFile(file.c_str()) != Acad::eOk) return Fail("the saved drawing does not open");
    ModelDrawing() = std::move(opened);
    acdbHostApplicationServices()->setWorkingDatabase(ModelDrawing().get());
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kLoadDwgMsg);
    CIProject::NoteDrawingOpen(file.c_str());
    return true;
}

}  // namespace pv::bench
