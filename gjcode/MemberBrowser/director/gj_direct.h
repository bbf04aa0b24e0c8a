#pragma once
// The grid director: the one object of the component manager that changes the
// component model for the user. The tree, the two material grids and the count field
// only report what the user did; the director decides what it means, calls the model,
// keeps the controls in step and sets the window's modified flag. Every value shown is
// read again from the model when needed: the director keeps no model data.

#include <memory>
#include <vector>

#include "CalcDirector/Direct.h"
#include "mfc/tree_ctrl.h"

class CEdit;
class CWnd;
class IGridEntry;

namespace memberbrowser {

class CMyTreeCtrl;
class CGjGrid;
class CCtrlEdit;
class ISectionDisplay;

class CGjDirect : public CDirect {
public:
    // Kind numbers of the attached controls.
    enum ControlKind {
        kTree = 0,
        kSteelGrid = 1,
        kBoltGrid = 2,
        kSectionGrid = 3,
        kCountField = 4,
        kSingleWeightField = 5,
        kSingleAreaField = 6,
        kTotalWeightField = 7,
        kTotalAreaField = 8,
        kControlKinds = 9,
    };

    CGjDirect();
    ~CGjDirect() override;
    CGjDirect(const CGjDirect&) = delete;
    CGjDirect& operator=(const CGjDirect&) = delete;

    // Attaches a control under its kind number; another number is ignored.
    void SetCtrl(CWnd* control, int kind);
    // The owner of the director's messages and pop-ups.
    void SetFrame(CWnd* frame) { frame_ = frame; }
    void SetSectionDisplay(ISectionDisplay* display) { section_ = display; }

    long CtrlNew(CCtrlBase* control) override;
    BOOL CtrlDel(CCtrlBase* control) override;
    BOOL CtrlChange(CCtrlBase* control) override;
    BOOL CtrlCopy(CCtrlBase* control) override;
    BOOL CtrlMove(CCtrlBase* control) override;
    BOOL CtrlMoveUp(CCtrlBase* control) override;
    BOOL CtrlMoveDown(CCtrlBase* control) override;
    BOOL CtrlSelChange(CCtrlBase* control) override;

    // Pastes copies of the items under the target (null: the tree's selected item);
    // items before a failing one stay copied.
    bool PasteCopies(const std::vector<HTREEITEM>& items, HTREEITEM target = nullptr);
    // Moves the items under the tree's selected item.
    bool PasteCuts(const std::vector<HTREEITEM>& items);
    // The five figures under the tree for the item (null: all empty).
    void ShowFigures(HTREEITEM item);
    void HidePopups();
    // A message box owned by the frame, captioned "Parvexsoft"; returns the answer.
    int ShowMessage(const CString& text, UINT type);

    // The tip window's choice and the parameter grid's values for the steel grid's
    // focus cell.
    void ApplyTipChoice(const CString& chosen);
    void ApplyParamInput();
    void HideParamInput();
    // The parameter grid, once a plate's size was asked for (null before).
    IGridEntry* ParamInput() const { return entry_.get(); }

private:
    // Tree side (direct_tree.cpp).
    long NewTreeNode();
    BOOL DeleteTreeNodes();
    void RenameTreeNode();
    BOOL DragMove();
    BOOL TreeSelChange();
    BOOL CountChanged();
    bool PasteItems(const std::vector<HTREEITEM>& items, HTREEITEM target, bool cut);
    HTREEITEM InsertionParent() const;
    CString MemberKindOf(HTREEITEM item) const;
    CString MemberKindOfRow(HTREEITEM item, int rowIndex) const;
    void FillGrids(HTREEITEM item);
    void EmptyGrids();

    // Grid side (direct_rows.cpp).
    CGjGrid* GridOf(const CCtrlBase* control) const;
    void NewRow(CGjGrid& grid);
    BOOL DeleteRows(CGjGrid& grid);
    BOOL DuplicateRow(CGjGrid& grid);
    BOOL MoveRow(CGjGrid& grid, bool up);
    BOOL MoveUpOrDown(CCtrlBase* control, bool up);
    BOOL SteelCellEdit();
    BOOL BoltCellEdit();
    // Shows why a typed text is refused and puts the cell's old text back; false when
    // there is no problem.
    bool RefuseTyped(CGjGrid& grid, int row, int column, const CString& problem, const CString& oldText);
    void FocusCell(CGjGrid& grid, int row, int column);
    void RefillRow(CGjGrid& grid, int row);
    HTREEITEM SelectedItem() const;

    // Pop-ups and the section display (direct_popups.cpp).
    void SteelSelChange();
    void OfferKinds(int row, int column);
    void OfferSizes(int row, int column);
    void ShowRowSection(int row);
    void ClearSection();
    void ReportFocusCellChange(const CString& newText);
    CRect CellRect(const CGjGrid& grid, int row, int column) const;
    bool IsSheetKind() const;

    CWnd* controls_[kControlKinds] = {};
    CMyTreeCtrl* tree_ = nullptr;
    CGjGrid* steel_ = nullptr;
    CGjGrid* bolt_ = nullptr;
    CCtrlEdit* count_ = nullptr;
    CWnd* frame_ = nullptr;
    ISectionDisplay* section_ = nullptr;
    std::unique_ptr<IGridEntry> entry_;
};

}  // namespace memberbrowser
