/*
 * Offers the attribute bar the big type and the small kinds that suit the running command, and
 * remembers which kind was used last. A fixed table fills two static maps shared by the instances;
 * setting a command looks it up there and passes the result to the bar. When a command finishes,
 * the kind found in the attribute name is moved to the front of that command's list, so the next
 * lookup offers it first. The order lasts as long as the maps do and is not written anywhere.
 */
#include "PvHub/SetEntType.h"

#include "PvHub/AttributeBar.h"
#include "PvHub/DispGlobaFun.h"
#include "PvToolbox/LayerView.h"
#include "mfc/arrays.h"

std::map<CString, CString> CSetEntType::m_mapEntBigType;
std::map<CString, std::list<CString>> CSetEntType::m_mapEntSmallType;
// Defined after the maps so that it is destroyed before them at exit: the destructor of the
// instance it holds still reorders a list in m_mapEntSmallType.
boost::shared_ptr<CSetEntType> CSetEntType::m_pInstance;

namespace {

// One command with what it offers. The small kinds stay one string here and are split when the map
// is filled, so a kind's name must not contain a comma.
struct EntTypeRow {
    const char* command;
    const char* bigType;
    const char* smallTypes;  // comma-separated, in the order offered
};

// In order of first appearance; the building-services rows serve outside modules.
constexpr EntTypeRow kEntTypes[] = {
    {"zjbz", "柱", "钢柱,平台柱,抗风柱"},
    {"djbz", "柱", "钢柱,平台柱,抗风柱"},
    {"xbli", "梁", "主梁,次梁"},
    {"zdbl", "梁", "主梁,次梁"},
    {"znbl", "梁", "主梁,次梁"},
    {"zdzc", "支撑", "支撑"},
    {"djzc", "支撑", "支撑"},
    {"lxbl", "梁", "主梁,次梁"},
    {"lzjd", "框架节点", "梁柱节点"},
    {"lljd", "框架节点", "梁梁节点"},
    {"zjjd", "框架节点", "柱脚节点"},
    {"zzdj", "框架节点", "柱柱对接"},
    {"zcjd", "框架节点", "支撑节点"},
    {"bzjd", "门刚节点", "边柱节点"},
    {"zzjd", "门刚节点", "中柱节点"},
    {"wjjd", "门刚节点", "屋脊节点"},
    {"lldj", "门刚节点", "梁梁对接"},
    {"lbwl", "杆件", "檩条"},
    {"zbql", "杆件", "檩条"},
    {"spg", "管道", "给水管,热给水管,热回水管,污水管,废水管,雨水管,中水管,消防管,喷淋管,其它管"},
    {"slg", "管道", "给水管,热给水管,热回水管,污水管,废水管,雨水管,中水管,消防管,喷淋管,其它管"},
    {"sxbs", "管道", "给水管,热给水管,热回水管,污水管,废水管,雨水管,中水管,消防管,喷淋管,软管,其它管"},
    {"fmfl", "阀门法兰", "阀门,法兰"},
    {"sz", "附件", "普通水嘴,冷热水嘴"},
    {"ssb", "设备", "给排水设备,消防设备,其它设备"},
    {"wsjj", "卫生器具", "洗面盆,浴盆,沐浴器,小便器,大便器,其它器具"},
    {"xbjj", "卫生器具", "洗面盆,浴盆,沐浴器,小便器,大便器,其它器具"},
    {"xbsb", "设备", "给排水设备,消防设备,其它设备"},
    {"xbjsg", "管道", "给水管,热给水管,热回水管,消防管,喷淋管,其它管"},
    {"xbpsg", "管道", "污水管,废水管,雨水管,中水管"},
    {"rybd", "照明器具", "点状灯具,块状灯具"},
    {"jxbd", "照明器具", "点状灯具,块状灯具"},
    {"yxbd", "照明器具", "点状灯具,块状灯具"},
    {"sxbd", "照明器具", "点状灯具,块状灯具"},
    {"rykg", "照明器具", "开关,其它器具"},
    {"xzkg", "照明器具", "开关,其它器具"},
    {"rysb", "设备", "动力设备,消防设备,其它设备"},
    {"xzsb", "设备", "动力设备,消防设备,其它设备"},
    {"ryxg", "配电箱柜", "配电箱,配电柜,配电盘"},
    {"xzxg", "配电箱柜", "配电箱,配电柜,配电盘"},
    {"rygx", "管线", "导线·导管,照明导线,动力导线,消防导线,其它导线,导管,线槽"},
    {"xzgx", "管线", "导线·导管,照明导线,动力导线,消防导线,其它导线,导管,线槽"},
    {"czgx", "管线", "导线·导管,照明导线,动力导线,消防导线,其它导线,导管,线槽"},
    {"xbgx", "管线", "导线·导管,照明导线,动力导线,消防导线,其它导线,导管,线槽,软管"},
    {"spqj", "电缆桥架", "桥架,托盘"},
    {"czqj", "电缆桥架", "桥架,托盘"},
    {"qjpx", "电缆桥架", "桥架,托盘"},
    {"qjyx", "电缆桥架", "桥架,托盘"},
    {"xbqj", "电缆桥架", "桥架,托盘"},
    {"rypb", "风口", "送风口,新风口,回风口,排风口,排烟口,其它风口"},
    {"yxpb", "风口", "送风口,新风口,回风口,排风口,排烟口,其它风口"},
    {"jxpb", "风口", "送风口,新风口,回风口,排风口,排烟口,其它风口"},
    {"sxpb", "风口", "送风口,新风口,回风口,排风口,排烟口,其它风口"},
    {"yxcb", "风口", "送风口,新风口,回风口,排风口,排烟口,其它风口"},
    {"rycb", "风口", "送风口,新风口,回风口,排风口,排烟口,其它风口"},
    {"tfsb", "风设备", "空调机组,风机盘管,通风机,除尘设备,其它风设备"},
    {"spfg", "风管", "送风管,新风管,回风管,排风管,除尘排烟管,其它风管,柔性风管"},
    {"czfg", "风管", "送风管,新风管,回风管,排风管,除尘排烟管,其它风管,柔性风管"},
    {"xbfg", "风管", "送风管,新风管,回风管,排风管,除尘排烟管,其它风管,柔性风管"},
    {"fgkw", "风管", "送风管,新风管,回风管,排风管,除尘排烟管,其它风管,柔性风管"},
    {"qtbj", "风部件", "静压箱,消声器,过滤器"},
    {"nspg", "水管", "热供水管,热回水管,冷供水管,冷回水管,冷却水管,凝结水管,其它水管"},
    {"nlg", "水管", "热供水管,热回水管,冷供水管,冷回水管,冷却水管,凝结水管,其它水管"},
    {"nxbg", "水管", "热供水管,热回水管,冷供水管,冷回水管,冷却水管,凝结水管,其它水管"},
    {"nff", "水附件", "阀门,法兰"},
    {"snsb", "水暖设备", "冷水机组,锅炉,水泵,冷却塔,暖风机,其它设备"},
};

}  // namespace

// Leaves the current command empty, so finishing has no effect until SetCurrentCmd has been
// called.
CSetEntType::CSetEntType() { InitialEntType(); }

CSetEntType::CSetEntType(const CString& command) : m_strCurrentCmd(command) {
    InitialEntType();
    UpdateUiOnCurrentCmd();
}

// Copies just the command: the maps are static and were filled when the source object was
// constructed. The bar is not updated, but the copy's destructor still runs Release.
CSetEntType::CSetEntType(const CSetEntType& other) : m_strCurrentCmd(other.m_strCurrentCmd) {}

CSetEntType& CSetEntType::operator=(const CSetEntType& other) {
    m_strCurrentCmd = other.m_strCurrentCmd;
    return *this;
}

CSetEntType::~CSetEntType() { Release(); }

// Created on first use and then kept by the static pointer, so the instance outlives the callers'
// copies of it until the static itself goes.
boost::shared_ptr<CSetEntType> CSetEntType::Instance() {
    if (!m_pInstance) m_pInstance.reset(new CSetEntType);
    return m_pInstance;
}

void CSetEntType::SetCurrentCmd(const CString& command) {
    m_strCurrentCmd = command;
    UpdateUiOnCurrentCmd();
}

void CSetEntType::SetFinishedEntType(const CString& attName) {
    // Without a command there is no list to reorder, and without a name there is no kind to look
    // for.
    if (m_strCurrentCmd.IsEmpty() || attName.IsEmpty()) return;
    // "钢结构\柱\钢柱\GZ1": the kind is the folder's last segment, "钢柱".
    CString kind = attName;
    CDispGlobaFun::CutLastSegment(kind);
    CDispGlobaFun::GetLastSegment(kind);
    MoveToFirst(kind);
}

CString CSetEntType::BigType(const CString& command) {
    // find rather than operator[], so that asking about an unknown command adds no entry to the
    // map.
    const auto found = m_mapEntBigType.find(command);
    return found != m_mapEntBigType.end() ? found->second : CString();
}

std::list<CString> CSetEntType::SmallTypes(const CString& command) {
    const auto found = m_mapEntSmallType.find(command);
    return found != m_mapEntSmallType.end() ? found->second : std::list<CString>();
}

// Runs for each object built by command or by default, and is harmless to repeat because both
// inserts leave existing keys alone.
void CSetEntType::InitialEntType() {
    for (const EntTypeRow& row : kEntTypes) {
        InsertBigEntType(row.command, row.bigType);
        InsertSmallEntType(row.command, row.smallTypes);
    }
}

void CSetEntType::InsertBigEntType(const CString& command, const CString& bigType) {
    // Present keys stay: a kind moved to the front survives later fillings.
    m_mapEntBigType.emplace(command, bigType);
}

void CSetEntType::InsertSmallEntType(const CString& command, const CString& smallTypes) {
    // Tested before splitting: it spares the work on later fillings and keeps the order
    // MoveToFirst has made.
    if (m_mapEntSmallType.count(command) != 0) return;
    CStringArray pieces;
    CGlobl_Fun::StrToStrAry(smallTypes, ",", pieces);
    std::list<CString> kinds;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) kinds.push_back(pieces[i]);
    m_mapEntSmallType.emplace(command, std::move(kinds));
}

void CSetEntType::UpdateUiOnCurrentCmd() {
    if (m_strCurrentCmd.IsEmpty()) return;
    // A command without an entry hands an empty big type and an empty list.
    CStringArray kinds;
    // operator[] creates an empty entry for a command the table lacks, here and in the big-type
    // map below, and that entry stays.
    for (const CString& kind : m_mapEntSmallType[m_strCurrentCmd]) kinds.Add(kind);
    const CString bigType = m_mapEntBigType[m_strCurrentCmd];
    // Without a bar the command is still recorded and only the display is skipped. The array is a
    // local, so its address is good for the length of this call.
    if (pvhub::AttributeBar* bar = pvhub::GetAttributeBar()) bar->BarSetCurObj(bigType, &kinds);
}

// For "zjbz", moving "抗风柱" turns 钢柱,平台柱,抗风柱 into 抗风柱,平台柱,钢柱. A kind that is not in the list
// changes nothing, and other commands with the same kinds keep their own order.
void CSetEntType::MoveToFirst(const CString& smallType) {
    std::list<CString>& kinds = m_mapEntSmallType[m_strCurrentCmd];
    for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
        if (*kind == smallType) {
            // A swap with the first, not a rotation.
            std::swap(*kind, kinds.front());
            return;
        }
    }
}

void CSetEntType::Release() {
    // The command is not cleared, so Release can run again from the destructor; with the same
    // attribute name the second pass finds the kind already in front and the order stands.
    SetFinishedEntType(CDispGlobaFun::GetCurAttName(false, false));
    if (pvhub::AttributeBar* bar = pvhub::GetAttributeBar()) bar->SetEnableSmalls(CStringArray());
}
