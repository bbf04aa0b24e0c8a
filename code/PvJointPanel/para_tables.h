#pragma once
// The fixed tables of the node parameter grid: the tabs' columns, the part kinds the
// part tabs stand for, the member kind names of the type tab and the project
// defaults that stand in for the other-choice entry of a drop-down.

#include <vector>

#include "mfc/cstring.h"

namespace pv::jointpanel {

inline constexpr const char* kTypeTab = "类型";
inline constexpr const char* kAnchorBoltTab = "锚栓";
inline constexpr const char* kBoltTab = "螺栓";
inline constexpr const char* kPositionTab = "位置";

// The variable-item type a part tab shows ("plate", "boltgroup", "bolt",
// "linkbar"); empty for any other tab.
CString PartKindOfTab(const CString& tab);
std::vector<const char*> ColumnsOfTab(const CString& tab);

// A variable whose drop-down's last entry means "the project's setting".
struct ProjectDefaultRule {
    const char* name;
    const char* shownName;
    const char* otherChoice;
    bool boltTabOnly;  // shown as the project's setting only on the bolt tab
};
// The rule of a variable name, or null.
const ProjectDefaultRule* FindProjectDefaultRule(const CString& name);
// The project's setting the rule stands for, on that tab of that attribute item.
CString ProjectDefaultText(const ProjectDefaultRule& rule, const CString& tab, const CString& attName);

}  // namespace pv::jointpanel
