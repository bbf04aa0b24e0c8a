// The frame's side of the grid director: which controls report to it, and the
// messages of the two pop-ups over the steel grid.

#include "GridEntry/GridEntry.h"
#include "TipPopup/ImportDlg.h"
#include "main_frame.h"

namespace memberbrowser {

void CMainFrame::WireDirector() {
    director_->SetFrame(this);
    CMyTreeCtrl& tree = treeBar_.Tree();
    tree.SetDirect(director_.get());
    director_->SetCtrl(&tree, CGjDirect::kTree);
    // The figure fields in the bar's order.
    constexpr int kinds[CDlgTreeBar::kFieldCount] = {CGjDirect::kCountField, CGjDirect::kSingleWeightField,
                                                     CGjDirect::kTotalWeightField, CGjDirect::kSingleAreaField,
                                                     CGjDirect::kTotalAreaField};
    for (int field = 0; field < CDlgTreeBar::kFieldCount; ++field)
        director_->SetCtrl(&treeBar_.Field(field), kinds[field]);
    treeBar_.CountField().SetDirect(director_.get());
    // The bar under the grids shows the section of the steel row that has the focus.
    director_->SetSectionDisplay(&sectionBar_);
}

void CMainFrame::OnMove(int x, int y) {
    CFrameWnd::OnMove(x, y);
    director_->HidePopups();
}

LRESULT CMainFrame::OnTipChosen(WPARAM, LPARAM) {
    if (CTipImportDlg* tip = CTipPopupFactory::GetImportDlgPtr(nullptr))
        director_->ApplyTipChoice(tip->GetChosenText());
    return 1;
}

LRESULT CMainFrame::OnParamInput(WPARAM, LPARAM) {
    director_->ApplyParamInput();
    return 1;
}

LRESULT CMainFrame::OnHideParamInput(WPARAM, LPARAM) {
    director_->HideParamInput();
    return 1;
}

}  // namespace memberbrowser
