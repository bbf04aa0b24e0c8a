/*
 * Shows the drawing's layers as a tree of ticks and switches them on clicks. Layer state flows to
 * the tree through RefreshChecks, which turns item texts into layer names and reads each one; it
 * flows back through OnClickTree, which lets the base class change the ticks and then has
 * HandleClick choose the layers by the item's depth. Item texts serve as keys throughout, so a
 * changed caption also changes which layer or rule applies. The member branch must stay the root's
 * first child and the CAD branch its second.
 */
#include "body_disp_tree.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "PvBaseTools/CommandLine.h"
#include "PvToolbox/LayerView.h"
#include "StockParts/ComponentFacade.h"
#include "aced/system_variables.h"
#include "acrx/acut.h"
#include "layer_state.h"
#include "mfc/window_system.h"

namespace {

using viewswitch::Switch;

constexpr const char* kAll = "全部";
constexpr const char* kMembers = "构件显示控制";
constexpr const char* kCadLayers = "CAD图层";
constexpr const char* kSizeDisplay = "构件尺寸显示控制";
constexpr const char* kRoof = "屋面";
constexpr const char* kAxisSymbol = "轴符";

bool IsOneOf(const CString& text, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return text == name; });
}

// The folders whose named children are layers of their own, with those children.
bool IsLeafKindOf(const CString& folder, const CString& kind) {
    struct Row {
        const char* folder;
        std::initializer_list<const char*> kinds;
    };
    // Under "梁", "主梁" is a layer of its own, while a child not listed here only groups the layers
    // of its children.
    static const Row kRows[] = {
        {"杆件", {"檩条", "拉条", "撑杆"}},
        {"梁", {"主梁", "次梁"}},
        {"柱", {"钢柱", "平台柱", "抗风柱"}},
        {"支撑", {"支撑"}},
        {"框架节点", {"梁柱节点", "梁梁节点", "柱脚节点", "支撑节点", "柱柱对接"}},
        {"门刚节点", {"边柱节点", "中柱节点", "屋脊节点", "梁梁对接"}},
    };
    for (const Row& row : kRows) {
        if (folder == row.folder) return IsOneOf(kind, row.kinds);
    }
    return false;
}

// Holds the same six names as the table in IsLeafKindOf. FolderRule asks this first, so a folder
// added to the table alone would never have its kinds looked up.
bool IsNamedFolder(const CString& folder) {
    return IsOneOf(folder, {"杆件", "梁", "柱", "支撑", "框架节点", "门刚节点"});
}

// Wall, beam and footing kinds whose ticks come from their own children.
bool IsDeepKind(const CString& kind) {
    return IsOneOf(kind, {"砼条基", "砖石条基", "基础梁", "独立梁", "次梁", "框架梁", "电梯井墙", "砼外墙", "砼内墙",
                          "砖外墙", "砖内墙", "间壁墙", "0墙"});
}

// Layers the system switches through its own items; never listed under "CAD图层".
bool IsReservedLayer(const CString& name) {
    // The first 18 names are the kinds of IsLeafKindOf with "PV_" in front. A kind added there
    // needs its layer here as well, or that layer also shows up under "CAD图层".
    return IsOneOf(name, {"PV_主梁",     "PV_次梁",     "PV_钢柱",     "PV_平台柱",   "PV_抗风柱",   "PV_檩条",
                          "PV_拉条",     "PV_撑杆",     "PV_支撑",     "PV_梁柱节点", "PV_梁梁节点", "PV_柱脚节点",
                          "PV_支撑节点", "PV_柱柱对接", "PV_边柱节点", "PV_中柱节点", "PV_屋脊节点", "PV_梁梁对接",
                          "PV_轴线",     "PV_轴线标注", "PV_浮动轴符", "PV_计算",     "SYS_LAYER_A", "SYS_LAYER_B",
                          "SYS_LAYER_C", "SYS_LAYER_D", "SYS_LAYER_E", "SYS_LAYER_F", "SYS_LAYER_G"});
}

// The layers an item names: its text under "CAD图层", else "PV_" + its text; the axis
// symbol names the axis dimension layer and, only when that exists, the floating one.
std::vector<CString> LayersOf(const CString& text, bool cadLayer) {
    // A layer "0" is looked up as "0", whereas a member item "主梁" stands for the layer "PV_主梁".
    if (cadLayer) return {text};
    if (text == kAxisSymbol) {
        // The missing layer's name is still returned: reading it gives off and switching it does
        // nothing.
        if (!viewswitch::LayerExists("PV_轴线标注")) return {"PV_轴线标注"};
        return {"PV_轴线标注", "PV_浮动轴符"};
    }
    return {"PV_" + text};
}

void ZoomRefresh(bool second) {
    COpenAllLayer allOn;
    // The space at the end enters the command as a key press would. "zoom e" shows the whole
    // drawing and "zoom p" goes back to the view before it.
    PostCommandLine("zoom e ");
    if (second) PostCommandLine("zoom p ");
}

}  // namespace

BEGIN_MESSAGE_MAP(CBodyDispTree, CPvCheckTreeCtrl)
ON_WM_CREATE()
ON_NOTIFY_REFLECT(NM_CLICK, OnClickTree)
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

int CBodyDispTree::OnCreate(LPCREATESTRUCT create) {
    if (CPvCheckTreeCtrl::OnCreate(create) == -1) return -1;
    CStringArray rows;
    StockParts::ComponentFacade::getComponentDir(rows, nullptr);
    // The lines below write to rows[1] and rows[3], so a list of fewer than four strings has to be
    // replaced first.
    if (rows.GetSize() < 4) {
        // Without a catalogue the member branch holds the axis grid alone.
        rows.RemoveAll();
        for (const char* text : {"", "900", "1", kMembers}) rows.Add(text);
    }
    // A row is four strings, with the parent's number second, its own third and its text fourth.
    // The root's own number is "900", so this hangs the catalogue's first row under "全部"; the
    // fixed text then lets the path lookups find it.
    rows[1] = "900";
    rows[3] = kMembers;
    CStringArray all;
    for (const char* text : {"", "0", "900", kAll}) all.Add(text);
    all.Append(rows);
    for (const char* text : {"", "900", "400", kCadLayers}) all.Add(text);
    ImpByIds(all, FALSE);
    const HTREEITEM members = GetItemByDir(CString(kAll) + "\\" + kMembers);
    // The grid has to be the first child, because RefreshChecks starts at it and walks only to
    // later siblings.
    const HTREEITEM grid = InsertItem("轴网", 0, 1, members, TVI_FIRST);
    InsertItem("轴线", 0, 1, grid, TVI_LAST);
    InsertItem(kAxisSymbol, 0, 1, grid, TVI_LAST);
    Expand(GetRootItem(), TVE_EXPAND);
    Expand(members, TVE_EXPAND);
    if (const HTREEITEM beams = GetItemByDir(CString(kAll) + "\\" + kMembers + "\\梁")) Expand(beams, TVE_EXPAND);
    return 0;
}

void CBodyDispTree::RebuildLayerBranch() {
    if (const HTREEITEM old = GetItemByDir(CString(kAll) + "\\" + kCadLayers)) DeleteItem(old);
    // Added last, it stays behind the member branch, where a click on the root expects it.
    InsertItem(kCadLayers, 0, 1, GetRootItem(), TVI_LAST);
}

void CBodyDispTree::FillCadLayerBranch() {
    const HTREEITEM branch = GetItemByDir(CString(kAll) + "\\" + kCadLayers);
    if (branch == nullptr) return;
    viewswitch::ForEachLayer([&](const CString& name) {
        if (!IsReservedLayer(name)) InsertItem(name, 0, 1, branch, TVI_LAST);
    });
}

// For the root the parent is null and its text empty, so the answer is false.
bool CBodyDispTree::IsCadLayerItem(HTREEITEM item) const { return Text(GetParentItem(item)) == kCadLayers; }

void CBodyDispTree::TickFromLayer(HTREEITEM item) {
    // Stays false when the layer is missing, so such an item is left without a tick.
    bool shown = false;
    // The last layer read wins (the axis symbol reads two).
    for (const CString& layer : LayersOf(Text(item), IsCadLayerItem(item))) shown = viewswitch::LayerShown(layer);
    SetTick(item, shown);
    UpdateParents(item);
}

void CBodyDispTree::RefreshChecks() {
    const HTREEITEM grid = GetItemByDir(CString(kAll) + "\\" + kMembers + "\\轴网");
    // Without the grid item this loop does not run, and the CAD branch below is still ticked.
    for (HTREEITEM folder = grid; folder != nullptr; folder = GetNextSiblingItem(folder)) {
        // The roof folder is itself a layer, "PV_屋面", so its own tick is read and its children are
        // not visited.
        if (Text(folder) == kRoof) {
            TickFromLayer(folder);
            continue;
        }
        for (HTREEITEM child = GetChildItem(folder); child != nullptr; child = GetNextSiblingItem(child)) {
            // "次梁" names a leaf kind under "梁" too: only an item with children reads them.
            if (IsDeepKind(Text(child)) && ItemHasChildren(child)) {
                for (HTREEITEM leaf = GetChildItem(child); leaf != nullptr; leaf = GetNextSiblingItem(leaf)) {
                    TickFromLayer(leaf);
                }
            } else {
                TickFromLayer(child);
            }
        }
    }
    const HTREEITEM branch = GetItemByDir(CString(kAll) + "\\" + kCadLayers);
    for (HTREEITEM item = branch ? GetChildItem(branch) : nullptr; item; item = GetNextSiblingItem(item)) {
        TickFromLayer(item);
    }
}

void CBodyDispTree::SwitchOwnLayer(HTREEITEM item) {
    // Follows the item's own tick, so the tick must already have its new value. A mixed tick
    // counts as off.
    const bool on = GetTick(item) == kOn;
    for (const CString& layer : LayersOf(Text(item), IsCadLayerItem(item)))
        viewswitch::SwitchLayer(layer, on, Switch::kAlways);
}

// Takes the wanted state from the caller instead of the item's tick, and writes only layers whose
// state differs.
void CBodyDispTree::SwitchItemLayer(HTREEITEM item, bool off) {
    for (const CString& layer : LayersOf(Text(item), IsCadLayerItem(item))) {
        viewswitch::SwitchLayer(layer, !off, Switch::kWhenDifferent);
    }
}

void CBodyDispTree::SwitchChildLayers(HTREEITEM item, bool off) {
    // Goes down one level only; layers of grandchildren are left to the caller.
    for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child)) {
        SwitchItemLayer(child, off);
    }
}

void CBodyDispTree::SwitchCadLayers(bool off) {
    const HTREEITEM branch = GetItemByDir(CString(kAll) + "\\" + kCadLayers);
    if (branch != nullptr) SwitchChildLayers(branch, off);
}

void CBodyDispTree::FolderRule(HTREEITEM folder, bool off) {
    const CString name = Text(folder);
    if (IsNamedFolder(name)) {
        for (HTREEITEM child = GetChildItem(folder); child != nullptr; child = GetNextSiblingItem(child)) {
            // With "梁" clicked off, its child "主梁" has the layer "PV_主梁" switched, while an
            // unlisted child has the layers of its own children switched.
            if (IsLeafKindOf(name, Text(child))) {
                SwitchItemLayer(child, off);
            } else {
                SwitchChildLayers(child, off);
            }
        }
    } else if (name == kRoof) {
        // Passes no state on: the roof's layer follows the roof's own tick.
        SwitchOwnLayer(folder);
    } else {
        SwitchChildLayers(folder, off);
    }
}

int CBodyDispTree::Depth(HTREEITEM item) const {
    // The root counts as 1, so "全部\构件显示控制\梁\主梁" has depth 4.
    int depth = 1;
    for (HTREEITEM parent = GetParentItem(item); parent != nullptr; parent = GetParentItem(parent)) ++depth;
    return depth;
}

// Runs after the ticks have changed: mixed is the item's state before the click, and off tells
// that it is not fully ticked after it.
void CBodyDispTree::HandleClick(HTREEITEM item, bool mixed, bool off) {
    const CString text = Text(item);
    const HTREEITEM parent = GetParentItem(item);
    const CString parentText = Text(parent);
    switch (Depth(item)) {
        case 5: SwitchOwnLayer(item); break;
        case 4: {
            // At depth 4 the grandparent is at depth 2, which is the branch that decides the rule.
            const CString grandparent = Text(GetParentItem(parent));
            if (grandparent == kMembers) {
                if (mixed) break;
                if (ItemHasChildren(item)) {
                    SwitchChildLayers(item, off);
                } else {
                    SwitchOwnLayer(item);
                }
            } else if (grandparent == kSizeDisplay) {
                ZoomRefresh(true);
            }
            break;
        }
        case 3:
            if (parentText == kMembers) {
                if (!mixed) FolderRule(item, off);
            } else if (parentText == kCadLayers) {
                SwitchOwnLayer(item);
            } else if (parentText == kSizeDisplay) {
                // A folder that was mixed gets only the zoom to the whole drawing, without the
                // step back.
                ZoomRefresh(!mixed);
            }
            break;
        case 2:
            if (mixed) break;
            if (text == kMembers) {
                for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child)) {
                    FolderRule(child, off);
                }
            } else if (text == kCadLayers) {
                SwitchCadLayers(off);
            } else if (text == kSizeDisplay) {
                ZoomRefresh(true);
            }
            break;
        case 1: {
            if (mixed) break;
            const HTREEITEM first = GetChildItem(item);
            // Branches are recognised by position and text together. In an empty tree both texts
            // are empty and nothing is switched.
            if (Text(first) == kMembers) {
                for (HTREEITEM child = GetChildItem(first); child != nullptr; child = GetNextSiblingItem(child)) {
                    SwitchChildLayers(child, off);
                }
            }
            const HTREEITEM second = first != nullptr ? GetNextSiblingItem(first) : nullptr;
            if (Text(second) == kCadLayers) SwitchCadLayers(off);
            break;
        }
        default: break;
    }
}

void CBodyDispTree::OnClickTree(NMHDR* header, LRESULT* result) {
    CWaitCursor wait;
    *result = 0;
    UINT flags = 0;
    const HTREEITEM item = ItemUnderMouse(&flags);
    if (item == nullptr) return;
    resbuf names;
    if (acedGetVar("CMDNAMES", &names) == RTNORM && names.restype == RTSTR) {
        const CString running(names.resval.rstring);
        // The string returned by acedGetVar belongs to the caller; it is copied into running
        // before it is freed.
        acutDelString(names.resval.rstring);
        if (running == "DIMALIGNED") return;
    }
    // A folder that was mixed when clicked switches no layer.
    const bool mixed = GetTick(item) == kMixed;
    // The base class changes the tick here, which is why mixed is read before this call and the
    // off state after it.
    CPvCheckTreeCtrl::OnClick(header, result);
    Invalidate(TRUE);
    UpdateWindow();
    // A click on the expand button or the indent is left to the base class and switches no layer.
    if ((flags & TVHT_ONITEM) == 0) return;
    HandleClick(item, mixed, GetTick(item) != kOn);
    *result = 0;
}

void CBodyDispTree::OnLButtonDblClk(UINT flags, CPoint point) {
    // The root neither collapses nor expands.
    if (HitTest(point) == GetRootItem()) return;
    CPvCheckTreeCtrl::OnLButtonDblClk(flags, point);
}
