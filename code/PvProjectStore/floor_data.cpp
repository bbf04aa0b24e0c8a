// The floor table of the project file and the defaults of "czsz.ini".

#include <array>

#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/LayMode.h"
#include "ShareFacts/ComData.h"
#include "project_document.h"
#include "win32/codepage.h"
#include "win32/files.h"
#include "win32/paths.h"
#include "win32/profile.h"

using namespace pv::project;

// The cached copy of the floor table, shared by the whole class. CacheAllFloorInfo fills it and
// ReleasCacheOfFloorInfo empties it; the lookups by height read only this copy, while the lookups
// by name read the project document afresh.
FloorInfoArray CIFloorData::m_FloorInfos;

namespace {

CFloor* FloorNode() { return ProjectDocument::Get().FindChild<CFloor>(); }

// These names serve both as keys in the material section of "czsz.ini" and as the kinds handed out
// by GetAllGJCZInfo, so renaming one leaves the value stored under the old key unread.
constexpr std::array<const char*, 40> kMemberKinds = {
    "主梁",     "次梁",     "吊车梁",   "钢柱",       "平台柱",       "抗风柱",   "支撑",     "柱间支撑",
    "檩条",     "拉条",     "撑杆",     "系杆",       "隅撑",         "梁柱节点", "梁梁节点", "柱脚节点",
    "支撑节点", "柱柱对接", "边柱节点", "中柱节点",   "屋脊节点",     "梁梁对接", "檩条节点", "隅撑节点",
    "系杆节点", "钢直梯",   "钢斜梯",   "螺旋梯",     "栏杆",         "屋面板",   "楼面板",   "墙面板",
    "门",       "窗",       "钢天窗架", "梯形钢屋架", "三角形钢屋架", "钢托架",   "锚栓",     "其它"};

constexpr const char* kMaterialSection = "材质设置";
constexpr const char* kGradeSection = "等级设置";
constexpr const char* kDefaultMaterial = "Q235";
constexpr const char* kDefaultBoltType = "扭剪型高强度螺栓";
constexpr const char* kDefaultBoltGrade = "10.9级";

// "czsz.ini" of the project folder; empty while no project folder is known, so
// nothing is read from or written to the root of the file system.
CString CzszFile() {
    const CString folder = CComData::GetComParPrjDir();
    if (folder.IsEmpty()) return CString();
    return CString(pv::path::Join(folder.view(), "czsz.ini"));
}

// A value cut to what a 30-byte field holds: at most 29 bytes of code page 936.
CString ReadValue(const CString& file, const char* section, const char* key, const char* fallback) {
    // Without a project folder the fallback is returned as it is; with one it is also what a
    // missing section or key yields.
    if (file.IsEmpty()) return fallback;
    char buffer[256] = {};
    GetPrivateProfileStringA(section, key, fallback, buffer, sizeof buffer, file);
    return CString(pv::codepage::GbkPrefix(buffer, 29));
}

}  // namespace

// Appends to the array without clearing it, so a caller that reuses an array empties it first, as
// CacheAllFloorInfo does.
bool CIFloorData::GetAllFloorInfo(FloorInfoArray& floors) {
    CFloor* table = FloorNode();
    if (!table) return false;
    pv::xmlstore::ForEachChildOf<CFloorItem>(*table, [&](CFloorItem& item) {
        auto* info = new FloorItemInfo;
        item.GetInfo(*info);
        floors.Add(info);
    });
    return true;
}

// Replaces the whole table: an item missing from the array is gone afterwards. The caller's
// entries are changed too, as they receive their new index and cleaned name. The cache is not
// refilled here.
bool CIFloorData::SetAllFloorInfo(FloorInfoArray& floors) {
    CFloor* table = FloorNode();
    if (!table) return false;
    pv::xmlstore::ForEachChildOf<CFloorItem>(*table, [&](CFloorItem& item) { table->Remove(&item, true); });
    for (FloorItemInfo* info : floors) {
        // An index already present is kept, so a floor that was only renamed is still known by it;
        // only a new floor gets one from the table.
        if (info->m_strIndex.IsEmpty()) info->m_strIndex = table->GetUniqueIndex();
        info->m_strName = CFloorItem::CleanName(info->m_strName);
        auto* item = new CFloorItem;
        item->SetInfo(*info);
        table->Add(item);
    }
    // Runs in a second pass, once the table is complete and each entry has its final name and
    // index.
    for (const FloorItemInfo* info : floors) CILayMode::RefreshByFloor(info->m_strName, info->m_strIndex);
    return true;
}

bool CIFloorData::CacheAllFloorInfo() {
    m_FloorInfos.RemoveAll();
    return GetAllFloorInfo(m_FloorInfos);
}

bool CIFloorData::ReleasCacheOfFloorInfo() { return DeleteFloorInfo(m_FloorInfos); }

bool CIFloorData::DeleteFloorInfo(FloorInfoArray& floors) {
    floors.RemoveAll();
    return true;
}

// The first floor whose name equals the text wins, and the name is the record's whole text: a
// record "2,5" is not found by "3". When nothing matches, the output is left untouched.
bool CIFloorData::GetFloorInfo(const CString& name, FloorItemInfo& info) {
    FloorInfoArray floors;
    GetAllFloorInfo(floors);
    for (const FloorItemInfo* floor : floors) {
        if (floor->m_strName == name) {
            info.CopyFrom(*floor);
            return true;
        }
    }
    return false;
}

// The result is a copy made with new, which the caller must delete; null means there is no such
// floor.
FloorItemInfo* CIFloorData::FindFloorbyFloorName(const CString& name) {
    auto* info = new FloorItemInfo;
    if (GetFloorInfo(name, *info)) return info;
    delete info;
    return nullptr;
}

bool CIFloorData::GetGJCZInfo(const CString& kind, CString& material) {
    material = ReadValue(CzszFile(), kMaterialSection, kind, kDefaultMaterial);
    return true;
}

bool CIFloorData::GetGJDJInfo(CString& boltType, CString& boltGrade) {
    const CString file = CzszFile();
    boltType = ReadValue(file, kGradeSection, "类型", kDefaultBoltType);
    boltGrade = ReadValue(file, kGradeSection, "等级", kDefaultBoltGrade);
    return true;
}

bool CIFloorData::GetAllGJCZInfo(CStringArray& kindsAndMaterials) {
    const CString file = CzszFile();
    // Defaults are written only when the file does not exist, so grades already chosen in an
    // existing one are never overwritten.
    if (!file.IsEmpty() && GetFileAttributesA(file) == INVALID_FILE_ATTRIBUTES) {
        for (const char* kind : kMemberKinds)
            WritePrivateProfileStringA(kMaterialSection, kind, kDefaultMaterial, file);
        WritePrivateProfileStringA(kGradeSection, "类型", kDefaultBoltType, file);
        WritePrivateProfileStringA(kGradeSection, "等级", kDefaultBoltGrade, file);
    }
    kindsAndMaterials.RemoveAll();
    // Kind and material alternate: kind i stands at 2i and its material at 2i + 1, which makes 80
    // entries for the 40 kinds.
    for (const char* kind : kMemberKinds) {
        kindsAndMaterials.Add(kind);
        kindsAndMaterials.Add(ReadValue(file, kMaterialSection, kind, kDefaultMaterial));
    }
    return true;
}
