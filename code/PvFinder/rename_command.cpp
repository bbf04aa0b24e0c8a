// mcgh: gives the selected members another attribute name of the first member's group.
#include "PvBaseTools/SpecialSelect.h"
#include "PvEntities/SteelData.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "edit_commands.h"
#include "rename_dialog.h"

namespace pvfinder {

namespace {

// The attribute name of the first id that opens as a steel entity; empty when none does.
CString ReferenceName(const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        PvSteelData* steel = nullptr;
        if (acdbOpenObject(steel, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        const CString name = steel->GetAttName();
        steel->close();
        return name;
    }
    return CString();
}

// The name without its last two components; empty when it has fewer than two backslashes.
CString GroupFolder(const CString& name) {
    const int last = name.ReverseFind('\\');
    if (last < 0) return CString();
    const CString kindPath = name.Left(last);
    const int kind = kindPath.ReverseFind('\\');
    return kind < 0 ? CString() : kindPath.Left(kind);
}

}  // namespace

void RenameMembers() {
    SpecialSelect select(-1, nullptr, 0.0, 0);
    acutPrintf("\n选择构件:");
    if (select.doIt() == 0) return;
    const AcDbObjectIdArray ids = select.GetObjIdArray();
    const CString folder = GroupFolder(ReferenceName(ids));
    if (folder.IsEmpty()) return;
    // Connection nodes keep their names.
    if (folder.Find("钢结构\\框架节点") >= 0 || folder.Find("钢结构\\门刚节点") >= 0) return;
    CAttNameChangeDlg dialog;
    dialog.m_folder = folder;
    dialog.m_ids = ids;
    dialog.DoModal();
}

}  // namespace pvfinder
