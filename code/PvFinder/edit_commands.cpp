// The editing commands of the search module: deleting members and showing the names
// of the previous selection's members.
#include "edit_commands.h"

#include "PvBaseTools/ModuleResources.h"
#include "PvBaseTools/SpecialSelect.h"
#include "PvEntities/SteelData.h"
#include "acdb/open_object.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "acrx/result_codes.h"
#include "name_tree_dialog.h"

namespace pvfinder {

void DeleteMembers() {
    SpecialSelect select(-1, nullptr, 0.0, 0);
    acutPrintf("\n选择删除构件:");
    if (select.doIt() == 0) return;
    const AcDbObjectIdArray ids = select.GetObjIdArray();
    for (int i = 0; i < ids.length(); ++i) {
        // An erased member no longer opens, so the selection could not take its
        // highlight back, and an UNDO would bring it back highlighted.
        SpecialSelect::HightLightAsighObject(ids[i], false);
        PvSteelData* steel = nullptr;
        if (acdbOpenObject(steel, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        steel->erase();
        steel->close();
    }
}

void HighlightPrevious() {
    CGuoLvQiDlg dialog;
    ads_name set;
    if (acedSSGet("P", nullptr, nullptr, nullptr, set) == RTNORM) {
        Adesk::Int32 count = 0;
        acedSSLength(set, &count);
        for (Adesk::Int32 i = 0; i < count; ++i) {
            ads_name name;
            AcDbObjectId id;
            if (acedSSName(set, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) continue;
            PvSteelData* steel = nullptr;
            if (acdbOpenObject(steel, id, AcDb::kForRead) != Acad::eOk) continue;
            // Every member is highlighted, whatever its name.
            dialog.m_names.Add(steel->GetAttName());
            steel->highlight();
            steel->close();
        }
        acedSSFree(set);
    }
    const CModuleResourceScope resources(&kNameTreeDialog);
    dialog.DoModal();
}

}  // namespace pvfinder
