#pragma once
// The window's toolbars as its file lists them, and the dialog in which the user switches
// them on and off; the choice is written back into the file.

#include <memory>
#include <vector>

#include "mfc/dialog.h"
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

class CToolBarMng {
public:
    void SetFrame(IFrameService* frame) { frame_ = frame; }
    // Reads the toolbar file of the frame's module folder.
    void Build();
    // "1" when a toolbar of that title is shown, else "0".
    CString IsShown(const CString& name) const { return ShownFlag(toolbars_, name); }
    // The setting dialog; OK writes the file (true). Cancel changes nothing.
    bool EditSettings();
    const std::vector<ToolBarEntry>& Toolbars() const { return toolbars_; }

private:
    CString FilePath() const;

    IFrameService* frame_ = nullptr;
    std::vector<ToolBarEntry> toolbars_;
};

}  // namespace memberbrowser
