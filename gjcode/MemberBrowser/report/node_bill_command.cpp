/*
 * Runs the node bill as a frame command: it turns the tree's selected item into a selection,
 * gathers its rows and shows them in the modal bill dialog.
 */
#include "node_bill_command.h"

#include "TaskMeter/PvProInterface.h"
#include "bill_row_set.h"
#include "bill_selection.h"
#include "frame_command_hooks.h"
#include "main_frame.h"
#include "report_dlg.h"

namespace memberbrowser::report {

void RunNodeBill() {
    const CFaceUI ui;
    CMyTreeCtrl* tree = ui.Tree();
    if (tree == nullptr) return;
    PvProInterface progress;
    progress.ShowProgressDialog("数据处理中...");
    const bills::NodeBillRequest request = bills::RequestNodeBill(*tree, tree->GetSelectedItem());
    if (!request.complete) return;
    bills::CBillRowSet rowSet;
    rowSet.SetSelection(request.selection);
    rowSet.Gather();
    // The braces fill BillRows by position, so the order must stay quantities, steel, materials,
    // bolts. The members hold plain pointers; rowSet stays in scope until the dialog has ended.
    const bills::BillRows rows{rowSet.QuantityRows(), rowSet.SteelSummaryRows(), rowSet.MaterialRows(),
                               rowSet.BoltRows()};
    CReportDlg dialog(request.title, rows, ui.Frame());
    progress.CloseProgressDialog();
    dialog.DoModal();
}

namespace {
// Initialising this constant registers the command under its id before any call is made.
const bool registered = RegisterFrameCommand(7620, &RunNodeBill);
}  // namespace

}  // namespace memberbrowser::report
