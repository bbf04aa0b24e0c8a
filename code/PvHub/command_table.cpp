/*
 * Ties the command names a user types to the functions that carry them out. The table is the
 * single place where a command is listed: registration walks it from top to bottom and hands each
 * name and handler to the host under one group name, and removal works on that group as a whole,
 * without consulting the table.
 */
#include "command_table.h"

#include "PvBaseTools/CommandRegistration.h"
#include "commands/node_commands.h"
#include "commands/component_manager_link.h"
#include "commands/panel_commands.h"
#include "display/display_commands.h"
#include "commands/placement_commands.h"

namespace pvhub {

namespace {

// A new command needs a row here and a handler declared in one of the included headers, taking no
// arguments and returning nothing. The first column is what counts: typing showid runs
// ShowObjectId, while its title MyShowId is never registered. Names must differ from one another,
// since the host finds the handler by name.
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
    {"gjxg", "构件修改", ModifyMember},
    {"lbwl", "梁布屋檩", RoofPurlins},
    {"zbql", "柱布墙檩", WallGirts},
    {"wlxx", "屋檩选项", PurlinOptions},
    {"msgj", "门式刚架", PortalFrames},
    {"jmk", "截面库", OpenSectionLibrary},
    {"edituser", "用户断面", EditUserSections},
    {"editsectype", "修改截面类型", EditSectionTypes},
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
    {"lmbj", "立面编辑", ElevationEdit},
    {"xxcm", "选线创面", PlaneThroughLine},
    {"sdcm", "三点创面", PlaneThroughPoints},
    {"stsd", "视图深度", ViewDepth},
    {"sxlc", "刷新楼层", RefreshFloors},
    {"lcxl", "楼层下拉", FloorTicks},
    {"bfxs", "部分显示", PartDisplay},
    {"showall", "显示所有实体", ShowAll},
    {"xxsz", "选项设置", DisplayOptions},
    {"xssx", "显示刷新", RedrawSteel},
    {"PMXS", "平面显示", PlanDisplay},
    {"BCSW", "三维显示", IsometricDisplay},
    {"listview", "listview", ListViews},
    {"listucs", "listucs", ListUcs},
    {"cvp", "cvp", CornerViewport},
    {"avp", "avp", SplitViewports},
    {"predwg", "predwg", PreviewDrawing},
    {"showpart", "showpart", ShowPart},
    {"qgsd", "qgsd", ClipSetting},
    {"showid", "MyShowId", ShowObjectId},
    // One handler answers both names: it asks what to do with the object found.
    {"findobj", "MyFindObject", FindObject},
    {"deleteobj", "MyDeleteObject", FindObject},
    {"shikou", "shikou", FixedViewport},
    {"cut", "cut", ClipBack},
    {"uncut", "uncut", Unclip},
    {"exp", "exp", EvaluateExpression},
    {"testleak", "testleak", CreateAndDestroy},
    {"sxgc", "sxgc", RefreshIndexPaths},
    {"speedout", "speedout", WriteTimingReport},
    {"acispre", "acispre", ChooseAcisPrecision},
    {"qhms", "qhms", ChooseSolidMode},
    {"transp", "transp", MapSectionPoint},
    {"showface", "showface", ShowSideSolid},
    {"showregion", "showregion", ShowSideRegion},
    {"showline", "showline", ShowEdgeLine},
    {"showshell", "showshell", ShowShell},
    {"transpl", "transpl", TransparentPlane},
    {"gjfa", "gjfa", ShowComponentManager},
    {"gjsd", "gjsd", LockMembers},
    {"gjjs", "gjjs", UnlockMembers},
    {"gjtm", "gjtm", MakeTransparent},
    {"gjsx", "gjsx", MakeOpaque},
    {"xkxs", "xkxs", ShowAsFrame},
    {"stxs", "stxs", ShowAsBody},
    {"savesat", "savesat", SaveSolids},
};

}  // namespace

// Passes on the name and handler of each row and leaves the title out. The host keeps the handler
// addresses, so the module has to stay loaded for as long as the commands are registered.
void RegisterCommands() {
    for (const CommandRow& row : kCommands) AddModuleCommand(kCommandGroup, row.localName, row.handler);
}

// Drops the whole group in one call, including anything registered under the same group name from
// elsewhere. Call it before the module unloads, or the host would keep addresses of code that is
// gone.
void RemoveCommands() { acedRegCmds->removeGroup(kCommandGroup); }

}  // namespace pvhub
