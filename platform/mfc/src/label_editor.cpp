/*
 * Runs one in-place label edit at a time: Begin cancels the last one and makes a child edit, and
 * End destroys it and hands back its text.
 */
#include "label_editor.h"

#include <memory>

#include "window_record.h"

namespace pv::mfc {

CEdit* LabelEditor::Begin(CWnd& control, const CRect& place, const CString& text) {
    End(true);
    auto edit = std::make_unique<CEdit>();
    if (!edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, place, &control, 0)) return nullptr;
    edit->SetWindowText(text);
    edit->SetSel(0, -1);
    edit->SetFocus();
    edit_ = edit->m_hWnd;
    // Taken now because the move below empties edit.
    CEdit* made = edit.get();
    // The window owns its object: it goes with the control too.
    edit->Record()->defaultObject = std::move(edit);
    return made;
}

CEdit* LabelEditor::Edit() const { return edit_ != nullptr ? dynamic_cast<CEdit*>(TargetOf(edit_)) : nullptr; }

std::optional<CString> LabelEditor::End(bool cancel) {
    CEdit* edit = Edit();
    // Cleared before DestroyWindow, so code that runs while the window goes finds no active edit.
    edit_ = nullptr;
    if (edit == nullptr) return std::nullopt;
    CString text;
    edit->GetWindowText(text);
    edit->DestroyWindow();
    if (cancel) return std::nullopt;
    return text;
}

}  // namespace pv::mfc
