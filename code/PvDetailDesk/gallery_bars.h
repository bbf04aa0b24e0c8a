#pragma once
// The gallery manager's bars: a status bar of parts and the toolbar of command
// buttons. Both are small stand-ins of the widget library's bars, enough for the
// dialog's rules: a part's text, a button's enabled state and its tool tip.
#include <functional>
#include <optional>
#include <vector>

#include "PvDetailDesk_export.h"
#include "mfc/controls.h"
#include "mfc/cstring.h"

// A status bar of parts; its window text shows the parts joined by " | ".
class PVDETAILDESK_EXPORT CGalleryStatusBar : public CStatic {
public:
    // The right edges of the parts (the last part ends at the bar's right edge).
    void SetParts(const std::vector<int>& rightEdges);
    void SetPaneText(int part, const CString& text);
    CString GetPaneText(int part) const;

private:
    void ShowTexts();
    std::vector<int> rights_;
    std::vector<CString> texts_;
};

// The toolbar: one flat button per command, left to right, each a child of the dialog
// with its command's id, so a click reaches the dialog as that command.
class PVDETAILDESK_EXPORT CGalleryToolBar {
public:
    static constexpr UINT kBarId = 0xE800;
    // Makes the buttons over the top of the parent; false when one cannot be made.
    bool Create(CWnd& parent, const std::vector<UINT>& commands);
    void Destroy();
    int Height() const { return created_ ? kButtonHeight + 4 : 0; }
    // Enables, disables, shows or hides every button.
    void EnableAll(bool enable);
    void ShowAll(bool show);
    bool IsShown() const { return shown_; }
    // Asks the rule of each button; a button whose rule says nothing keeps its state.
    void UpdateButtons(const std::function<std::optional<bool>(UINT)>& rule);
    CButton* Button(UINT command);

private:
    static constexpr int kButtonWidth = 23;
    static constexpr int kButtonHeight = 22;
    std::vector<std::pair<UINT, std::unique_ptr<CButton>>> buttons_;
    bool created_ = false;
    bool shown_ = true;
};

// The tip of a command: its string's text after the first newline (all of it without
// one), cut to fit a buffer of that many characters with its terminating zero.
PVDETAILDESK_EXPORT CString ToolTipOfString(const CString& text, int bufferChars);
// The string of a gallery command ("新建类别\n新建类别"); empty for an unknown id.
PVDETAILDESK_EXPORT CString GalleryCommandString(UINT command);
