// Redrawing an equipment's 2D or 3D graphic from the drawing, then bringing the new
// block definitions into every floor drawing of the project.
#include <algorithm>
#include <memory>
#include <vector>

#include "PvDetailData/EquipmentData.h"
#include "PvDetailDesk/EquipMngDlg.h"
#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/Project.h"
#include "aced/main_frame.h"
#include "mfc/control_bar.h"
#include "acdb/host_services.h"
#include "drawing_access.h"

namespace {

// The CAD main window takes input while the dialog steps aside, and gives it back.
void LendInputToHost(CDialog& dialog, bool lend) {
    CWnd* frame = acedGetAcadFrame();
    if (lend) {
        dialog.ShowWindow(SW_HIDE);
        if (frame != nullptr) {
            frame->EnableWindow(TRUE);
            frame->SetFocus();
        }
        return;
    }
    dialog.ShowWindow(SW_SHOW);
    if (frame != nullptr) frame->EnableWindow(FALSE);
    dialog.EnableWindow(TRUE);
    dialog.SetFocus();
}

}  // namespace

void CEquipMngDlg::EditGraphic(int kind) {
    if (m_List.GetItemCount() == 0) return;
    const int selected = SelectedListItem();
    if (selected < 0) return;
    const CString name = m_List.GetItemText(selected, 0);
    const CString path = GetSelectedPath();
    if (path.IsEmpty()) return;
    const CString key = NameToFileKey(path);
    EQUIPMENT::InfoStruct info;
    if (!CIEquipmentData::GetEquipmentInfo(path + "\\" + name, info)) return;
    LendInputToHost(*this, true);
    if (m_TypeFiles.ReDefBlk(info.m_strNodeIndex, kind, m_nMode) != 1) {
        LendInputToHost(*this, false);
        return;
    }
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    if (kind == 1) m_TypeFiles.InsertBlockAndSave(info.m_strNodeIndex, key, working, "");
    FloorPass(info.m_strNodeIndex, key);
    LendInputToHost(*this, false);
    ShowSlidesAt(m_TypeFiles.FindSlide(info.m_strNodeIndex));
    MarkChanged();
}

void CEquipMngDlg::FloorPass(const CString& nodeIndex, const CString& key) {
    FloorInfoArray floors;
    CIFloorData::GetAllFloorInfo(floors);
    const CString current = CIProject::GetCurFloor();
    const CString projectFolder = Places().projectFolder;
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    const CString openFile = working != nullptr ? gallery::detail::FileOfDrawing(*working) : CString();
    // Floors may share a drawing file (the template's two floors share main.dwg): each
    // drawing is updated once, and the open drawing's file is never written from its
    // last saved copy behind the open drawing's back: the open drawing is saved instead.
    bool openDone = false;
    std::vector<CString> written;
    for (const FloorItemInfo* floor : floors) {
        const CString file = projectFolder + "/" + floor->m_strFileName;
        if (floor->m_strName == current || gallery::detail::SameFile(file, openFile)) {
            if (!openDone) m_TypeFiles.InsertBlockAndSave(nodeIndex, key, working, "");
            openDone = true;
            continue;
        }
        const auto same = [&file](const CString& done) { return gallery::detail::SameFile(file, done); };
        if (std::any_of(written.begin(), written.end(), same)) continue;
        // A floor drawing that cannot be opened is skipped; the others still follow.
        const std::unique_ptr<AcDbDatabase> side = gallery::detail::ReadDrawing(file);
        if (side == nullptr) continue;
        m_TypeFiles.InsertBlockAndSave(nodeIndex, key, side.get(), file);
        written.push_back(file);
    }
}
