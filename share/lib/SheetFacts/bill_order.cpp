#include <string>
#include <unordered_map>

#include "record_order.h"

namespace sheetfacts {
namespace {

constexpr int kUnknownType = 15;
// Room for a row's small classes between two rows' numbers of LargeClassOrder.
constexpr int kLargeClassStep = 16;

// Large classes in report order, each followed by its small classes. A name already
// held keeps its first number (支撑, 栏杆 ... name a large and a small class).
struct TypeRow {
    const char* largeClass;
    int number;
    std::initializer_list<const char*> smallClasses;
};
const TypeRow kTypeRows[] = {
    {"柱", 1, {"钢柱", "抗风柱", "平台柱"}},
    {"梁", 2, {"主梁", "次梁", "吊车梁"}},
    {"支撑", 3, {"支撑", "柱间支撑"}},
    {"杆件", 4, {"檩条", "拉条", "撑杆", "系杆", "隅撑"}},
    {"框架节点", 5, {"梁柱节点", "梁梁节点", "柱脚节点", "支撑节点", "柱柱对接"}},
    {"门刚节点", 6, {"边柱节点", "中柱节点", "屋脊节点", "梁梁对接", "檩条节点", "隅撑节点", "系杆节点"}},
    {"钢梯", 7, {"钢直梯", "钢斜梯", "螺旋梯"}},
    {"栏杆", 8, {"栏杆"}},
    {"板", 9, {"屋面板", "楼面板", "墙面板"}},
    {"门、窗", 10, {"门", "窗"}},
    {"钢天窗架", 11, {"钢天窗架"}},
    {"钢屋架", 12, {"梯形钢屋架", "三角形钢屋架"}},
    {"钢托架", 13, {"钢托架"}},
    {"其它", 14, {"其它"}},
};

// Looked up by the name's bytes: a lookup needs no order of names.
const std::unordered_map<std::string, int>& TypeTable() {
    static const std::unordered_map<std::string, int> table = [] {
        std::unordered_map<std::string, int> names;
        for (const TypeRow& row : kTypeRows) {
            names.emplace(row.largeClass, row.number);
            int number = 0;
            for (const char* small : row.smallClasses) names.emplace(small, ++number);
        }
        return names;
    }();
    return table;
}

// A large class's place: its row's number, the small classes of a row (a project may
// make 檩条, 拉条 or 系杆 large classes of their own) after the row's large class in the
// row's order, everything else after the table.
const std::unordered_map<std::string, int>& LargeClassTable() {
    static const std::unordered_map<std::string, int> table = [] {
        std::unordered_map<std::string, int> names;
        for (const TypeRow& row : kTypeRows) {
            names.emplace(row.largeClass, row.number * kLargeClassStep);
            int number = 0;
            for (const char* small : row.smallClasses) names.emplace(small, row.number * kLargeClassStep + ++number);
        }
        return names;
    }();
    return table;
}

}  // namespace

int TypeOrder(const CString& className) {
    const auto found = TypeTable().find(className.str());
    return found == TypeTable().end() ? kUnknownType : found->second;
}

int LargeClassOrder(const CString& className) {
    const auto found = LargeClassTable().find(className.str());
    return found == LargeClassTable().end() ? kUnknownType * kLargeClassStep : found->second;
}

int ItemOrder(const CString& itemName) {
    if (itemName == "重量") return 1;
    if (itemName == "外表面积") return 2;
    if (itemName == "外露面积") return 3;
    return 4;
}

int BoltKindOrder(const CString& boltKind) {
    static const char* const kinds[] = {"普通A级六角头", "普通B级六角头", "普通C级六角头", "高强度大六角头",
                                        "扭剪型高强度螺栓"};
    for (int i = 0; i < 5; ++i)
        if (boltKind == kinds[i]) return i + 1;
    return 6;
}

int Compare(const CRecord_SWL& a, const CRecord_SWL& b) { return CompareRecords(a, b, NaturalOrder{}); }
int Compare(const CRecord_GCHZ& a, const CRecord_GCHZ& b) { return CompareRecords(a, b, NaturalOrder{}); }
int Compare(const CRecord_GJCL& a, const CRecord_GJCL& b) { return CompareRecords(a, b, NaturalOrder{}); }
int Compare(const CRecord_LSLM& a, const CRecord_LSLM& b) { return CompareRecords(a, b, NaturalOrder{}); }

}  // namespace sheetfacts
