#pragma once
// The frame's two wizard commands: whether the plug-ins offer a wizard for the small
// kind of the tree's selection, and running one.

#include "command_rules.h"

namespace memberbrowser {

class CMyTreeCtrl;
class CComPlugMng;

// Fills the facts' atlasListsKind and customListsKind from the plug-ins' lists.
void GatherWizardFacts(CommandFacts& facts, const CMyTreeCtrl& tree, const CComPlugMng& plugs);

// A new component by the wizard of the type (kAtlasWizard or kCustomWizard) under the
// selection of the open frame's tree, when the command's rule holds.
void RunWizardCommand(int type);

// Runs the wizard again on the tree's one selected item when it is a component a wizard
// made (the tree's double click); false when there was nothing to run or it was cancelled.
bool EditSelectedWizardComponent();

}  // namespace memberbrowser
