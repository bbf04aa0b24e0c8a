#include "wizard_commands.h"

#include "command_table.h"
#include "component_tree.h"
#include "main_frame.h"
#include "tree_nodes.h"
#include "wizard_components.h"

namespace memberbrowser {

void GatherWizardFacts(CommandFacts& facts, const CMyTreeCtrl& tree, const CComPlugMng& plugs) {
    HTREEITEM smallKind = tree.SmallKindOf(tree.GetSelectedItem());
    if (smallKind == nullptr) return;
    const CString label = tree.GetItemText(smallKind);
    facts.atlasListsKind = plugs.ListsComponent(kAtlasWizard, label);
    facts.customListsKind = plugs.ListsComponent(kCustomWizard, label);
}

void RunWizardCommand(int type) {
    const CommandRule rule = type == kAtlasWizard ? CommandRule::AtlasWizard : CommandRule::CustomWizard;
    if (!RuleHolds(rule, GatherCommandFacts())) return;
    const CFaceUI ui;
    CMainFrame* frame = ui.Frame();
    if (frame == nullptr) return;
    NewWizardComponent({frame->TreeBar().Tree(), frame->Plugins(), ProjectWizardModel(), frame}, type);
}

bool EditSelectedWizardComponent() {
    const CFaceUI ui;
    CMainFrame* frame = ui.Frame();
    if (frame == nullptr) return false;
    CMyTreeCtrl& tree = frame->TreeBar().Tree();
    HTREEITEM item = tree.GetSelectedItem();
    if (item == nullptr || tree.Selection().size() > 1 || tree.KindOf(item) != CTreeNode::CCOMPONENT) return false;
    return EditWizardComponent({tree, frame->Plugins(), ProjectWizardModel(), frame}, tree.IdOf(item));
}

}  // namespace memberbrowser
