#pragma once
// The attribute parameter list: the control that shows an attribute list (groups
// of four texts: kind, caption, value, key) as one cell per attribute and lets
// the user edit the values. The list keeps its cells, its modified mark and the
// redraw requests it received; once created as a window it is a report list view
// with one row per cell (caption, value), and a test or a script edits cells
// through EditCell (or the dialog driver: select the row, then set its text) as a
// user would.
//
// A value in the drop-down form (PvAttribParams/DropText.h) makes a drop-down
// cell: the cell shows the value and offers the choices. Reading the list back
// gives the plain values, never the drop-down form.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mfc/arrays.h"
#include "mfc/cstring.h"
#include "mfc/list_ctrl.h"
#include "win32/types.h"

class PvParaList : public CListCtrl {
    DECLARE_DYNAMIC(PvParaList)

public:
    class Cell {
    public:
        Cell(CString kind, CString caption, CString key);

        const CString& GetKind() const { return kind_; }
        const CString& GetCaption() const { return caption_; }
        // The attribute key the cell edits.
        const CString& GetVarKey() const { return key_; }

        // The value the cell shows.
        const CString& GetText() const { return text_; }
        void SetText(const CString& text);

        // Sets value and choices from a text in the drop-down form; any other
        // text becomes the plain value and the cell an ordinary one.
        void SetDropText(const CString& dropText);
        bool IsDropDown() const { return dropDown_; }
        const CStringArray& GetDropItems() const { return choices_; }

    private:
        CString kind_;
        CString caption_;
        CString key_;
        CString text_;
        bool dropDown_ = false;
        CStringArray choices_;
    };

    // Called when the user changes the value of a drop-down cell, with the
    // cell's key; the list passes itself so that dependent cells can be reset.
    using DropSelChgFunc = std::function<bool(const CString& key, PvParaList* list)>;

    // Called after the user changed a value, with the cell's key and its new value.
    using UpdateFunc = std::function<void(CString key, CString value)>;

    PvParaList() = default;

    // The list's window: a report list view on the rectangle, columns 0 (captions) and
    // 1 (values) 100 pixels wide until the caller sets them.
    BOOL Create(const CRect& rect, CWnd* parent, UINT id);
    void Move(const CRect& rect) { MoveWindow(rect); }
    void RegFuncUpdate(UpdateFunc onUpdate) { onUpdate_ = std::move(onUpdate); }

    // Replaces the cells by one per whole group of four texts, in order; a
    // trailing partial group makes no cell but is given back by GetContent.
    void SetContent(const std::vector<std::string>& groups);
    // The list last handed to SetContent with each cell's current value in place.
    void GetContent(std::vector<std::string>& groups) const;

    int GetCellCount() const { return static_cast<int>(cells_.size()); }
    // Null when the index is outside the list.
    Cell* GetCell(int index);
    const Cell* GetCell(int index) const;

    // The user's edit: sets the cell's value, marks the list modified, calls the
    // registered update function and, for a drop-down cell, the selection function.
    // False when the index is outside the list.
    bool EditCell(int index, const CString& text);
    void RegFuncDropSelChg(DropSelChgFunc onDropSelChg) { onDropSelChg_ = std::move(onDropSelChg); }

    void SetBModified(BOOL modified) { modified_ = modified != FALSE; }
    BOOL GetBModified() const { return modified_ ? TRUE : FALSE; }

    // Asks for the whole list to be drawn again; erase asks for the background
    // to be cleared first.
    void Invalidate(BOOL erase = TRUE);
    int GetRedrawCount() const { return redrawCount_; }
    bool LastRedrawErased() const { return lastRedrawErased_; }

private:
    // Shows the cells as the rows of the window, when there is one.
    void ShowCells();

    std::vector<std::string> content_;
    std::vector<std::unique_ptr<Cell>> cells_;
    DropSelChgFunc onDropSelChg_;
    UpdateFunc onUpdate_;
    bool modified_ = false;
    int redrawCount_ = 0;
    bool lastRedrawErased_ = false;
};
