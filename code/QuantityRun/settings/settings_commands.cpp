#include "settings_commands.h"

#include "PvBaseTools/ModuleResources.h"
#include "PvProjectStore/Project.h"
#include "calc_items_dlg.h"
#include "drawing_refusals.h"
#include "mfc/app.h"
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

// The rule dialogs bring the project's results in line with the rules they change, from
// the drawing open: only the project's own drawing may be read for that. Without a
// project they have no results to load, and write none.
bool RefusedOnOtherDrawing(const char* consequence) {
    if (CIProject::GetPrjPath().IsEmpty()) return false;
    const CString refusal = OtherDrawingRefusal(consequence);
    if (refusal.IsEmpty()) return false;
    AfxMessageBox(refusal, MB_OK);
    return true;
}
}  // namespace

void EditCalculationItems() { ShowModal<CDlgDispAdvSet>(nullptr, CDlgDispAdvSet::kItemPage); }

void EditBillItemRules() {
    if (!RefusedOnOtherDrawing("，计算规则设置没有打开，工程和结果文件保持原样!")) ShowModal<CDlgCalRule>();
}

void EditNodeRules() {
    if (!RefusedOnOtherDrawing("，节点工程量设置没有打开，工程和结果文件保持原样!")) ShowModal<CDlgNodeRule>();
}

}  // namespace quantityrun
