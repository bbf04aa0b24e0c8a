/*
 * Answers whether a command is enabled from a CommandFacts value alone, so the same facts always
 * give the same answer. RuleHolds picks the rule; most rules apply a capability test on node kinds
 * to the caret's kind or to a whole list of kinds, and many first look at which control last had
 * the focus. The small helpers hold the rules whose answer differs between the tree and the grids
 * or that join several facts.
 */
#include "command_rules.h"

#include <algorithm>

#include "tree_nodes.h"

namespace memberbrowser {

namespace {

using Capability = bool (*)(int kind);

// An empty list passes, so a caller that needs at least one item must test for that itself, as
// Paste does. One unreadable kind fails the whole list.
bool AllHave(const std::vector<int>& kinds, Capability capability) {
    return std::all_of(kinds.begin(), kinds.end(),
                       [&](int kind) { return kind != kUnreadableKind && capability(kind); });
}

// Counts the selection but tests the caret's kind, so it relies on the caret standing on the one
// selected item.
bool SingleWith(const CommandFacts& facts, Capability capability) {
    return facts.selectedKinds.size() == 1 && capability(facts.caretKind);
}

bool IsGrid(FocusControl focus) { return focus == FocusControl::SteelGrid || focus == FocusControl::BoltGrid; }

bool Paste(const CommandFacts& facts) {
    if (facts.focus != FocusControl::Tree) return false;
    // A filled cut list decides alone; the copy list is looked at only when nothing is cut.
    if (!facts.cutKinds.empty()) return AllHave(facts.cutKinds, CanCut);
    return !facts.copyKinds.empty() && AllHave(facts.copyKinds, CanCopy);
}

bool CopyHere(const CommandFacts& facts) {
    if (facts.focus == FocusControl::Tree) return AllHave(facts.selectedKinds, CanCopyInPlace);
    return IsGrid(facts.focus);
}

bool Delete(const CommandFacts& facts) {
    if (facts.focus == FocusControl::Tree) return AllHave(facts.selectedKinds, CanDelete);
    return facts.focus != FocusControl::None;
}

bool Move(const CommandFacts& facts) {
    // In the tree, two or more selected items fail; none or one leaves the answer to the caret's
    // kind.
    if (facts.focus == FocusControl::Tree) return facts.selectedKinds.size() < 2 && CanMoveUpDown(facts.caretKind);
    return IsGrid(facts.focus) && facts.gridSelectedRows == 1;
}

bool NodeBill(const CommandFacts& facts) {
    return facts.treeExists && facts.caretKind != kUnreadableKind && facts.caretKind != CTreeNode::CACCPICCOM &&
           facts.caretKind != CTreeNode::CBUILD;
}

}  // namespace

bool RuleHolds(CommandRule rule, const CommandFacts& facts) {
    switch (rule) {
        case CommandRule::Always: return true;
        case CommandRule::NewComponent: return SingleWith(facts, CanNewComponent);
        case CommandRule::NewFolder: return SingleWith(facts, CanNewFolder);
        case CommandRule::AddMaterial: return SingleWith(facts, CanAddMaterial);
        case CommandRule::Rename: return CanRename(facts.caretKind);
        case CommandRule::Copy: return facts.focus == FocusControl::Tree && AllHave(facts.selectedKinds, CanCopy);
        case CommandRule::Cut: return facts.focus == FocusControl::Tree && AllHave(facts.selectedKinds, CanCut);
        case CommandRule::Paste: return Paste(facts);
        case CommandRule::CopyHere: return CopyHere(facts);
        case CommandRule::Delete: return Delete(facts);
        case CommandRule::Move: return Move(facts);
        case CommandRule::ReverseLookup: return facts.caretKind == CTreeNode::CPICCOM;
        case CommandRule::NodeBill: return NodeBill(facts);
        case CommandRule::AtlasWizard: return facts.treeExists && CanNewFolder(facts.caretKind) && facts.atlasListsKind;
        case CommandRule::CustomWizard:
            return facts.treeExists && CanNewFolder(facts.caretKind) && facts.customListsKind;
    }
    // Reached only by a value outside the enum, which counts as disabled.
    return false;
}

}  // namespace memberbrowser
