#pragma once
// The window's toolbars as its file lists them, and the dialog in which the user switches
// them on and off; the choice is written back into the file.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "mfc/dialog.h"
#include "mfc/toolbar.h"
#include "toolbar_file.h"

namespace memberbrowser {

class IFrameService;

class CDlgToolBarSetting : public CDialog {
public:
    static constexpr UINT kTemplateId = 198;
    static constexpr UINT kFirstCheckBox = 4200;

    explicit CDlgToolBarSetting(std::vector<ToolBarEntry>& toolbars) : CDialog(kTemplateId), toolbars_(toolbars) {}

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<ToolBarEntry>& toolbars_;
    std::vector<std::unique_ptr<CButton>> checkBoxes_;
};

// One toolbar window with its three image lists (normal, hot, disabled), cut from the
// toolbar's bitmaps of 16 by 16 pixel images; a bitmap that does not read leaves its
// list empty.
class CToolBarWrap {
public:
    CToolBar& Bar() { return bar_; }
    const CToolBar& Bar() const { return bar_; }
    const CImageList& Images(int state) const { return images_[static_cast<std::size_t>(state)]; }
    // Creates the window, its buttons and image lists; false when the window cannot be
    // made.
    bool Create(CWnd* frame, const ToolBarEntry& entry, const CString& folder);

private:
    CToolBar bar_;
    std::array<CImageList, 3> images_;
};

class CToolBarMng {
public:
    static constexpr COLORREF kMaskColour = RGB(192, 192, 192);

    void SetFrame(IFrameService* frame) { frame_ = frame; }
    // Reads the toolbar file of the frame's module folder, makes the toolbars, then
    // shows and docks them. A toolbar whose window cannot be made ends the reading:
    // the ones before it are kept but neither docked nor offered in the setting.
    void Build();
    // Shows the toolbars switched on, hides the others, and docks the shown ones side
    // by side in one row at the top of the frame, in file order.
    void ShowAndDock();
    // "1" when a toolbar of that title is shown, else "0".
    CString IsShown(const CString& name) const { return ShownFlag(toolbars_, name); }
    // The setting dialog; OK writes the file (true). Cancel changes nothing.
    bool EditSettings();
    const std::vector<ToolBarEntry>& Toolbars() const { return toolbars_; }
    const std::vector<std::unique_ptr<CToolBarWrap>>& Windows() const { return windows_; }
    // The toolbars as text: each with whether it shows, its place in the top row, its
    // image counts and its buttons with their tool tips.
    std::string Describe() const;

private:
    CString Folder() const;

    IFrameService* frame_ = nullptr;
    std::vector<ToolBarEntry> toolbars_;
    std::vector<std::unique_ptr<CToolBarWrap>> windows_;
    // Whether the toolbars were all made, and so docked and offered in the setting.
    bool complete_ = false;
};

}  // namespace memberbrowser
