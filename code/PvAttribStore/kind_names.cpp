/*
 * Maps a numeric component kind to its Chinese display name by searching a fixed table; a number
 * without a row, such as 310, gives an empty string.
 */
#include "PvAttribStore/KindNames.h"

namespace Object {

CString KindName(int kind) {
    struct Row {
        int kind;
        const char* name;
    };
    static constexpr Row kNames[] = {{300, "柱"},   {301, "梁"},       {302, "次梁"}, {303, "支撑"},
                                     {304, "檩条"}, {305, "竖向支撑"}, {306, "撑杆"}, {307, "拉条"},
                                     {315, "节点"}, {316, "钢板"},     {317, "锚栓"}, {318, "螺栓群"}};
    for (const Row& row : kNames)
        if (row.kind == kind) return row.name;
    return CString();
}

}  // namespace Object
