/*
 * Connects the frame's commands and the tree's double click to the wizard code. The facts say
 * which wizards are offered for the selection, the command rule decides on them, and only then is
 * a new component started. Both ways of running work on a context drawn from the open frame and do
 * nothing without one.
 */
#include "wizard_commands.h"

#include <optional>

#include "command_table.h"
#include "component_tree.h"
#include "main_frame.h"
#include "tree_nodes.h"
#include "wizard_components.h"

namespace memberbrowser {

void GatherWizardFacts(CommandFacts& facts, const CMyTreeCtrl& tree, const CComPlugMng& plugs) {
    HTREEITEM smallKind = tree.SmallKindOf(tree.GetSelectedItem());
    // Without a small kind the facts keep the values the caller gave them.
    if (smallKind == nullptr) return;
    const CString label = tree.GetItemText(smallKind);
    facts.atlasListsKind = plugs.ListsComponent(kAtlasWizard, label);
    facts.customListsKind = plugs.ListsComponent(kCustomWizard, label);
}

namespace {

// The open frame's tree and plug-ins over the project's model; none without a frame.
std::optional<WizardContext> FrameWizardContext() {
    CMainFrame* frame = CFaceUI().Frame();
    if (frame == nullptr) return std::nullopt;
    // The context refers to the frame's own tree and plug-ins, so use it at once and do not store
    // it.
    return WizardContext{frame->TreeBar().Tree(), frame->Plugins(), ProjectWizardModel(), frame};
}

}  // namespace

void RunWizardCommand(int type) {
    // Any type other than kAtlasWizard is checked against the custom rule.
    const CommandRule rule = type == kAtlasWizard ? CommandRule::AtlasWizard : CommandRule::CustomWizard;
    if (!RuleHolds(rule, GatherCommandFacts())) return;
    if (const std::optional<WizardContext> context = FrameWizardContext()) NewWizardComponent(*context, type);
}

bool EditSelectedWizardComponent() {
    const std::optional<WizardContext> context = FrameWizardContext();
    if (!context) return false;
    const CMyTreeCtrl& tree = context->tree;
    HTREEITEM item = tree.GetSelectedItem();
    // Only CCOMPONENT items qualify; for a CPICCOM item the answer is false and the double click
    // keeps its usual effect.
    if (item == nullptr || tree.Selection().size() > 1 || tree.KindOf(item) != CTreeNode::CCOMPONENT) return false;
    return EditWizardComponent(*context, tree.IdOf(item));
}

}  // namespace memberbrowser
