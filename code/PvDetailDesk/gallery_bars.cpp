/*
 * Builds the dialog's two bars from ordinary windows. The status bar keeps one text per pane and
 * shows them joined in a single line; the toolbar is a row of push buttons, each kept with its
 * command id. Captions come from GalleryCommandString, whose strings hold the caption before a
 * newline and the tip after it, the half that ToolTipOfString returns.
 */
#include "gallery_bars.h"

#include "gallery_rules.h"

void CGalleryStatusBar::SetParts(const std::vector<int>& rightEdges) {
    rights_ = rightEdges;
    // With the same number of panes the texts survive, so a resize of the dialog loses nothing;
    // added panes start empty.
    texts_.resize(rights_.size());
    ShowTexts();
}

void CGalleryStatusBar::SetPaneText(int part, const CString& text) {
    if (part < 0 || part >= static_cast<int>(texts_.size())) return;
    texts_[part] = text;
    ShowTexts();
}

CString CGalleryStatusBar::GetPaneText(int part) const {
    return part >= 0 && part < static_cast<int>(texts_.size()) ? texts_[part] : CString();
}

void CGalleryStatusBar::ShowTexts() {
    // Until the window exists, texts are only stored; the next call that sets parts or a text
    // shows them.
    if (GetSafeHwnd() == nullptr) return;
    CString shown;
    // Empty panes keep their separator: "A" and "" give "A | ".
    for (std::size_t i = 0; i < texts_.size(); ++i) shown += (i > 0 ? " | " : "") + texts_[i];
    SetWindowText(shown);
}

bool CGalleryToolBar::Create(CWnd& parent, const std::vector<UINT>& commands) {
    // Clears an earlier row first, so that creating twice does not leave two sets of buttons.
    Destroy();
    int left = 1;
    for (UINT command : commands) {
        auto button = std::make_unique<CButton>();
        const CString text = GalleryCommandString(command);
        // A string without a newline is the caption as a whole.
        const CString caption = text.Left(text.Find('\n') < 0 ? text.GetLength() : text.Find('\n'));
        const CRect place(left, 3, left + kButtonWidth, 3 + kButtonHeight);
        // The command doubles as the control id, so a click reaches the parent's message map as
        // that command. After a failure the buttons made so far stay listed until Destroy.
        if (!button->Create(caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, place, &parent, command)) return false;
        left += kButtonWidth;
        buttons_.emplace_back(command, std::move(button));
    }
    created_ = true;
    shown_ = true;
    return true;
}

void CGalleryToolBar::Destroy() {
    for (auto& [command, button] : buttons_)
        if (button->GetSafeHwnd() != nullptr) button->DestroyWindow();
    buttons_.clear();
    created_ = false;
}

void CGalleryToolBar::EnableAll(bool enable) {
    for (auto& [command, button] : buttons_) button->EnableWindow(enable ? TRUE : FALSE);
}

void CGalleryToolBar::ShowAll(bool show) {
    for (auto& [command, button] : buttons_) button->ShowWindow(show ? SW_SHOW : SW_HIDE);
    shown_ = show;
}

void CGalleryToolBar::UpdateButtons(const std::function<std::optional<bool>(UINT)>& rule) {
    // While hidden, the buttons keep the state that EnableAll gave them.
    if (!shown_) return;
    for (auto& [command, button] : buttons_)
        if (const std::optional<bool> enabled = rule(command)) button->EnableWindow(*enabled ? TRUE : FALSE);
}

CButton* CGalleryToolBar::Button(UINT command) {
    for (auto& [id, button] : buttons_)
        if (id == command) return button.get();
    return nullptr;
}

CString ToolTipOfString(const CString& text, int bufferChars) {
    const int newline = text.Find('\n');
    CString tip = newline < 0 ? text : text.Mid(newline + 1);
    if (bufferChars <= 0) return "";
    // Cut on whole characters: a tip never ends in half a character.
    while (tip.GetLength() > bufferChars - 1) {
        // Steps back over UTF-8 continuation bytes to the start of the last character and drops it
        // whole. For two characters of 3 bytes and a buffer of 6, the limit is 5 to leave room for
        // the terminator: cut goes from 5 to 3 and the first character remains.
        int cut = tip.GetLength() - 1;
        while (cut > 0 && (static_cast<unsigned char>(tip[cut]) & 0xC0) == 0x80) --cut;
        tip = tip.Left(cut);
    }
    return tip;
}

CString GalleryCommandString(UINT command) {
    using namespace gallery::cmd;
    switch (command) {
        case kBarNewType: return "新建类别\n新建类别";
        case kBarAddEquipment: return "增加构件\n增加构件";
        case kBarDelete: return "删除\n删除";
        case kBarEdit2d: return "编辑2d图形\n编辑2d图形";
        case kBarEdit3d: return "编辑3d图形\n编辑3d图形";
        case kBarLayout: return "布局\n布局";
        case kBarMerge: return "图库合并\n图库合并";
        case kBarExport: return "图库导出\n图库导出";
        case kBarImport: return "图库导入\n图库导入";
        // An unknown command gives an empty string, and so an empty caption and tip.
        default: return "";
    }
}
