/*
 * A combo box that keeps one tick per item in a vector parallel to the list's strings, with the
 * adapter through which scripts set and describe the ticks. AddItem and ResetItems change strings
 * and ticks together; adding or deleting strings through the base class alone would put the two
 * out of step.
 */
#include "PvQuickBar/CheckComboBox.h"

#include <sstream>

#include "mfc/dialog_driver.h"

IMPLEMENT_DYNAMIC(CCheckComboBox, CComboBox)

int CCheckComboBox::AddItem(LPCTSTR text, BOOL checked) {
    const int index = AddString(text);
    if (index < 0) return index;
    // A sorted box may place the text anywhere, so the tick goes in at the index AddString
    // returned and the later ticks move up with their items. A negative index, a failed add, has
    // left before this.
    checks_.insert(checks_.begin() + index, checked != FALSE);
    return index;
}

void CCheckComboBox::ResetItems() {
    ResetContent();
    checks_.clear();
}

int CCheckComboBox::GetCheck(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= checks_.size()) return -1;
    return checks_[static_cast<std::size_t>(index)] ? 1 : 0;
}

BOOL CCheckComboBox::SetCheck(int index, BOOL checked) {
    if (index < 0 || static_cast<std::size_t>(index) >= checks_.size()) return FALSE;
    checks_[static_cast<std::size_t>(index)] = checked != FALSE;
    return TRUE;
}

namespace {

class CheckComboAdapter : public pv::ui::ControlAdapter {
public:
    std::string Kind(const CWnd&) const override { return "checkcombo"; }
    // An item given as a number is used as the index; other text must match exactly, and the first
    // equal item wins. Without a match the index stays -1, which SetCheck refuses just as it does
    // one past the end. A state other than BST_CHECKED unticks.
    void Check(CWnd& control, const std::optional<std::string>& item, int state) override {
        auto& combo = static_cast<CCheckComboBox&>(control);
        if (!item) throw pv::ui::DriverError("a check combo box ticks items: check <control> <item>");
        int index = -1;
        if (auto number = pv::ui::ItemIndex(*item)) {
            index = *number;
        } else {
            for (int i = 0; i < combo.GetCount() && index < 0; ++i) {
                CString text;
                combo.GetLBText(i, text);
                if (text.str() == *item) index = i;
            }
        }
        if (!combo.SetCheck(index, state == BST_CHECKED)) throw pv::ui::DriverError("no item " + *item);
    }
    std::string Describe(const CWnd& control) const override {
        const auto& combo = static_cast<const CCheckComboBox&>(control);
        std::ostringstream out;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            out << "\n    [" << (combo.GetCheck(i) == 1 ? 'x' : ' ') << "] \"" << text.str() << "\"";
        }
        return out.str();
    }
};

const pv::ui::ControlAdapterRegistration g_adapter(RUNTIME_CLASS(CCheckComboBox),
                                                   std::make_shared<CheckComboAdapter>());

}  // namespace
