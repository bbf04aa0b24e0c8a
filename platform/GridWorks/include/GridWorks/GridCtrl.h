#pragma once
// The grid control: rows and columns of cells, the first rows and columns fixed as
// headers; each cell has a text, item data, a state (read-only, selected, focused),
// text and background colours, a format and an image. The user moves the focus cell,
// selects ranges and edits a cell; an edit ends with GVN_ENDLABELEDIT to the parent,
// whose negative answer puts the old text back.
//
// Edits are refused for fixed cells, read-only cells and a grid that is not editable;
// a drop-down list cell (CGridCellCombo with CBS_DROPDOWNLIST) takes only its options.

#include <memory>
#include <utility>
#include <vector>

#include "mfc/arrays.h"
#include "mfc/gdi.h"
#include "mfc/wnd.h"

#define GVIS_FOCUSED 0x0001u
#define GVIS_SELECTED 0x0002u
#define GVIS_DROPHILITED 0x0008u
#define GVIS_READONLY 0x0010u
#define GVIS_FIXED 0x0020u
#define GVIS_MODIFIED 0x0080u

#define GVN_BEGINLABELEDIT (LVN_FIRST - 5u)
#define GVN_ENDLABELEDIT LVN_ENDLABELEDIT
#define GVN_SELCHANGING LVN_ITEMCHANGING
#define GVN_SELCHANGED LVN_ITEMCHANGED

// Cell text formats
#define DT_LEFT 0x0000u
#define DT_CENTER 0x0001u
#define DT_RIGHT 0x0002u
#define DT_VCENTER 0x0004u
#define DT_WORDBREAK 0x0010u
#define DT_SINGLELINE 0x0020u
#define DT_NOPREFIX 0x0800u
#define DT_END_ELLIPSIS 0x8000u

struct NM_GRIDVIEW {
    NMHDR hdr;
    int iRow = -1;
    int iColumn = -1;
};

class CCellID {
public:
    CCellID(int r = -1, int c = -1) : row(r), col(c) {}
    bool IsValid() const { return row >= 0 && col >= 0; }
    friend bool operator==(const CCellID&, const CCellID&) = default;
    int row;
    int col;
};

class CCellRange {
public:
    CCellRange(int minRow = -1, int minCol = -1, int maxRow = -1, int maxCol = -1)
        : minRow_(minRow), minCol_(minCol), maxRow_(maxRow), maxCol_(maxCol) {}
    bool IsValid() const { return minRow_ >= 0 && minCol_ >= 0 && maxRow_ >= minRow_ && maxCol_ >= minCol_; }
    bool InRange(int row, int col) const {
        return IsValid() && row >= minRow_ && row <= maxRow_ && col >= minCol_ && col <= maxCol_;
    }
    int GetMinRow() const { return minRow_; }
    int GetMaxRow() const { return maxRow_; }
    int GetMaxCol() const { return maxCol_; }
    int Count() const { return IsValid() ? (maxRow_ - minRow_ + 1) * (maxCol_ - minCol_ + 1) : 0; }

private:
    int minRow_;
    int minCol_;
    int maxRow_;
    int maxCol_;
};

class CGridCellBase : public CObject {
    DECLARE_DYNAMIC(CGridCellBase)
public:
    CString m_text;
    LPARAM m_data = 0;
    UINT m_state = 0;
    UINT m_format = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    int m_image = -1;
    COLORREF m_fgColour = CLR_DEFAULT;
    COLORREF m_bkColour = CLR_DEFAULT;
    // Whether the cell takes this text as the user's edit.
    virtual bool Accepts(const CString&) const { return true; }
    void CopyFrom(const CGridCellBase& other);
};

class CGridCell : public CGridCellBase {
    DECLARE_DYNCREATE(CGridCell)
};

// A cell edited through a drop-down: free text (CBS_DROPDOWN) or only its options
// (CBS_DROPDOWNLIST, the default).
class CGridCellCombo : public CGridCell {
    DECLARE_DYNCREATE(CGridCellCombo)
public:
    void SetOptions(const CStringArray& options);
    void SetStyle(DWORD style) { style_ = style; }
    DWORD GetStyle() const { return style_; }
    bool Accepts(const CString& text) const override;

private:
    std::vector<CString> options_;
    DWORD style_ = 0x3u;  // CBS_DROPDOWNLIST
};

class CGridCtrl : public CWnd {
    DECLARE_DYNAMIC(CGridCtrl)
public:
    CGridCtrl(int rows = 0, int columns = 0, int fixedRows = 0, int fixedColumns = 0);
    ~CGridCtrl() override;

    BOOL Create(const CRect& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_TABSTOP | WS_VISIBLE);

    // Shape
    BOOL SetRowCount(int rows);
    BOOL SetColumnCount(int columns);
    BOOL SetFixedRowCount(int rows);
    BOOL SetFixedColumnCount(int columns);
    int GetRowCount() const { return static_cast<int>(rows_.size()); }
    int GetColumnCount() const { return columns_; }
    int GetFixedRowCount() const { return fixedRows_; }
    int GetFixedColumnCount() const { return fixedColumns_; }
    // Inserts a row before `before` (-1: at the end) with `heading` in column 0; the new row's index.
    int InsertRow(LPCTSTR heading, int before = -1);
    BOOL DeleteRow(int row);
    void DeleteNonFixedRows();
    BOOL DeleteAllItems();

    // Cells
    bool IsValid(int row, int col) const;
    CGridCellBase* GetCell(int row, int col) const;
    BOOL SetCellType(int row, int col, const CRuntimeClass* cellClass);
    BOOL SetItemText(int row, int col, LPCTSTR text);
    CString GetItemText(int row, int col) const;
    BOOL SetItemData(int row, int col, LPARAM data);
    LPARAM GetItemData(int row, int col) const;
    BOOL SetItemState(int row, int col, UINT state);
    UINT GetItemState(int row, int col) const;
    BOOL SetItemFormat(int row, int col, UINT format);
    BOOL SetItemFgColour(int row, int col, COLORREF colour = CLR_DEFAULT);
    COLORREF GetItemFgColour(int row, int col) const;
    BOOL SetItemBkColour(int row, int col, COLORREF colour = CLR_DEFAULT);
    BOOL SetItemImage(int row, int col, int image);
    int GetItemImage(int row, int col) const;
    CImageList* SetImageList(CImageList* images) { return std::exchange(images_, images); }
    bool IsCellFixed(int row, int col) const { return row < fixedRows_ || col < fixedColumns_; }
    // Whether the user may edit the cell now.
    bool IsCellEditable(int row, int col) const;

    // Sizes
    BOOL SetRowHeight(int row, int height);
    int GetRowHeight(int row) const;
    BOOL SetColumnWidth(int col, int width);
    int GetColumnWidth(int col) const;
    // Widths after the widest text of each column (8 pixels a byte and a margin of 8).
    void AutoSizeColumn(int col);
    void AutoSizeColumns();
    void AutoSize() { AutoSizeColumns(); }

    // Focus, selection, view
    CCellID SetFocusCell(int row, int col);
    CCellID GetFocusCell() const { return focus_; }
    void SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, BOOL forceRepaint = FALSE);
    CCellRange GetSelectedCellRange() const { return selection_; }
    int GetSelectedCount() const { return selection_.Count(); }
    BOOL GetListMode() const { return listMode_; }
    void EnsureVisible(int row, int col);

    // Options
    void SetEditable(BOOL editable = TRUE) { editable_ = editable != FALSE; }
    BOOL IsEditable() const { return editable_; }
    void EnableTitleTips(BOOL enable = TRUE) { titleTips_ = enable != FALSE; }
    void EnableDragAndDrop(BOOL enable = TRUE) { dragAndDrop_ = enable != FALSE; }
    void SetGridLineColor(COLORREF colour) { gridLines_ = colour; }
    void SetModified(BOOL modified = TRUE, int row = -1, int col = -1);
    void Refresh() { Invalidate(); }

    // The user's edit of a cell: refused (false) when the cell is not editable or does
    // not take the text; otherwise the text is set and the parent told.
    bool EditCell(int row, int col, const CString& text);

protected:
    // Called when an edit ends with the new text in place; the parent's negative
    // answer to GVN_ENDLABELEDIT puts the old text back. True when the new text stays.
    virtual bool OnEndEditCell(int row, int col, const CString& oldText);
    LRESULT SendGridNotify(UINT code, int row, int col);

private:
    template <class T>
    BOOL SetField(int row, int col, T CGridCellBase::*field, T value) {
        CGridCellBase* cell = GetCell(row, col);
        if (!cell) return FALSE;
        cell->*field = value;
        return TRUE;
    }
    template <class T>
    T GetField(int row, int col, T CGridCellBase::*field, T missing) const {
        const CGridCellBase* cell = GetCell(row, col);
        return cell ? cell->*field : missing;
    }
    std::unique_ptr<CGridCellBase> MakeCell(int row, int col) const;
    void ClampFocusAndSelection();

    std::vector<std::vector<std::unique_ptr<CGridCellBase>>> rows_;
    std::vector<int> rowHeights_;
    std::vector<int> columnWidths_;
    int columns_ = 0;
    int fixedRows_ = 0;
    int fixedColumns_ = 0;
    int defaultHeight_ = 20;
    int defaultWidth_ = 64;
    CCellID focus_;
    CCellRange selection_;
    int topRow_ = 0;
    bool singleRow_ = false;
    bool listMode_ = false;
    bool editable_ = true;
    bool titleTips_ = true;
    bool dragAndDrop_ = false;
    bool modified_ = false;
    COLORREF gridLines_ = RGB(192, 192, 192);
    CImageList* images_ = nullptr;
};
