#pragma once
// Toolbars: a docking bar with a row of buttons, each bound to a command id and
// showing an image of the bar's image lists (normal, hot, disabled). A button's tool
// tip is the text the bar's owner answers for its command id. Nothing is drawn: the
// model keeps what a toolbar shows for whoever asks.

#include <vector>

#include "mfc/control_bar.h"
#include "mfc/gdi.h"

// Button styles
#define TBSTYLE_BUTTON 0x0000u
#define TBSTYLE_SEP 0x0001u
#define TBSTYLE_DROPDOWN 0x0008u
#define TBBS_BUTTON TBSTYLE_BUTTON
#define TBBS_SEPARATOR TBSTYLE_SEP
#define TBBS_DROPDOWN TBSTYLE_DROPDOWN
// Toolbar control styles and extended styles
#define TBSTYLE_TOOLTIPS 0x0100u
#define TBSTYLE_FLAT 0x0800u
#define TBSTYLE_EX_DRAWDDARROWS 0x00000001u
// Bar styles beside the alignment ones
#ifndef CBRS_BORDER_BOTTOM
#define CBRS_BORDER_BOTTOM 0x0800u
#endif
// The control id of the standard toolbar.
#define AFX_IDW_TOOLBAR 0xE800u

class CToolBar;

// The button row of a toolbar: its image lists and extended style.
class CToolBarCtrl {
public:
    CToolBarCtrl(const CToolBarCtrl&) = delete;
    CToolBarCtrl& operator=(const CToolBarCtrl&) = delete;

    // Each returns the list it replaces; the bar does not own them.
    CImageList* SetImageList(CImageList* images) { return Exchange(normal_, images); }
    CImageList* SetHotImageList(CImageList* images) { return Exchange(hot_, images); }
    CImageList* SetDisabledImageList(CImageList* images) { return Exchange(disabled_, images); }
    CImageList* GetHotImageList() const { return hot_; }
    // Returns the style it replaces.
    DWORD SetExtendedStyle(DWORD style) { return Exchange(extendedStyle_, style); }
    DWORD GetExtendedStyle() const { return extendedStyle_; }
    int GetButtonCount() const;
    // A button's enabled state by its command id (buttons start enabled); FALSE when the
    // row has no such button.
    BOOL EnableButton(UINT id, BOOL enable = TRUE);
    BOOL IsButtonEnabled(UINT id) const;

private:
    friend class CToolBar;
    explicit CToolBarCtrl(CToolBar& bar) : bar_(bar) {}
    template <class T>
    static T Exchange(T& slot, T value) {
        T old = slot;
        slot = value;
        return old;
    }

    CToolBar& bar_;
    CImageList* normal_ = nullptr;
    CImageList* hot_ = nullptr;
    CImageList* disabled_ = nullptr;
    DWORD extendedStyle_ = 0;
};

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar() : ctrl_(*this) {}

    // A child of the parent (which owns it and answers its tool tips), with the
    // control style (TBSTYLE_*) and the bar style (WS_*, CBRS_*); FALSE without a
    // parent window.
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  CRect borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);

    // count buttons with the ids (image n for button n), or without ids when null.
    BOOL SetButtons(const UINT* ids, int count);
    int GetCount() const { return static_cast<int>(buttons_.size()); }
    // An index outside the row is ignored (set) or gives 0, 0 and -1 (get).
    void SetButtonInfo(int index, UINT id, UINT style, int image);
    void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
    void SetButtonStyle(int index, UINT style);
    UINT GetButtonStyle(int index) const;
    UINT GetItemID(int index) const;
    // The first button with the id, or -1.
    int CommandToIndex(UINT id) const;

    CToolBarCtrl& GetToolBarCtrl() { return ctrl_; }
    const CToolBarCtrl& GetToolBarCtrl() const { return ctrl_; }

    // The tool tip of a button: what the owner answers to TTN_NEEDTEXT for its command
    // id; empty when the bar shows no tool tips or the owner has none.
    CString GetButtonTip(int index) const;

    // The user clicks the button: an enabled one sends its command to the owner as
    // WM_COMMAND. FALSE for a separator, a disabled button or an index outside the row.
    BOOL ClickButton(int index);

private:
    friend class CToolBarCtrl;
    struct Button {
        UINT id = 0;
        UINT style = TBBS_BUTTON;
        int image = -1;
        bool enabled = true;
    };

    CToolBarCtrl ctrl_;
    DWORD ctrlStyle_ = 0;
    std::vector<Button> buttons_;
};
