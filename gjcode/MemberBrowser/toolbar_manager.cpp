#include "toolbar_manager.h"

#include "main_frame.h"

#include <algorithm>
#include <sstream>

namespace memberbrowser {

namespace {

const pv::mfc::DialogTemplate kToolbarManagerDialog{
    CDlgToolBarSetting::kTemplateId,
    "工具栏设置",
    0,
    0,
    160,
    140,
    {{IDOK, pv::mfc::ControlKind::DefPushButton, "确定", 20, 118, 50, 14},
     {IDCANCEL, pv::mfc::ControlKind::PushButton, "取消", 90, 118, 50, 14}}};
const pv::mfc::DialogTemplateRegistration kToolbarManagerRegistration(kToolbarManagerDialog);

}  // namespace

BOOL CDlgToolBarSetting::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    const std::vector<int> tops = CheckBoxTops(client.Height(), static_cast<int>(toolbars_.size()));
    for (std::size_t i = 0; i < toolbars_.size(); ++i) {
        auto box = std::make_unique<CButton>();
        const CRect place(20, tops[i], client.right - 20, tops[i] + 20);
        box->Create(toolbars_[i].name, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, place, this,
                    kFirstCheckBox + static_cast<UINT>(i));
        box->SetCheck(toolbars_[i].shown ? BST_CHECKED : BST_UNCHECKED);
        checkBoxes_.push_back(std::move(box));
    }
    return TRUE;
}

void CDlgToolBarSetting::OnOK() {
    for (std::size_t i = 0; i < toolbars_.size() && i < checkBoxes_.size(); ++i)
        toolbars_[i].shown = checkBoxes_[i]->GetCheck() == BST_CHECKED;
    CDialog::OnOK();
}

bool CToolBarWrap::Create(CWnd* frame, const ToolBarEntry& entry, const CString& folder) {
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (!bar_.CreateEx(frame, TBSTYLE_FLAT, kStyle, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR)) return false;
    const CString files[] = {entry.normalImage, entry.hotImage, entry.disabledImage};
    for (std::size_t state = 0; state < images_.size(); ++state) {
        images_[state].Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 10);
        CBitmap bitmap;
        if (bitmap.LoadFromFile(folder + files[state])) images_[state].Add(&bitmap, CToolBarMng::kMaskColour);
    }
    bar_.SetWindowText(entry.name);
    bar_.SetButtons(nullptr, static_cast<int>(entry.buttons.size()));
    for (std::size_t j = 0; j < entry.buttons.size(); ++j) {
        const int index = static_cast<int>(j);
        bar_.SetButtonInfo(index, entry.buttons[j].commandId, TBBS_BUTTON, index);
        if (!entry.buttons[j].dropDown) continue;
        bar_.SetButtonStyle(index, TBSTYLE_DROPDOWN);
        bar_.GetToolBarCtrl().SetExtendedStyle(bar_.GetToolBarCtrl().GetExtendedStyle() | TBSTYLE_EX_DRAWDDARROWS);
    }
    bar_.GetToolBarCtrl().SetImageList(&images_[0]);
    bar_.GetToolBarCtrl().SetHotImageList(&images_[1]);
    bar_.GetToolBarCtrl().SetDisabledImageList(&images_[2]);
    return true;
}

CString CToolBarMng::Folder() const { return frame_ ? frame_->GetModuleDir() + "GjData\\ToolBar\\" : CString(); }

void CToolBarMng::Build() {
    if (frame_ == nullptr || frame_->GetCmdMng() == nullptr) return;
    toolbars_ = ReadToolBarFile(Folder() + "ToolBar.xml", *frame_->GetCmdMng());
    windows_.clear();
    for (const ToolBarEntry& entry : toolbars_) {
        auto window = std::make_unique<CToolBarWrap>();
        if (!window->Create(frame_->GetFrameWnd(), entry, Folder())) {
            toolbars_.resize(windows_.size());
            complete_ = false;
            return;
        }
        windows_.push_back(std::move(window));
    }
    complete_ = true;
    ShowAndDock();
}

void CToolBarMng::ShowAndDock() {
    auto* frame = frame_ ? dynamic_cast<CFrameWnd*>(frame_->GetFrameWnd()) : nullptr;
    for (std::size_t i = 0; i < windows_.size(); ++i)
        windows_[i]->Bar().ShowWindow(toolbars_[i].shown ? SW_SHOW : SW_HIDE);
    if (frame == nullptr) return;
    CToolBar* previous = nullptr;
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        if (!toolbars_[i].shown) continue;
        CToolBar& bar = windows_[i]->Bar();
        bar.EnableDocking(CBRS_ALIGN_TOP);
        frame->DockControlBar(&bar);
        if (previous == nullptr) {
            frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        } else {
            // Just right of the one before: the same row.
            frame->RecalcLayout(TRUE);
            CRect place;
            previous->GetWindowRect(&place);
            place.OffsetRect(1, 0);
            const DWORD style = previous->GetBarStyle();
            const UINT side = (style & CBRS_ALIGN_TOP)      ? AFX_IDW_DOCKBAR_TOP
                              : (style & CBRS_ALIGN_BOTTOM) ? AFX_IDW_DOCKBAR_BOTTOM
                              : (style & CBRS_ALIGN_LEFT)   ? AFX_IDW_DOCKBAR_LEFT
                                                            : AFX_IDW_DOCKBAR_RIGHT;
            frame->DockControlBar(&bar, side, &place);
        }
        previous = &bar;
    }
}

bool CToolBarMng::EditSettings() {
    std::vector<ToolBarEntry> chosen = complete_ ? toolbars_ : std::vector<ToolBarEntry>();
    CDlgToolBarSetting dialog(chosen);
    if (dialog.DoModal() != IDOK) return false;
    if (!complete_) return true;
    toolbars_ = std::move(chosen);
    WriteToolBarShowFlags(Folder() + "ToolBar.xml", toolbars_);
    ShowAndDock();
    return true;
}

std::string CToolBarMng::Describe() const {
    std::ostringstream out;
    if (windows_.empty()) out << "No toolbars.\n";
    auto* frame = frame_ ? dynamic_cast<CFrameWnd*>(frame_->GetFrameWnd()) : nullptr;
    // The row as the user sees it: a toolbar switched off stays docked, hidden.
    std::vector<CControlBar*> top = frame ? frame->GetDockedBars(CBRS_ALIGN_TOP) : std::vector<CControlBar*>();
    std::erase_if(top, [](const CControlBar* bar) { return !bar->IsVisible(); });
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        const CToolBarWrap& window = *windows_[i];
        const CToolBar& bar = window.Bar();
        out << "Toolbar \"" << toolbars_[i].name.str() << "\": " << (bar.IsVisible() ? "shown" : "hidden");
        const auto place = std::find(top.begin(), top.end(), &bar);
        if (place != top.end()) out << ", top row place " << (place - top.begin()) + 1;
        out << "; images " << window.Images(0).GetImageCount() << '/' << window.Images(1).GetImageCount() << '/'
            << window.Images(2).GetImageCount() << '\n';
        for (int j = 0; j < bar.GetCount(); ++j) {
            UINT id = 0;
            UINT style = 0;
            int image = 0;
            bar.GetButtonInfo(j, id, style, image);
            out << "  " << toolbars_[i].buttons[static_cast<std::size_t>(j)].commandName.str() << " (" << id << ")"
                << (style == TBSTYLE_DROPDOWN ? " drop-down" : "") << " image " << image << " tip \""
                << bar.GetButtonTip(j).str() << "\"\n";
        }
    }
    return out.str();
}

}  // namespace memberbrowser
