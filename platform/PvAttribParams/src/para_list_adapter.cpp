// What the user does to the parameter list: selects a row (by caption or "#n") and
// types the row's new value.

#include "PvAttribParams/PvParaList.h"
#include "mfc/dialog_driver.h"

namespace {

// Lets the dialog driver work a PvParaList. Selecting, clicking and describing go to the list
// view's adapter; typing is handled here, because a new value has to pass through EditCell to
// reach the cell and the update callbacks.
class ParaListAdapter : public pv::ui::ControlAdapter {
public:
    explicit ParaListAdapter(pv::ui::ControlAdapter& listView) : listView_(listView) {}
    std::string Kind(const CWnd&) const override { return "paralist"; }
    void Select(CWnd& control, const std::string& item) override { listView_.Select(control, item); }
    void Click(CWnd& control, const std::optional<std::string>& item) override { listView_.Click(control, item); }
    void SetText(CWnd& control, const std::string& text) override {
        auto& list = static_cast<PvParaList&>(control);
        // Without a selected row this is -1, which EditCell refuses, and the refusal becomes the
        // driver error.
        const int row = list.GetNextItem(-1, LVNI_SELECTED);
        if (!list.EditCell(row, text.c_str()))
            throw pv::ui::DriverError("parameter list " + std::to_string(list.GetDlgCtrlID()) + " has no row selected");
    }
    std::string Describe(const CWnd& control) const override { return listView_.Describe(control); }

private:
    // Held by reference, so the list view's adapter has to outlive this one.
    pv::ui::ControlAdapter& listView_;
};

const pv::ui::ControlAdapterRegistration paraListAdapterRegistration(
    RUNTIME_CLASS(PvParaList), std::make_shared<ParaListAdapter>(pv::ui::AdapterOf(CListCtrl())));

}  // namespace
