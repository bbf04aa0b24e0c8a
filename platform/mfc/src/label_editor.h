#pragma once
// The in-place edit over an item's label while the user types a new one: a child edit
// of the tree or list view holding the label's text. Both controls keep one.
#include <optional>

#include "mfc/controls.h"

namespace pv::mfc {

class LabelEditor {
public:
    // Puts an edit holding the text over the place; null when it cannot be made.
    CEdit* Begin(CWnd& control, const CRect& place, const CString& text);
    bool Active() const { return Edit() != nullptr; }
    CEdit* Edit() const;
    // Takes the edit away: the text typed into it, nothing when the edit was cancelled.
    std::optional<CString> End(bool cancel);

private:
    HWND edit_ = nullptr;
};

}  // namespace pv::mfc
