#pragma once
// The bar docked at the frame's left: the component tree and, under it, five read-only
// figures of the selected item.

#include <memory>

#include "GridWorks/SizingControlBar.h"
#include "component_tree.h"
#include "grids/count_edit.h"
#include "mfc/controls.h"

namespace memberbrowser {

class CDlgTreeBar : public CSizingControlBar {
    DECLARE_DYNAMIC(CDlgTreeBar)
public:
    static constexpr UINT kTreeId = 1002;
    static constexpr int kFieldCount = 5;

    CMyTreeCtrl& Tree() { return tree_; }
    // The figure fields in the bar's order (count, single and total weight, single and
    // total area).
    CEdit& Field(int index) { return index == 0 ? count_ : edits_[index - 1]; }
    // The count field, the one the user may type into.
    CCtrlEdit& CountField() { return count_; }

    // Rebuilds the tree from the model, the first root item labelled with the root text
    // and made the only selection.
    void FillTree(const CString& rootText);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    // A double click on a component runs its wizard again.
    afx_msg void OnTreeDoubleClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CMyTreeCtrl tree_;
    CStatic labels_[kFieldCount];
    CCtrlEdit count_;
    CEdit edits_[kFieldCount - 1];
};

}  // namespace memberbrowser
