#pragma once
// When a command of the window is enabled. The rules look only at facts gathered from
// the window (the tree's selection, the control that last had the focus, the copy and
// cut lists, the plug-ins), so each rule is one small function of those facts.

#include <vector>

namespace memberbrowser {

// The control that last received the focus.
enum class FocusControl { None, Tree, SteelGrid, BoltGrid, Other };

// The kind of an item whose image cannot be read.
inline constexpr int kUnreadableKind = -1;

struct CommandFacts {
    bool treeExists = false;
    // The kind of each item of the tree's multiple selection.
    std::vector<int> selectedKinds;
    // The kind of the tree's caret item.
    int caretKind = kUnreadableKind;
    FocusControl focus = FocusControl::None;
    // The kinds of the items on the copy list and on the cut list (at most one is filled).
    std::vector<int> copyKinds;
    std::vector<int> cutKinds;
    // How many rows the active grid's selected cells span.
    int gridSelectedRows = 0;
    // Whether the atlas and the custom wizard plug-ins list the selected item's small kind.
    bool atlasListsKind = false;
    bool customListsKind = false;
};

enum class CommandRule {
    Always,
    NewComponent,
    NewFolder,
    AddMaterial,
    Rename,
    Copy,
    Cut,
    Paste,
    CopyHere,
    Delete,
    Move,
    ReverseLookup,
    NodeBill,
    AtlasWizard,
    CustomWizard,
};

bool RuleHolds(CommandRule rule, const CommandFacts& facts);

}  // namespace memberbrowser
