#pragma once
// PvParaView: the grid that edits the variables of one connection-node attribute
// item. One tab at a time: a part tab ("板", "螺栓", "锚栓", "型钢") shows one row per
// variable item of that kind with one value cell per variable; the tab "类型" shows
// the node's library type and its members, read only; any other tab shows the
// variables of the first variable item of that label, a name and a value per row.
//
// The variable items are borrowed from the attribute store; the cells belong to the
// grid. A committed value is checked, rolled back with a message when it is refused,
// and written into the variable descriptor when it is accepted.

#include <vector>

#include "PvJointPanel_export.h"
#include "acrx/ac_array.h"
#include "mfc/list_ctrl.h"

class CAttDataItem;
class CCellBase;
class CCellTip;
class CVarDesc;
class CVarItemDesc;

class PVJOINTPANEL_EXPORT PvParaView : public CListCtrl {
    DECLARE_DYNCREATE(PvParaView)
public:
    static constexpr int kRowHeight = 20;
    static constexpr int kRowPitch = 21;
    // Focus messages to the parent: the focused row's item is predefined / user-defined.
    static constexpr UINT kMsgFocusPredefined = WM_USER + 8;
    static constexpr UINT kMsgFocusUserDefined = WM_USER + 7;

    using UpdateFunc = void (*)(CString name, CString content);
    using FocusFunc = void (*)(CString name);
    // What the host hands on to section cells; the grid only passes it on.
    struct SecUpdateData {
        bool (*chooseSection)(const CString&, const CString&, const CString&, void (*)(), CWnd*, CWnd*) = nullptr;
        void (*refresh)() = nullptr;
        void (*cellChanged)(CCellBase*) = nullptr;
        CWnd* window1 = nullptr;
        CWnd* window2 = nullptr;
    };

    PvParaView();
    ~PvParaView() override;

    BOOL Create(const CRect& rect, CWnd* parent, int unused);

    void SetAttDataItem(CAttDataItem* item) { m_pAttDataItem = item; }
    void RegFuncUpdate(UpdateFunc function) { m_pFuncUpdate = function; }
    void RegFuncFocus(FocusFunc function) { m_pFuncFocus = function; }
    // Every section cell points at the grid's copy, so a later call reaches them too.
    void SetSecUpdateData(const SecUpdateData& data) { m_secUpdateData = data; }

    const CString& GetTabName() const { return m_strTabName; }
    const CString& GetAttName() const { return m_strAttName; }
    int GetCurrentRowIndex() const { return m_nCurRow; }
    int GetVarItemLength() const { return m_varItems.length(); }
    CVarItemDesc* GetVarItemAt(int index) const;
    int GetRowCount() const { return m_nRowCount; }
    int GetFirstVisibleRow() const { return m_nFirstVisibleRow; }
    // The cells the layout walks, and the label cells, in row order.
    const std::vector<CCellBase*>& GetValueCells() const { return m_valueCells; }
    const std::vector<CCellBase*>& GetNameCells() const { return m_nameCells; }

    // Rebuilds the grid for a tab of the attribute item at that name path.
    void SetTabName(const CString& tab, const CString& attName);
    void CreateColumn(const CString& tab);

    // Stores one edited cell; false when nothing was stored. `changed` tells that a
    // second variable of the item (the section type) changed with it.
    bool Save(CCellBase* cell, bool& changed);
    // Validates the cell's text against the variable's format; a refused text is
    // rolled back and the message shown.
    bool CheckAndRollBack(CCellBase* cell, CVarDesc* variable);
    // The change function of every cell of every grid.
    static void UpdateContent(CCellBase* cell, int event);

    void AddItemDefByUser(const CString& tab, const CString& attName);
    void AddNewLine(const CString& tab, const CString& attName);
    void DeleteItemDefByUser(const CString& tab, const CString& attName);
    void Release();

    // Layout and scrolling.
    void Move(const CRect& rect);
    void ChgCellPosition();
    void MoveCellNotOverHead(int firstRow);
    bool EnsureCellVisible(int row);
    void MakeFrameScroll();
    void SetScrollStruc(int width, int height);
    bool HasVertScrol() const;
    bool HasHoriScrol() const { return false; }
    void GetFirstRect(CRect& rect) const;
    void GetFirstRowRectVec(std::vector<CRect>& rects) const;
    // The cell's row, which also becomes the current row; -1 for a cell of no row.
    int GetRowIndex(CCellBase* cell);
    void GetNextLoc() {}

protected:
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnHeaderChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    bool IsPartTab() const;
    bool IsTypeTab() const;
    int ColumnCount() const { return m_nColCount; }
    void BuildTypeRows();
    void BuildVariableRows();
    void BuildRowCells(CVarItemDesc* item, int row);
    CCellBase* NewVariableCell(CVarItemDesc* item, CVarDesc* variable, const CRect& rect);
    // The cells of each row in column order, as the layout places them.
    std::vector<std::vector<CCellBase*>> CellRows() const;
    void LayOut(int firstRow);
    void ResetListItems();
    void SetScrollPosition(int position);
    int WindowHeight() const;
    bool SavePartCell(CCellBase* cell, bool& changed);
    bool SaveRowVariable(CCellBase* cell);
    bool WithinCountLimit(CCellBase* cell, CVarItemDesc* item, CVarDesc* variable);
    void ApplyProjectDefault(CCellBase* cell, const CString& name, const CString& real);
    void DeleteRow(int row);
    void DeleteCell(CCellBase* cell);

    UpdateFunc m_pFuncUpdate = nullptr;
    FocusFunc m_pFuncFocus = nullptr;
    CCellTip* m_pTip = nullptr;
    SCROLLINFO m_scrollInfo;
    CString m_strTabName;
    AcArray<CVarItemDesc*> m_varItems;
    int m_nColCount = 0;
    int m_nRowCount = 0;
    CString m_strAttName;
    std::vector<CCellBase*> m_valueCells;
    std::vector<CCellBase*> m_nameCells;
    SecUpdateData m_secUpdateData;
    CAttDataItem* m_pAttDataItem = nullptr;
    int m_nCurRow = -1;
    // Each grid scrolls on its own.
    int m_nFirstVisibleRow = 0;
};
