#pragma once
// The calculation run over every floor of the generated building, with every kind the
// model draws ticked, as the calculation command runs it: it writes the project's
// "result.gr". Its progress texts go to a silent sink while it runs.

namespace pv::bench {

// The kinds of the generated building's members and nodes, as the calculation dialog
// names them.
inline constexpr const char* kModelKinds[] = {"钢结构\\柱\\钢柱",           "钢结构\\梁\\主梁",
                                              "钢结构\\梁\\次梁",           "钢结构\\支撑\\柱间支撑",
                                              "钢结构\\框架节点\\梁柱节点", "钢结构\\框架节点\\柱脚节点"};

// The coating item ("外表面积" and its kind) on or off for every kind above: off, a run
// takes the per-metre path (catalogue rows and plates); on, it builds the members' skins,
// which costs far more per object. False when the rules cannot be read or stored.
bool SetCoating(bool on);

void CalculateAllFloors();

}  // namespace pv::bench
