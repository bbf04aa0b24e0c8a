// What the window's commands do, and the facts their enabled rules read. Editing goes
// through the director of the control that asks for it; a control without a director
// (the grid director and the grids are still to come) says so instead of doing nothing.

#include "active_control.h"
#include "browser_state.h"
#include "clipboard_lists.h"
#include "command_table.h"
#include "component_tree.h"
#include "ShareFacts/ComData.h"
#include "help_pages.h"
#include "main_frame.h"
#include "mfc/app.h"

namespace memberbrowser {

namespace {

constexpr const char* kNotAvailable = "该功能尚未提供。";

FocusControl FocusOf(const CCtrlBase* active, const CMyTreeCtrl* tree) {
    if (active == nullptr) return FocusControl::None;
    if (tree != nullptr && active == static_cast<const CCtrlBase*>(tree)) return FocusControl::Tree;
    return FocusControl::Other;
}

std::vector<int> KindsOf(const CMyTreeCtrl& tree, const std::vector<HTREEITEM>& items) {
    std::vector<int> kinds;
    for (HTREEITEM item : items) kinds.push_back(tree.KindOf(item));
    return kinds;
}

// Hands an edit to the control's director; says so when the control has none.
void ToDirector(CCtrlBase* control, BOOL (CDirect::*event)(CCtrlBase*)) {
    if (control == nullptr) return;
    if (control->GetDirect() == nullptr) {
        AfxMessageBox(kNotAvailable);
        return;
    }
    (control->GetDirect()->*event)(control);
}

// The tree's new-node notification with the kind code of the node asked for.
void NewNode(CMyTreeCtrl* tree, const char* kindCode) {
    if (tree == nullptr) return;
    if (tree->GetDirect() == nullptr) {
        AfxMessageBox(kNotAvailable);
        return;
    }
    CStringArray params;
    params.Add(kindCode);
    tree->New(params);
}

void Paste(CMyTreeCtrl* tree, CmemberbrowserView* view) {
    if (tree == nullptr || view == nullptr) return;
    ClipboardLists& lists = view->Clipboard();
    if (lists.CopyItems(*tree).empty() && lists.CutItems(*tree).empty()) return;
    // Pasting copies and moving cuts are the grid director's; the lists stay as they are
    // until it takes them.
    AfxMessageBox(kNotAvailable);
}

// The model shows or hides the nodes' graphic components now: the tree is filled anew
// under the same root label.
void RefillTree(CDlgTreeBar& bar) {
    const HTREEITEM root = bar.Tree().GetRootItem();
    if (root != nullptr) bar.FillTree(bar.Tree().GetItemText(root));
}

}  // namespace

CommandFacts GatherCommandFacts() {
    CommandFacts facts;
    const CFaceUI ui;
    CMyTreeCtrl* tree = ui.Tree();
    facts.focus = FocusOf(ActiveControl(), tree);
    if (tree == nullptr) return facts;
    facts.treeExists = true;
    facts.selectedKinds = KindsOf(*tree, tree->Selection());
    facts.caretKind = tree->KindOf(tree->GetSelectedItem());
    if (CmemberbrowserView* view = ui.View()) {
        facts.copyKinds = KindsOf(*tree, view->Clipboard().CopyItems(*tree));
        facts.cutKinds = KindsOf(*tree, view->Clipboard().CutItems(*tree));
    }
    return facts;
}

void RunCommandAction(const CommandRow& row) {
    const CFaceUI ui;
    CMyTreeCtrl* tree = ui.Tree();
    CmemberbrowserView* view = ui.View();
    switch (row.action) {
    case CommandAction::NewComponent:
        if (RuleHolds(CommandRule::NewComponent, GatherCommandFacts())) NewNode(tree, "2");
        return;
    case CommandAction::NewFolder:
        if (RuleHolds(CommandRule::NewFolder, GatherCommandFacts())) NewNode(tree, "7");
        return;
    case CommandAction::ExpandLevel:
        if (tree) tree->ExpandOneLevel();
        return;
    case CommandAction::CollapseLevel:
        if (tree) tree->CollapseOneLevel();
        return;
    case CommandAction::Copy:
        if (tree && view) view->Clipboard().Copy(*tree, tree->Selection());
        return;
    case CommandAction::Cut:
        if (tree && view) view->Clipboard().Cut(*tree, tree->Selection());
        return;
    case CommandAction::Paste: Paste(tree, view); return;
    case CommandAction::CopyHere: ToDirector(ActiveControl(), &CDirect::CtrlCopy); return;
    case CommandAction::Delete:
        if (RuleHolds(CommandRule::Delete, GatherCommandFacts())) ToDirector(ActiveControl(), &CDirect::CtrlDel);
        return;
    case CommandAction::MoveUp: ToDirector(ActiveControl(), &CDirect::CtrlMoveUp); return;
    case CommandAction::MoveDown: ToDirector(ActiveControl(), &CDirect::CtrlMoveDown); return;
    case CommandAction::Save: SendToHost(kSaveProject); return;
    case CommandAction::OpenReport: SendToHost(kOpenReport); return;
    case CommandAction::GraphicMethod:
        if (CMainFrame* frame = ui.Frame()) frame->SendMessage(WM_CLOSE);
        return;
    case CommandAction::DisplaySetting:
        if (CMainFrame* frame = ui.Frame(); frame != nullptr && frame->DisplaySetting().Edit(frame))
            RefillTree(frame->TreeBar());
        return;
    case CommandAction::ToolbarSetting:
        if (CMainFrame* frame = ui.Frame()) frame->ToolBars().EditSettings();
        return;
    case CommandAction::Help: OpenPage(HelpFilePath(CComData::GetComParSysDir())); return;
    case CommandAction::Forum: OpenPage(kForumAddress); return;
    case CommandAction::CompanySite: OpenPage(kCompanySiteAddress); return;
    case CommandAction::ShowText: AfxMessageBox(row.text); return;
    case CommandAction::Nothing: return;
    case CommandAction::Find:
    case CommandAction::ReverseLookup:
    case CommandAction::AtlasWizard:
    case CommandAction::CustomWizard:
    case CommandAction::AddSteel:
    case CommandAction::AddBolt:
    case CommandAction::AddAnchorBolt:
    case CommandAction::Rename: AfxMessageBox(kNotAvailable); return;
    }
}

}  // namespace memberbrowser
