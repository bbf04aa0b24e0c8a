// The display settings, description, levels and names the project file keeps.

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/Project.h"
#include "project_document.h"
#include "win32/paths.h"
#include "win32/profile.h"

using namespace pv::project;

namespace {

// Gives access to the settings of the open project, which live in three places: the node tree held
// by ProjectDocument, the global ComPar record, and SysRegedit.ini in the project folder. Root
// settings are plain fields or attributes of the root node. View, description and rule settings
// first look up their child node and have a fallback or a false result when it is absent. No
// setter here saves the project; only SetCurSpec writes its own file at once.
CProject& Root() { return ProjectDocument::Get().Root(); }
// Used as a presence test by the ComPar calls below: the values themselves stay in the global
// ComPar, and a null result means the project has no rule node to mirror them.
CProjectRule* Rule() { return ProjectDocument::Get().FindChild<CProjectRule>(); }

constexpr const char* kSpecSection = "SYSDATA";
constexpr const char* kSpecKey = "当前专业";
constexpr const char* kDefaultSpec = "钢结构";

}  // namespace

PvAzCurInfo g_PvAzCurInfo;

CString CIProject::GetPrjPath() { return ProjectDocument::Get().currentPath; }
CString CIProject::GetPrjDir() { return ProjectFolder(); }

// Cuts at the last dot only, so the file name "a.b.xml" gives "a.b". A path without a separator
// gives an empty name.
CString CIProject::GetPrjName() {
    const CString& path = ProjectDocument::Get().currentPath;
    if (pv::path::LastSeparator(path.view()) == std::string_view::npos) return CString();
    CString name(pv::path::FileName(path.view()));
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CString CIProject::GetPrjType() { return Root().ProjType; }
CString CIProject::GetPrjVersion() { return Root().Version; }
int CIProject::GetCurVersion() { return 16; }

// Returns nullopt when the stored number matches no mode, so the kHostSolid start value never
// reaches the caller in that case.
std::optional<SolidFactory::Mode> CIProject::GetSolidMode() {
    SolidFactory::Mode mode = SolidFactory::kHostSolid;
    if (!SolidFactory::ModeOfNumber(Root().SolidMode, mode)) return std::nullopt;
    return mode;
}
void CIProject::SetSolidMode(SolidFactory::Mode mode) { Root().SolidMode = static_cast<std::int32_t>(mode); }
int CIProject::GetNameShowType() { return Root().NameType; }
void CIProject::SetNameShowType(int type) { Root().NameType = type; }
int CIProject::GetNameStyle() { return Root().NameStyle; }
void CIProject::SetNameStyle(int style) { Root().NameStyle = style; }
int CIProject::GetTipShowStyle() { return Root().TipStyle; }
void CIProject::SetTipShowStyle(int style) { Root().TipStyle = style; }
// Zero and negative heights read as 150, the field's own default. The setter stores what it gets,
// so SetTextHeight(0) is read back as 150.
int CIProject::GetTextHeight() { return Root().TextHeight > 0 ? Root().TextHeight : 150; }
void CIProject::SetTextHeight(int height) { Root().TextHeight = height; }

// Kept as attribute text, not as a field of CProject. Text that does not start with a number gives
// 0.
int CIProject::GetColorShowType() {
    CString text;
    Root().GetAttText("ColorType", text);
    return static_cast<int>(std::atol(text));
}

void CIProject::SetColorShowType(int type) {
    CString text;
    text.Format("%d", type);
    Root().SetAttText("ColorType", text);
}

// Without a view node only the switch is set, to false; before and after keep what the caller had
// in them.
bool CIProject::GetViewSet(bool& on, double& before, double& after) {
    const CViewSet* view = ProjectDocument::Get().FindChild<CViewSet>();
    if (!view) {
        on = false;
        return false;
    }
    on = view->depthenabled;
    before = view->beforedepth;
    after = view->afterdepth;
    return true;
}

bool CIProject::SetViewSet(bool on, double before, double after) {
    CViewSet* view = ProjectDocument::Get().FindChild<CViewSet>();
    if (!view) return false;
    view->depthenabled = on;
    view->beforedepth = before;
    view->afterdepth = after;
    return true;
}

// The list is emptied first, so a false result also leaves no old lines in it.
bool CIProject::GetPrjDesc(CStringArray& lines) {
    lines.RemoveAll();
    const CProjectDesc* desc = ProjectDocument::Get().FindChild<CProjectDesc>();
    if (!desc) return false;
    desc->GetDataList(lines);
    return true;
}

bool CIProject::SetPrjDesc(const CStringArray& lines) {
    CProjectDesc* desc = ProjectDocument::Get().FindChild<CProjectDesc>();
    if (!desc) return false;
    desc->SetDataList(lines);
    return true;
}

bool CIProject::GetComPar(CComPar& record) {
    if (!Rule()) return false;
    record = ComPar;
    return true;
}

bool CIProject::SetComPar(const CComPar& record) {
    if (!Rule()) return false;
    ComPar = record;
    return true;
}

// A result of 0 can be a real level or a project without a rule node. In the latter case the
// setters drop the value without a sign; SetComPar reports it.
double CIProject::GetOutLevel() { return Rule() ? ComPar.OutLevel : 0; }
void CIProject::SetOutLevel(double level) {
    if (Rule()) ComPar.OutLevel = level;
}
double CIProject::GetNatualLevel() { return Rule() ? ComPar.NaturalLevel : 0; }
void CIProject::SetNatualLevel(double level) {
    if (Rule()) ComPar.NaturalLevel = level;
}

bool CIProject::SetCurFloor(const CString& floor) {
    if (!Rule()) return false;
    ComPar.CurFloor = floor;
    return true;
}

// Reads ComPar without looking for the rule node, unlike SetCurFloor.
CString CIProject::GetCurFloor() { return ComPar.CurFloor; }

CString CIProject::GetCurSpec() {
    const CString file = ProjectFile("SysRegedit.ini");
    if (file.IsEmpty()) return kDefaultSpec;
    char buffer[256] = {};
    GetPrivateProfileStringA(kSpecSection, kSpecKey, kDefaultSpec, buffer, sizeof buffer, file);
    // An empty value in the file counts as a missing one and gives the default.
    return buffer[0] ? CString(buffer) : CString(kDefaultSpec);
}

bool CIProject::SetCurSpec(const CString& spec) {
    const CString file = ProjectFile("SysRegedit.ini");
    return !file.IsEmpty() && WritePrivateProfileStringA(kSpecSection, kSpecKey, spec, file) != FALSE;
}

CString CIProject::GetCurDwgName() { return "main.dwg"; }

// The floor is looked up only to learn whether it exists: every known floor gives the same
// drawing, an unknown one an empty path.
CString CIProject::GetDwgNameByFloor(const CString& floor) {
    FloorItemInfo info;
    if (!CIFloorData::GetFloorInfo(floor, info)) return CString();
    return ProjectFile("main.dwg");
}

// Compares full paths, ignoring case. When several floors name the same file, the first in the
// list wins.
CString CIProject::GetFloorByDwgName(const CString& drawingPath) {
    if (drawingPath.IsEmpty()) return CString();
    FloorInfoArray floors;
    CIFloorData::GetAllFloorInfo(floors);
    for (const FloorItemInfo* floor : floors) {
        const CString path = ProjectFile(floor->m_strFileName);
        if (pv::path::EqualNoCase(path.view(), drawingPath.view())) return floor->m_strName;
    }
    return CString();
}

// A node without children gives true and an empty list; false means the path led to no node.
bool CIProject::GetSubNodeNames(const CString& path, CStringArray& names) {
    names.RemoveAll();
    CXMLBase* node = ProjectDocument::Get().Top().GetNodeItem(path, true);
    if (!node) return false;
    pv::xmlstore::ForEachChild(*node, [&](CXMLBase& child) { names.Add(child.GetNodeName()); });
    return true;
}

void CIProject::SetFlagEquChange(bool changed) { ProjectDocument::Get().equipmentChanged = changed; }
bool CIProject::GetFlagEquChange() { return ProjectDocument::Get().equipmentChanged; }
