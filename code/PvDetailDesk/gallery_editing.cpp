// New types and equipment, renames and deletions. Every change is written to the
// library when it is made, so the library on disk and the holder files never disagree,
// whichever way the dialog ends.
#include <cstdlib>

#include "PvAttribStore/AttData.h"
#include "PvAttribStore/AttDataMng.h"
#include "PvAttribStore/AttDataNodes.h"
#include "XmlNodeStore/child_walk.h"
#include "PvAttribStore/InterItem.h"
#include "PvDetailData/EquipmentData.h"
#include "PvDetailDesk/EquipMngDlg.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "PvProjectStore/Project.h"
#include "PvSysStore/ItemAtt.h"
#include "gallery_boxes.h"
#include "gallery_rules.h"
#include "mfc/label_edit.h"

using namespace gallery;

namespace {
CString SystemFile(const gallery::GalleryPlaces& places, const char* name) { return places.systemFolder + "/" + name; }
}  // namespace

// The name AddNewType returns, not the one asked for, goes into the tree and the file key, so both
// match the library. An empty name means nothing was added, and nothing else is touched.
void CEquipMngDlg::NewType() {
    const CString path = GetSelectedPath();
    if (path.IsEmpty()) return;
    const CString name = CIEquipmentData::AddNewType(path, "新类型", EQUIPMENT::EquItem);
    if (name.IsEmpty()) return;
    CIEquipmentData::Save();
    // Taken before the new item is selected, because the new item hangs below the node selected
    // now.
    const HTREEITEM parent = m_Tree.GetSelectedItem();
    const HTREEITEM added = m_Tree.InsertItem(name, 6, 7, parent, TVI_LAST);
    m_TypeFiles.CreateType(NameToFileKey(path + "\\" + name), EquipDirSlash());
    m_Tree.Expand(parent, TVE_EXPAND);
    m_Tree.SelectItem(added);
    MarkChanged();
}

// The library record comes first because its node index names both the blocks and the slides. The
// blocks come next, and only when they exist is the addition saved and shown in the list; the
// slides follow under the same index.
void CEquipMngDlg::AddEquipment() {
    const CString path = GetSelectedPath();
    if (m_Tree.GetSelectedItem() == nullptr || path.IsEmpty()) return;
    const int level = SelectedLevel();
    if ((level == 2 || level == 3) && !HolderDrawingExists(path)) {
        // A sub-category, or a type that holds no equipment yet, gets its drawing now; a
        // type whose equipment lost theirs would get blocks and thumbnails out of step.
        if (level == 3 && HoldsEquipmentWithoutDrawing(path)) {
            WarnBox("类型“" + path + "”缺少图形文件" + NameToFileKey(path) + ".dwg,不能增加构件");
            return;
        }
        m_TypeFiles.CreateType(NameToFileKey(path), EquipDirSlash());
    }
    const CString name = CIEquipmentData::AddNewType(path, "新设备", EQUIPMENT::EquRec);
    if (name.IsEmpty()) return;
    EQUIPMENT::InfoStruct info;
    if (!CIEquipmentData::GetEquipmentInfo(path + "\\" + name, info)) return;
    const GalleryPlaces places = Places();
    // Any result but 0 means the blocks were not made.
    if (m_TypeFiles.CreateTempBlkDef(SystemFile(places, "SldTemp.dwg"), info.m_strNodeIndex) != 0) {
        // No blocks, no equipment: the gallery takes it back.
        CIEquipmentData::Delete(path + "\\" + name);
        CIEquipmentData::Save();
        MarkChanged();
        return;
    }
    CIEquipmentData::Save();
    // The count before the addition is the new row's index: with 4 rows, numbered 0 to 3, the new
    // one is row 4.
    const int index = m_List.GetItemCount();
    ListAddItem(info.m_strNodeName);
    SelectListItem(index);
    m_TypeFiles.Add2dSlide(info.m_strNodeIndex, SystemFile(places, "SldTemp2d.sld"));
    m_TypeFiles.Add3dSlide(info.m_strNodeIndex, SystemFile(places, "SldTemp3d.sld"));
    // Both slides are added before the libraries are saved and the thumbnails shown.
    m_TypeFiles.SaveLibs();
    ShowSlidesAt(index);
    ShowEquipmentStatus();
    MarkChanged();
}

// Renames the node in the library only; the tree's label is left to EndTreeRename. False means the
// library keeps the old name.
bool CEquipMngDlg::RenameTreeNode(HTREEITEM item, const CString& newName) {
    if (!CheckNameChars(newName)) return false;
    // The node edited, whichever is selected by now.
    CString dir;
    if (item == nullptr || !m_Tree.GetItemDir(dir, item)) return false;
    const CString path = NamePathOfTreeDir(m_strRootPath, dir);
    // A path without a backslash is a top node, which cannot be renamed.
    if (path.IsEmpty() || path.Find('\\') < 0) return false;
    // The new name must be free among the siblings: renaming A\B to C looks for A\C.
    if (CIEquipmentData::IsExistDir(ParentOfPath(path) + "\\" + newName)) {
        WarnBox("该类型已存在,请重新命名");
        return false;
    }
    if (!CIEquipmentData::ReSetName(path, newName)) return false;
    CIEquipmentData::Save();
    MarkChanged();
    return true;
}

void CEquipMngDlg::StartTreeRename() {
    // Label editing is on only while a rename runs; the in-place edit belongs to the
    // tree, and its end comes back as TVN_ENDLABELEDIT.
    const HTREEITEM item = m_Tree.GetSelectedItem();
    if (item == nullptr) return;
    m_Tree.ModifyStyle(0, TVS_EDITLABELS);
    // If no edit starts, no end notification will come to switch label editing off, so it is done
    // here.
    if (m_Tree.EditLabel(item) == nullptr) m_Tree.ModifyStyle(TVS_EDITLABELS, 0);
}

// Ends the edit that StartTreeRename began. An absent text means the edit was cancelled. The
// result tells whether the new label was taken.
bool CEquipMngDlg::EndTreeRename(HTREEITEM item, const std::optional<CString>& newText) {
    // Comes before every early return, so label editing is switched off however the edit ended.
    m_Tree.ModifyStyle(TVS_EDITLABELS, 0);
    if (m_bReadOnly || !newText || item == nullptr) return false;
    // An edit ended without a change (selecting another item at once) renames nothing.
    if (*newText == m_Tree.GetItemText(item)) return false;
    CStringArray params;
    params.Add(*newText);
    CString number;
    // The parameters are strings, so the item handle travels as its decimal value, after the new
    // name.
    number.Format("%llu", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(item)));
    params.Add(number);
    // The label changes only after the change was accepted, so a refused name leaves the old one
    // in the tree.
    if (!m_TreeBase.Change(params)) return false;
    m_Tree.SetItemText(item, *newText);
    return true;
}

// A null text pointer is how the control reports a cancelled edit; TRUE as the result lets the
// tree keep the new label.
void CEquipMngDlg::OnTreeEndLabelEdit(NMHDR* header, LRESULT* result) {
    const auto* info = reinterpret_cast<const NMTVDISPINFO*>(header);
    const std::optional<CString> text =
        info->item.pszText != nullptr ? std::optional<CString>(info->item.pszText) : std::nullopt;
    *result = EndTreeRename(info->item.hItem, text) ? TRUE : FALSE;
}

void CEquipMngDlg::StartListRename() {
    const int selected = SelectedListItem();
    if (GetSelectedPath().IsEmpty() || selected < 0) return;
    // A list view must have the focus before it can start a label edit.
    m_List.SetFocus();
    m_List.EditLabel(selected);
}

void CEquipMngDlg::OnListDblClick(NMHDR*, LRESULT* result) {
    *result = 0;
    StartListRename();
}

// Renames the equipment in the library first and the row after it, so a refusal at any check
// leaves both with the old name.
bool CEquipMngDlg::EndListRename(int item, const std::optional<CString>& newText) {
    if (m_bReadOnly || !newText || newText->IsEmpty() || item < 0 || item >= m_List.GetItemCount()) return false;
    // The equipment edited, whichever is selected by now: the list still shows its
    // old name. An edit ended without a change (another item clicked at once) renames
    // nothing.
    const CString oldName = m_List.GetItemText(item, 0);
    if (*newText == oldName) return false;
    const CString folder = GetSelectedPath();
    if (folder.IsEmpty() || !CheckNameChars(*newText)) return false;
    // Names need only be unique within the selected holder.
    if (CIEquipmentData::IsExistDir(folder + "\\" + *newText)) {
        WarnBox("该名称已存在,请重新命名");
        return false;
    }
    if (!CIEquipmentData::ReSetName(folder + "\\" + oldName, *newText)) return false;
    CIEquipmentData::Save();
    m_List.SetItemText(item, 0, *newText);
    ShowEquipmentStatus();
    MarkChanged();
    return true;
}

// The result stays 0, so the control does not apply the text itself; EndListRename sets the row
// when the rename succeeds.
void CEquipMngDlg::OnListEndLabelEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* info = reinterpret_cast<const NMLVDISPINFO*>(header);
    const std::optional<CString> text =
        info->item.pszText != nullptr ? std::optional<CString>(info->item.pszText) : std::nullopt;
    EndListRename(info->item.iItem, text);
}

// Searches the project's stored items for one whose value is this file key. The deletions call it
// first, so a graphic still referred to is not removed. An empty key or a missing store counts as
// not used.
bool CEquipMngDlg::IsGraphicUsed(const CString& graphicKey) {
    if (graphicKey.IsEmpty()) return false;
    // Every item of the store, however deep its folder lies, from each top node of
    // the store's data down.
    CStringArray folders;
    CAttDataNode* data = CAttDataMng::instance() != nullptr ? CAttDataMng::instance()->GetDataNode() : nullptr;
    if (data == nullptr) return false;
    pv::xmlstore::ForEachChild(*data, [&](CXMLBase& child) {
        folders.Add(child.GetNodeName());
        return true;
    });
    for (INT_PTR f = 0; f < folders.GetSize(); ++f) {
        CStringArray items;
        if (!CIAttData::GetAllItem(folders[f], items)) continue;
        for (INT_PTR i = 0; i < items.GetSize(); ++i) {
            SectInfoStruct info;
            // The value is compared only for items of type 2; the first match ends the search.
            if (CInterItem::GetSectInfo(items[i], info) && info.itemtype == 2 && info.value == graphicKey) return true;
        }
    }
    return false;
}

// Deletes the selected node with its holder files. The checks and the question all come before the
// first change, so refusing or answering No leaves everything as it was.
void CEquipMngDlg::DeleteTreeNode() {
    const CString path = GetSelectedPath();
    const HTREEITEM item = m_Tree.GetSelectedItem();
    if (item == nullptr || path.IsEmpty()) return;
    // A node whose state is "1" is protected only while the state of the empty path is not "0";
    // with "0" there, such nodes can be deleted too.
    if (CIEquipmentData::GetEquState("") != "0" && CIEquipmentData::GetEquState(path) == "1") {
        WarnBox("所选类型为系统类型,不能删除");
        return;
    }
    // The holder's whole equipment list, not only what the list shows.
    ObjArrayPtr<EQUIPMENT::InfoStruct> records;
    CIEquipmentData::GetAllEquipment(path, records);
    // One used graphic is enough to keep the whole node, and the user is not asked then.
    for (const EQUIPMENT::InfoStruct* record : records) {
        if (IsGraphicUsed(NameToFileKey(path + "\\" + record->m_strNodeName))) {
            WarnBox("所选类别所包含的图形在工程中已被使用,不能删除");
            return;
        }
    }
    if (records.GetSize() > 0 && !AskBox("所选类别包含有具体构件,是否删除")) return;
    // Read while the path still names a node in the library; the file deletion and the project's
    // record of holder files both need it.
    const CString key = NameToFileKey(path);
    m_TypeFiles.Clear();
    DeleteHolderFiles(EquipDirSlash(), key);
    CIProject::ForgetGalleryHolderFiles(key);
    if (!CIEquipmentData::Delete(path)) return;
    CIEquipmentData::Save();
    m_Tree.DeleteItem(item);
    MarkChanged();
}

// Deletes the selected equipment's blocks, then its row and its library record. The usage check
// comes before the question, so the user is not asked about something that cannot be deleted.
void CEquipMngDlg::DeleteEquipment() {
    const int selected = SelectedListItem();
    if (m_List.GetItemCount() == 0 || selected < 0) return;
    const CString name = m_List.GetItemText(selected, 0);
    const CString path = GetSelectedPath();
    if (m_Tree.GetSelectedItem() == nullptr || path.IsEmpty()) return;
    EQUIPMENT::InfoStruct info;
    if (!CIEquipmentData::GetEquipmentInfo(path + "\\" + name, info)) return;
    if (IsGraphicUsed(NameToFileKey(path + "\\" + name))) {
        WarnBox("所选图形在工程中已被使用,不能删除");
        return;
    }
    if (!AskBox("确定要删除所选构件图形")) return;
    // With -1 the list and the library are left untouched, so the equipment stays.
    if (m_TypeFiles.DeleteBlkDef(info.m_strNodeIndex) == -1) return;
    // Must be worked out before the row goes, because the count drops with it.
    const bool wasLast = selected == m_List.GetItemCount() - 1;
    m_List.DeleteItem(selected);
    CIEquipmentData::Delete(path + "\\" + name);
    CIEquipmentData::Save();
    // The row below moves up into the freed index: of 5 rows, deleting row 2 selects row 2 again,
    // while deleting row 4, the last, goes back to row 0.
    const int next = wasLast ? 0 : selected;
    ShowSlidesAt(next);
    SelectListItem(next);
    ShowEquipmentStatus();
    MarkChanged();
}

// The focus decides what is deleted: the node when the tree has it, the equipment when the list
// has it, nothing otherwise. It is read once, so a focus moved by the first deletion cannot start
// the second.
void CEquipMngDlg::OnToolbarDelete() {
    const CWnd* focus = CWnd::GetFocus();
    if (focus == nullptr) return;
    if (focus->m_hWnd == m_Tree.m_hWnd) DeleteTreeNode();
    if (focus->m_hWnd == m_List.m_hWnd) DeleteEquipment();
}
