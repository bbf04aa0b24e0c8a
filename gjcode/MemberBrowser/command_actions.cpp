// What the window's commands do, and the facts their enabled rules read. Editing goes
// through the director of the control that asks for it; a control without a director
// says so instead of doing nothing, as do the commands whose work is still to come.

#include "active_control.h"
#include "browser_state.h"
#include "clipboard_lists.h"
#include "command_table.h"
#include "component_tree.h"
#include "ShareFacts/ComData.h"
#include "grids/data_region.h"
#include "help_pages.h"
#include "main_frame.h"
#include "mfc/app.h"
#include "wizard/wizard_commands.h"

namespace memberbrowser {

namespace {

constexpr const char* kNotAvailable = "该功能尚未提供。";

FocusControl FocusOf(const CCtrlBase* active, const CMyTreeCtrl* tree, CDataRegion* grids) {
    if (active == nullptr) return FocusControl::None;
    if (tree != nullptr && active == static_cast<const CCtrlBase*>(tree)) return FocusControl::Tree;
    if (grids != nullptr && active == static_cast<const CCtrlBase*>(&grids->SteelGrid()))
        return FocusControl::SteelGrid;
    if (grids != nullptr && active == static_cast<const CCtrlBase*>(&grids->BoltGrid())) return FocusControl::BoltGrid;
    return FocusControl::Other;
}

// The rows the grid's selected cells span; the focus row alone when nothing is selected.
int SelectedRows(const CGjGrid& grid) {
    const CCellRange range = grid.GetSelectedCellRange();
    if (range.IsValid()) return range.GetMaxRow() - range.GetMinRow() + 1;
    return grid.GetFocusCell().row >= grid.GetFixedRowCount() ? 1 : 0;
}

CDataRegion* GridsOf(const CFaceUI& ui) { return ui.View() ? ui.View()->GridArea() : nullptr; }

// A grid's new-row notification, with the anchor flag for the bolt grid.
void NewRow(CDataRegion* grids, bool steel, const char* anchor) {
    if (grids == nullptr) return;
    CStringArray params;
    if (!steel) params.Add(anchor);
    (steel ? grids->SteelGrid() : grids->BoltGrid()).New(params);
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

// Copies stay on their list to be pasted again; cuts move once.
void Paste(CMyTreeCtrl* tree, CmemberbrowserView* view, CGjDirect& director) {
    if (tree == nullptr || view == nullptr) return;
    ClipboardLists& lists = view->Clipboard();
    if (const auto copies = lists.CopyItems(*tree); !copies.empty()) {
        director.PasteCopies(copies);
    } else if (const auto cuts = lists.CutItems(*tree); !cuts.empty()) {
        director.PasteCuts(cuts);
        lists.ClearCut();
    }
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
    CDataRegion* grids = GridsOf(ui);
    facts.focus = FocusOf(ActiveControl(), tree, grids);
    if (facts.focus == FocusControl::SteelGrid) facts.gridSelectedRows = SelectedRows(grids->SteelGrid());
    if (facts.focus == FocusControl::BoltGrid) facts.gridSelectedRows = SelectedRows(grids->BoltGrid());
    if (tree == nullptr) return facts;
    facts.treeExists = true;
    facts.selectedKinds = KindsOf(*tree, tree->Selection());
    facts.caretKind = tree->KindOf(tree->GetSelectedItem());
    if (CmemberbrowserView* view = ui.View()) {
        facts.copyKinds = KindsOf(*tree, view->Clipboard().CopyItems(*tree));
        facts.cutKinds = KindsOf(*tree, view->Clipboard().CutItems(*tree));
    }
    if (CMainFrame* frame = ui.Frame()) GatherWizardFacts(facts, *tree, frame->Plugins());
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
        case CommandAction::Paste:
            if (CMainFrame* frame = ui.Frame()) Paste(tree, view, frame->Director());
            return;
        case CommandAction::CopyHere: ToDirector(ActiveControl(), &CDirect::CtrlCopy); return;
        case CommandAction::Delete:
            if (RuleHolds(CommandRule::Delete, GatherCommandFacts())) ToDirector(ActiveControl(), &CDirect::CtrlDel);
            return;
        case CommandAction::MoveUp: ToDirector(ActiveControl(), &CDirect::CtrlMoveUp); return;
        case CommandAction::MoveDown: ToDirector(ActiveControl(), &CDirect::CtrlMoveDown); return;
        case CommandAction::Save: SendToHost(kSaveProject); return;
        case CommandAction::OpenReport: SendToHost(kOpenReport); return;
        case CommandAction::AddSteel: NewRow(GridsOf(ui), true, ""); return;
        case CommandAction::AddBolt: NewRow(GridsOf(ui), false, "0"); return;
        case CommandAction::AddAnchorBolt: NewRow(GridsOf(ui), false, "1"); return;
        case CommandAction::GraphicMethod:
            if (CMainFrame* frame = ui.Frame()) frame->SendMessage(WM_CLOSE);
            return;
        case CommandAction::DisplaySetting:
            // The tree is filled anew and the grids follow the new setting at once.
            if (CMainFrame* frame = ui.Frame(); frame != nullptr && frame->DisplaySetting().Edit(frame)) {
                RefillTree(frame->TreeBar());
                frame->Director().CtrlSelChange(&frame->TreeBar().Tree());
            }
            return;
        case CommandAction::ToolbarSetting:
            if (CMainFrame* frame = ui.Frame()) frame->ToolBars().EditSettings();
            return;
        case CommandAction::Help: OpenPage(HelpFilePath(CComData::GetComParSysDir())); return;
        case CommandAction::Forum: OpenPage(kForumAddress); return;
        case CommandAction::CompanySite: OpenPage(kCompanySiteAddress); return;
        case CommandAction::ShowText: AfxMessageBox(row.text); return;
        case CommandAction::Nothing: return;
        case CommandAction::AtlasWizard: RunWizardCommand(kAtlasWizard); return;
        case CommandAction::CustomWizard: RunWizardCommand(kCustomWizard); return;
        case CommandAction::Rename:
            if (tree != nullptr) tree->BeginLabelEdit(tree->GetSelectedItem());
            return;
        // Both are registered frame commands where the window's lookups are linked.
        case CommandAction::Find:
        case CommandAction::ReverseLookup: AfxMessageBox(kNotAvailable); return;
    }
}

}  // namespace memberbrowser
