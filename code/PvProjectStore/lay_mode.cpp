/*
 * Reads and writes the project's tables of laying modes, one group for each floor under a single
 * code node, and works out the level a mode stands for. Group finds a floor's table,
 * GetLayModeInfo copies its items out, and the look-ups by name search that copy. A level found
 * this way is text: it is either given as stored or taken from the floor's height, and JudgeLevel
 * decides whether it is a number. The tables live in the shared ProjectDocument, so that document
 * must hold the code node first; RefreshByFloor then adds or renames a floor's group.
 */
#include <cctype>
#include <cstdlib>

#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/LayMode.h"
#include "PvSysStore/ComPar.h"
#include "project_document.h"

using namespace pv::project;

namespace {

constexpr const char* kLayModeNode = "敷设方式";
// A level with this text is no number itself: GetLevelByLayMode puts the floor's height in its
// place.
constexpr const char* kStoreyHeight = "取层高";

CSysCodeNode* Folder() { return ProjectDocument::Get().FindCodeNode(kLayModeNode); }

// The path is made of node names, so the group must be given by the floor's name; RefreshByFloor
// looks up by index instead.
CSysCodeSpec* Group(const CString& group) {
    CSysCodeNode* folder = Folder();
    if (!folder) return nullptr;
    return pv::xmlstore::NodeAs<CSysCodeSpec>(
        ProjectDocument::Get().Top().GetNodeItem(folder->GetNodeName() + "\\" + group, true));
}

void FillArray(CStringArray& array, std::initializer_list<const char*> texts) {
    array.RemoveAll();
    for (const char* text : texts) array.Add(text);
}

// An empty text passes, so callers must test for that themselves. The cast keeps bytes of Chinese
// text from reaching isdigit as negative values, which it does not allow.
bool IsDigits(const CString& text) {
    for (int at = 0; at < text.GetLength(); ++at)
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) return false;
    return true;
}

}  // namespace

bool CILayMode::GetLayMode(CStringArray& ways) {
    FillArray(ways, {"明敷", "暗敷", "钢结构支架", "钢索", "其它"});
    return true;
}

bool CILayMode::GetLayPos(CStringArray& positions) {
    FillArray(positions, {"天棚", "楼地面", "吊顶", "其它"});
    return true;
}

bool CILayMode::GetVerticalLayModeName(CStringArray& names) {
    FillArray(names, {"WC", "WE", "其它"});
    return true;
}

// Entries are added after those already in infos; pass an empty array to get this group's alone.
bool CILayMode::GetLayModeInfo(const CString& group, LayModeInfoArray& infos) {
    CSysCodeSpec* node = Group(group);
    if (!node) return false;
    pv::xmlstore::ForEachChildOf<CSysCodeItem>(*node, [&](CSysCodeItem& item) {
        auto* info = new LayModeInfo;
        info->m_strGroup = group;
        info->m_strName = item.GetNodeName();
        item.GetAttText("标高", info->m_strLevel);
        item.GetAttText("位置", info->m_strPos);
        item.GetAttText("方式", info->m_strMode);
        infos.Add(info);
    });
    return true;
}

// Replaces the whole table: the old items go first, so an empty array leaves the group without
// any. Null entries are skipped.
bool CILayMode::SetLayModeInfo(const CString& group, const LayModeInfoArray& infos) {
    CSysCodeSpec* node = Group(group);
    if (!node) return false;
    pv::xmlstore::ForEachChildOf<CSysCodeItem>(*node, [&](CSysCodeItem& item) { node->Remove(&item, true); });
    for (const LayModeInfo* info : infos) {
        if (!info) continue;
        auto* item = new CSysCodeItem;
        item->SetNodeName(info->m_strName);
        item->SetAttText("标高", info->m_strLevel);
        item->SetAttText("位置", info->m_strPos);
        item->SetAttText("方式", info->m_strMode);
        node->Add(item);
    }
    return true;
}

bool CILayMode::GetLayModeName(const CString& group, CStringArray& names) {
    LayModeInfoArray infos;
    GetLayModeInfo(group, infos);
    for (const LayModeInfo* info : infos) names.Add(info->m_strName);
    return true;
}

// The first item whose name matches, ignoring case, wins; info is untouched when none does.
bool CILayMode::GetLayModeFullInfo(LayModeInfo& info, const CString& name, const CString& group) {
    LayModeInfoArray infos;
    GetLayModeInfo(group, infos);
    for (const LayModeInfo* found : infos) {
        if (found->m_strName.CompareNoCase(name) == 0) {
            info = *found;
            return true;
        }
    }
    return false;
}

// The group's name doubles as the floor's name when the height is looked up. A stored "2.8" is
// returned as it stands, and an unknown mode gives an empty text.
CString CILayMode::GetLevelByLayMode(const CString& group, const CString& name) {
    LayModeInfo info;
    if (!GetLayModeFullInfo(info, name, group)) return CString();
    if (info.m_strLevel.CompareNoCase(kStoreyHeight) != 0) return info.m_strLevel;
    // A floor the table does not hold has no storey height to offer.
    FloorItemInfo floor;
    if (!CIFloorData::GetFloorInfo(group, floor)) return CString();
    return FormatG(floor.m_dFloorHeight);
}

CString CILayMode::GetLevelByLayMode(const CString& name) { return GetLevelByLayMode(ComPar.CurFloor, name); }

// The caller's level changes only on success, so a default set beforehand survives a level that is
// missing or no number.
bool CILayMode::GetLevelbyLayMode(double& level, const CString& name, const CString& group) {
    const CString text = GetLevelByLayMode(group, name);
    double value = 0;
    if (text.IsEmpty() || !JudgeLevel(value, text)) return false;
    level = value;
    return true;
}

bool CILayMode::GetLevelbyLayMode(double& level, const CString& name) {
    return GetLevelbyLayMode(level, name, ComPar.CurFloor);
}

bool CILayMode::JudgeLevel(double& level, const CString& text) {
    if (text.IsEmpty()) return false;
    const char first = text[0];
    if (!std::isdigit(static_cast<unsigned char>(first)) && first != '+' && first != '-') return false;
    // One sign, in front; a second sign anywhere makes it no number.
    CString working = (first == '+' || first == '-') ? text.Mid(1) : text;
    const int point = working.Find('.');
    if (point >= 0) {
        if (working.Find('.', point + 1) >= 0) return false;
        // A point needs a digit on both sides: ".5" and "5." are refused.
        if (point == 0 || point == working.GetLength() - 1) return false;
    }
    CString digits = working;
    digits.Remove('.');
    // A lone sign leaves nothing here. Refusing it also keeps the next line from reading the first
    // character of an empty text.
    if (digits.IsEmpty() || !IsDigits(digits)) return false;
    // "0.5" has its point at 1 and passes; "00.5" and "01.5" have it at 2 and are refused.
    if (working[0] == '0' && point >= 2) return false;
    level = std::atof(text);
    return true;
}

// A mode "WC" at level 2.8 becomes "WC(2.8)", and one without a level "WC()". SeparateName undoes
// this by cutting at the first "(", so the name itself must not contain one.
CString CILayMode::ConstructName(const CString& name, const CString& group) {
    return name + "(" + GetLevelByLayMode(group, name) + ")";
}

CString CILayMode::SeparateName(const CString& text) {
    const int open = text.Find('(');
    return open < 0 ? text : text.Left(open);
}

bool CILayMode::RefreshByFloor(const CString& floorName, const CString& floorIndex) {
    CSysCodeNode* folder = Folder();
    if (!folder) return false;
    CTopXML& top = ProjectDocument::Get().Top();
    // Looked up by index, which stays the same when a floor is renamed, so the floor keeps its
    // table and only the group's name changes.
    if (CXMLBase* group = top.GetNodeItem(folder->GetNodeIndex() + "\\" + floorIndex, false)) {
        if (group->GetNodeName().CompareNoCase(floorName) != 0) group->SetNodeName(floorName);
        return true;
    }
    // A new floor starts with a copy of the group at index 2. Without that group nothing is added,
    // and the result is still true.
    CXMLBase* model = top.GetNodeItem(folder->GetNodeIndex() + "\\2", false);
    if (!model) return true;
    CXMLBase* clone = model->Clone();
    if (!clone) return true;
    // The copy still carries the model's index and name; both are changed before it joins the
    // folder.
    clone->SetNodeIndex(floorIndex);
    clone->SetNodeName(floorName);
    // A copy the folder does not take still belongs to this method and is freed here.
    if (!folder->Add(clone)) delete clone;
    return true;
}
