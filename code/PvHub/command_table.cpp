#include "command_table.h"

#include "PvBaseTools/CommandRegistration.h"
#include "commands/component_manager_link.h"
#include "commands/node_commands.h"
#include "commands/placement_commands.h"
#include "unbuilt_command.h"

namespace pvhub {

namespace {

// A command whose handler is not written yet runs NotBuiltYet, which says so; a
// finished handler takes its row's place.
constexpr CommandRow kCommands[] = {
    {"lxbl", "连续布梁", BeamChain},
    {"xbli", "线变梁", BeamsOnCurves},
    {"zdbl", "轴段变梁", BeamsOnAxisSegments},
    {"zxbl", "轴线变梁", BeamsOnAxisLines},
    {"znbl", "智能布梁", SecondaryBeams},
    {"zjbz", "轴交布柱", ColumnsAtCrossings},
    {"djbz", "点击布柱", ColumnsAtPoints},
    {"zdzc", "轴段布支撑", AxisSegmentBraces},
    {"djzc", "对角布支撑", DiagonalBraces},
    {"xbgj", "线变构件", MembersFromLines},
    {"gjxg", "构件修改", NotBuiltYet},
    {"lbwl", "梁布屋檩", RoofPurlins},
    {"zbql", "柱布墙檩", NotBuiltYet},
    {"wlxx", "屋檩选项", PurlinOptions},
    {"msgj", "门式刚架", NotBuiltYet},
    {"jmk", "截面库", NotBuiltYet},
    {"edituser", "用户断面", NotBuiltYet},
    {"editsectype", "修改截面类型", NotBuiltYet},
    {"lzjd", "梁柱节点", BeamColumnNodes},
    {"lljd", "梁梁节点", BeamBeamNodes},
    {"zjjd", "柱脚节点", ColumnBaseNodes},
    {"zcjd", "支撑节点", BraceNodes},
    {"zzdj", "柱柱对接", ColumnSpliceNodes},
    {"bzjd", "边柱节点", EdgeColumnNodes},
    {"zzjd", "中柱节点", MiddleColumnNodes},
    {"wjjd", "屋脊节点", RidgeNodes},
    {"lldj", "梁梁对接", BeamSpliceNodes},
    {"sxjd", "刷新节点", RefreshNodes},
    {"showge", "节点测试", ShowNodeGeometry},
    {"lmbj", "立面编辑", NotBuiltYet},
    {"xxcm", "选线创面", NotBuiltYet},
    {"sdcm", "三点创面", NotBuiltYet},
    {"stsd", "视图深度", NotBuiltYet},
    {"sxlc", "刷新楼层", NotBuiltYet},
    {"lcxl", "楼层下拉", NotBuiltYet},
    {"bfxs", "部分显示", NotBuiltYet},
    {"showall", "显示所有实体", NotBuiltYet},
    {"xxsz", "选项设置", NotBuiltYet},
    {"xssx", "显示刷新", NotBuiltYet},
    {"PMXS", "平面显示", NotBuiltYet},
    {"BCSW", "三维显示", NotBuiltYet},
    {"listview", "listview", NotBuiltYet},
    {"listucs", "listucs", NotBuiltYet},
    {"cvp", "cvp", NotBuiltYet},
    {"avp", "avp", NotBuiltYet},
    {"predwg", "predwg", NotBuiltYet},
    {"showpart", "showpart", NotBuiltYet},
    {"qgsd", "qgsd", NotBuiltYet},
    {"showid", "MyShowId", NotBuiltYet},
    // One handler answers both names: it asks what to do with the object found.
    {"findobj", "MyFindObject", NotBuiltYet},
    {"deleteobj", "MyDeleteObject", NotBuiltYet},
    {"shikou", "shikou", NotBuiltYet},
    {"cut", "cut", NotBuiltYet},
    {"uncut", "uncut", NotBuiltYet},
    {"exp", "exp", NotBuiltYet},
    {"testleak", "testleak", NotBuiltYet},
    {"sxgc", "sxgc", NotBuiltYet},
    {"speedout", "speedout", NotBuiltYet},
    {"acispre", "acispre", NotBuiltYet},
    {"qhms", "qhms", NotBuiltYet},
    {"transp", "transp", NotBuiltYet},
    {"showface", "showface", NotBuiltYet},
    {"showregion", "showregion", NotBuiltYet},
    {"showline", "showline", NotBuiltYet},
    {"showshell", "showshell", NotBuiltYet},
    {"transpl", "transpl", NotBuiltYet},
    {"gjfa", "gjfa", ShowComponentManager},
    {"gjsd", "gjsd", NotBuiltYet},
    {"gjjs", "gjjs", NotBuiltYet},
    {"gjtm", "gjtm", NotBuiltYet},
    {"gjsx", "gjsx", NotBuiltYet},
    {"xkxs", "xkxs", NotBuiltYet},
    {"stxs", "stxs", NotBuiltYet},
    {"savesat", "savesat", NotBuiltYet},
};

}  // namespace

std::span<const CommandRow> CommandTable() { return kCommands; }

void RegisterCommands() {
    for (const CommandRow& row : kCommands) AddModuleCommand(kCommandGroup, row.localName, row.handler);
}

void RemoveCommands() { acedRegCmds->removeGroup(kCommandGroup); }

}  // namespace pvhub
