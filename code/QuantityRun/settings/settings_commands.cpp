#include "settings_commands.h"

#include "PvBaseTools/ModuleResources.h"
#include "calc_items_dlg.h"
#include "rule_list_dlg.h"

namespace quantityrun {

namespace {
// Each dialog saves what it changes itself: its result tells the command nothing.
template <class Dialog, class... Args>
void ShowModal(Args... args) {
    const CModuleResourceScope resources(reinterpret_cast<const void*>(&EditCalculationItems));
    Dialog dialog(args...);
    dialog.DoModal();
}
}  // namespace

void EditCalculationItems() { ShowModal<CDlgDispAdvSet>(nullptr, CDlgDispAdvSet::kItemPage); }
void EditBillItemRules() { ShowModal<CDlgCalRule>(); }
void EditNodeRules() { ShowModal<CDlgNodeRule>(); }

}  // namespace quantityrun
