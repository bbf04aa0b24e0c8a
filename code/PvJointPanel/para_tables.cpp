/*
 * Answers the parameter grid's questions about its tabs from two constant tables, one of part tabs
 * and one of project defaults. Lookups compare the whole text and fall back to an empty kind, a
 * name and value pair of columns, or null. Once a rule has been found, its text is read from the
 * project's floor data, by bolt setting or by material kind.
 */
#include "para_tables.h"

#include <cstring>

#include "PvProjectStore/FloorData.h"

namespace pv::jointpanel {

namespace {

struct PartTab {
    const char* tab;
    const char* kind;
    std::vector<const char*> columns;
};

const std::vector<PartTab>& PartTabs() {
    static const std::vector<PartTab> tabs = {
        {"板", "plate", {"名称", "材质", "数量", "长度", "宽度", "厚度"}},
        {"螺栓", "boltgroup", {"名称", "类型", "数量", "直径", "等级", "长度"}},
        {"锚栓", "bolt", {"名称", "材质", "数量", "直径", "长度", "垫板长", "垫板宽", "垫板厚", "垫板材质"}},
        {"型钢", "linkbar", {"名称", "材质", "型钢形式", "型钢规格", "长度"}},
    };
    return tabs;
}

const PartTab* FindPartTab(const CString& tab) {
    for (const PartTab& part : PartTabs())
        if (tab == part.tab) return &part;
    return nullptr;
}

constexpr ProjectDefaultRule kRules[] = {
    {"Material", "材质", "6", false},
    {"DMaterial", "垫板材质", "6", false},
    {"BoltType", "类型", "6", true},
    {"BoltGrade", "等级", "9", true},
};

// "钢结构\框架节点\梁柱节点\JD-1" gives "梁柱节点": the kind the project sets materials by.
CString KindOfAttName(const CString& attName) {
    const int last = attName.ReverseFind('\\');
    if (last < 0) return CString();
    const CString folder = attName.Left(last);
    // With a single backslash the inner search gives -1, so Mid starts at 0 and keeps the whole
    // folder: "A\B" gives "A".
    return folder.Mid(folder.ReverseFind('\\') + 1);
}

}  // namespace

// The empty result is also how PvParaView::IsPartTab tells the other tabs apart.
CString PartKindOfTab(const CString& tab) {
    const PartTab* part = FindPartTab(tab);
    return part ? CString(part->kind) : CString();
}

std::vector<const char*> ColumnsOfTab(const CString& tab) {
    const PartTab* part = FindPartTab(tab);
    // The fallback has two columns, so the list is never empty and the grid can divide its width
    // by the count.
    return part ? part->columns : std::vector<const char*>{"名称", "值"};
}

const ProjectDefaultRule* FindProjectDefaultRule(const CString& name) {
    for (const ProjectDefaultRule& rule : kRules)
        if (name == rule.name) return &rule;
    return nullptr;
}

CString ProjectDefaultText(const ProjectDefaultRule& rule, const CString& tab, const CString& attName) {
    CString text;
    // Type and grade come from one query, which is why both are fetched before one is chosen.
    if (std::strcmp(rule.name, "BoltType") == 0 || std::strcmp(rule.name, "BoltGrade") == 0) {
        CString boltType;
        CString boltGrade;
        CIFloorData::GetGJDJInfo(boltType, boltGrade);
        return std::strcmp(rule.name, "BoltType") == 0 ? boltType : boltGrade;
    }
    // The anchor bolts' own material is set for the kind "锚栓"; their washer plates
    // take the node kind's.
    const bool anchorMaterial = std::strcmp(rule.name, "Material") == 0 && tab == kAnchorBoltTab;
    CIFloorData::GetGJCZInfo(anchorMaterial ? CString(kAnchorBoltTab) : KindOfAttName(attName), text);
    return text;
}

}  // namespace pv::jointpanel
