#pragma once
// Cells: small child windows that a grid owns, places and scrolls. A name cell is a
// label; a text cell takes free text; a combo cell offers entries of its combo data
// (CellValues/ComboData.h). Every cell has a key, a content, a cell colour and a text
// colour, an owner (the grid) and a change function that hears the cell's events:
//   0  the value was committed (typed or picked);
//   2  the cell took the focus;
//   3  the cell lost the focus;
//   4  the cell was clicked.
// All cells of a grid share one tip window.

#include <memory>
#include <string>

#include "CellValues/ComboData.h"
#include "mfc/wnd.h"

class CCellBase;

enum CellEvent { kCellCommitted = 0, kCellFocused = 2, kCellLeft = 3, kCellClicked = 4 };
using CellChangeFunc = void (*)(CCellBase* cell, int event);

// The tip all cells of a grid share: one text shown at a point, or nothing.
class CCellTip {
public:
    void Show(const CString& text, CPoint at) {
        text_ = text;
        at_ = at;
        shown_ = true;
    }
    void Hide() { shown_ = false; }
    bool IsShown() const { return shown_; }
    const CString& GetText() const { return text_; }
    CPoint GetPoint() const { return at_; }

private:
    CString text_;
    CPoint at_;
    bool shown_ = false;
};

class CCellBase : public CWnd {
    DECLARE_DYNAMIC(CCellBase)
public:
    BOOL Create(const CRect& rect, CWnd* parent, UINT id = 0);

    void SetKey(const CString& key) { key_ = key; }
    const CString& GetKey() const { return key_; }
    // The content as stored: plain text, or "show$real" for combo cells.
    virtual void SetContent(const CString& content);
    virtual CString GetContent() const { return content_; }
    // What the cell shows.
    virtual CString GetShowText() const { return content_; }

    void SetCellColor(COLORREF colour) { cellColour_ = colour; }
    COLORREF GetCellColor() const { return cellColour_; }
    void SetTextColor(COLORREF colour) { textColour_ = colour; }
    COLORREF GetTextColor() const { return textColour_; }

    void SetCellOwner(void* owner) { owner_ = owner; }
    void* GetCellOwner() const { return owner_; }
    void SetChangeFunc(CellChangeFunc function) { change_ = function; }
    void SetTip(CCellTip* tip) { tip_ = tip; }
    CCellTip* GetTip() const { return tip_; }

    // Whether the user may type into the cell.
    virtual bool TakesTyping() const { return false; }

    // The user's actions, each followed by its event.
    void UserFocus();
    void UserLeave();
    void UserClick();
    // Typing and committing a text; false (nothing changes) when the cell takes no typing.
    bool UserType(const CString& text);

protected:
    void Raise(int event);
    CString content_;

private:
    CString key_;
    COLORREF cellColour_ = CLR_DEFAULT;
    COLORREF textColour_ = CLR_DEFAULT;
    void* owner_ = nullptr;
    CellChangeFunc change_ = nullptr;
    CCellTip* tip_ = nullptr;
};

class CNameCell : public CCellBase {
    DECLARE_DYNAMIC(CNameCell)
};

class CTextCell : public CCellBase {
    DECLARE_DYNAMIC(CTextCell)
public:
    bool TakesTyping() const override { return true; }
};

class CComboCell : public CCellBase {
    DECLARE_DYNAMIC(CComboCell)
public:
    void SetComboData(const CComboData& data) { data_ = data; }
    const CComboData& GetComboData() const { return data_; }
    // Whether the user may type a text that is no entry (off unless set).
    void SetTyping(bool typing) { typing_ = typing; }
    bool TakesTyping() const override { return typing_; }

    CString GetShowText() const override { return pv::cells::SplitShowReal(content_).show; }
    CString GetRealText() const { return pv::cells::SplitShowReal(content_).real; }
    // The user picks an entry: it becomes the content and the change is committed.
    bool UserPick(int entry);

private:
    CComboData data_;
    bool typing_ = false;
};

// Makes the cells a grid asks for, each created, keyed, owned and listening.
class CCellFactory {
public:
    CCellFactory(CWnd* parent, void* owner, CellChangeFunc change, CCellTip* tip)
        : parent_(parent), owner_(owner), change_(change), tip_(tip) {}
    CNameCell* NewNameCell(const CRect& rect, const CString& text) const;
    CTextCell* NewTextCell(const CRect& rect, const CString& key, const CString& text) const;
    // Modes 2 and 13: the entries; mode 12: the three section entries and the callbacks.
    CComboCell* NewComboCell(const CRect& rect, const CString& key, const CComboData& data,
                             const CString& content) const;

private:
    template <class Cell>
    Cell* Prepare(std::unique_ptr<Cell> cell, const CRect& rect, const CString& key, const CString& content) const;
    CWnd* parent_;
    void* owner_;
    CellChangeFunc change_;
    CCellTip* tip_;
};
