// Commands that only open a dialog: the drawing preview, the section library, the
// section type editor and the user section dialog.

#include "OwnTypes/OwnTypesDlg.h"
#include "PvBaseTools/ModuleResources.h"
#include "PvProfiles/SectionDialogs.h"
#include "aced/main_frame.h"
#include "dwg_preview_dlg.h"
#include "mfc/control_bar.h"
#include "panel_commands.h"

namespace pvhub {

void PreviewDrawing() {
    const CModuleResourceScope resources(reinterpret_cast<const void*>(&PreviewDrawing));
    CDwgPreviewDlg dialog;
    dialog.DoModal();
}

void OpenSectionLibrary() {
    CWnd* frame = acedGetAcadFrame();
    ExportFunction::ShowSectionMgrDlg(nullptr, frame, frame);
}

void EditSectionTypes() { ExportFunction::EditSectionTypeDlg(); }

void EditUserSections() {
    const long noObject = 0;
    showOwnTypesDlg(noObject, nullptr);
}

}  // namespace pvhub
