#pragma once
// The level bars of the placement commands: small modeless dialogs at the corner of the
// drawing view, into which the user types levels while a command asks for points. The
// texts last used are remembered while the module stays loaded.

#include "aced/main_frame.h"
#include "mfc/dialog.h"
#include "mfc/message_map.h"

namespace pvhub {

constexpr UINT kColumnLevelDialog = 231;
constexpr UINT kBeamLevelDialog = 232;
constexpr UINT kBottomLevelList = 282;
constexpr UINT kTopLevelList = 283;
// The beam keeps the heights of its path.
inline constexpr const char* kFollowPath = "随线";

// Forgets the level texts last used: what loading the module starts with.
void ForgetLevelTexts();

}  // namespace pvhub

// What both bars share: their place at the view's corner, the keep-focus answer, and
// Enter and Esc that do nothing (only the command closes a bar).
class CLevelBar : public CDialog {
public:
    bool KeepsFocus() const { return m_bKeepFocus; }

protected:
    explicit CLevelBar(UINT templateId) : CDialog(templateId) {}
    // Creates the bar as a child of the main frame, shows it 5 pixels inside the drawing
    // view's top-left corner and gives the keyboard focus back to the frame.
    BOOL CreateNearView();
    // The list's text after taking the dialog's data; it is also remembered in `memory`.
    CString ReadListText(UINT listId, CString& memory);

    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnListFocus() { m_bKeepFocus = true; }
    afx_msg void OnListPicked() { m_bKeepFocus = false; }
    afx_msg LRESULT OnKeepFocusQuery(WPARAM, LPARAM) { return m_bKeepFocus ? TRUE : FALSE; }

    bool m_bKeepFocus = false;

    DECLARE_MESSAGE_MAP()
};

// 柱标高: the bottom and top levels of the column commands.
class CZHeightDlg : public CLevelBar {
public:
    CZHeightDlg() : CLevelBar(pvhub::kColumnLevelDialog) {}
    using CLevelBar::Create;
    BOOL Create();
    CString GetTopText();
    CString GetBottomText();

protected:
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};

// 梁标高: the top level of the beam commands. Mode 0 offers the presets and "随线",
// mode 1 the presets only, mode 2 fixes "随线".
class CLHeightDlg : public CLevelBar {
public:
    CLHeightDlg() : CLevelBar(pvhub::kBeamLevelDialog) {}
    using CLevelBar::Create;
    BOOL Create(int mode);
    CString GetTopText();

protected:
    BOOL OnInitDialog() override;
    int m_nMode = 0;
    DECLARE_MESSAGE_MAP()
};
