// The purlin commands: the sag-rod parameters (wlxx).

#include "PvBaseTools/ModuleResources.h"
#include "placement_commands.h"
#include "purlins/purlin_option_dlg.h"

namespace pvhub {

void PurlinOptions() {
    CModuleResourceScope resources(reinterpret_cast<const void*>(&PurlinOptions));
    CPurlinOptionDlg dialog;
    dialog.DoModal();
}

}  // namespace pvhub
