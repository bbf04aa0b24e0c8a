#pragma once
// CSel3dGallery (template 238, "三维图形选择"): the user picks one equipment of a part of
// the gallery by its 3D thumbnail. The tree shows the folders below the root path, the
// list the equipment of the chosen folder, the view their 3D slides; the toolbar's one
// button, "布局", offers the view's grid (2 x 2, 3 x 3, 4 x 4). Only choosing a
// thumbnail (a double pick) sets the chosen flag; Enter and Escape leave it clear. The
// results are collected when the window goes, whichever way the dialog ended.

#include <memory>

#include "PvDetailDesk/EquipTypeFiles.h"
#include "PvDetailDesk_export.h"
#include "PvWidgets/PvTreeCtrl.h"
#include "PvWidgets/SldStatic.h"
#include "PvWidgets/ToolBarXP.h"
#include "mfc/dialog.h"
#include "mfc/list_ctrl.h"

class PVDETAILDESK_EXPORT CSel3dGallery : public CDialog {
public:
    static constexpr UINT kTemplateId = 238;
    static constexpr UINT kTreeId = 201;
    static constexpr UINT kListId = 202;
    static constexpr UINT kPlaceHolderId = 215;
    static constexpr UINT kViewId = 216;
    static constexpr UINT kToolBarId = 241;
    static constexpr UINT kLayoutCommand = 32805;

    // The root path, the node index to preselect and the name path chosen last time.
    CSel3dGallery(const CString& rootPath, const CString& nodeIndex, const CString& namePath, CWnd* parent = nullptr);

    BOOL DestroyWindow() override;

    // The gallery folder whose holder files the chooser shows (ending with a separator);
    // the project's equipment folder unless set.
    CString EquipDirSlash() const;
    void SetEquipmentFolder(const CString& folderSlash) { m_strEquipDir = folderSlash; }

    // The view's grid (2 x 2, 3 x 3, 4 x 4 from the layout menu).
    void SetLayout(int size);

    // Results, valid once the window is gone.
    bool IsChosen() const { return m_bChosen; }
    std::shared_ptr<CSldFileData> ResultSlide() const { return m_pResultSlide; }
    const CString& ResultKey() const { return m_strResultKey; }
    const CString& NodeIndex() const { return m_strNodeIndex; }
    const CString& NamePath() const { return m_strNamePath; }

    // The controls, for the dialog's user and for tests.
    CPvTreeCtrl& Tree() { return m_Tree; }
    CListCtrl& List() { return m_List; }
    CSldStatic& SlideView() { return m_SldView; }
    CToolBarXP& ToolBar() { return m_ToolBar; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSelchangedTree(NMHDR* header, LRESULT* result);
    afx_msg void OnClickList(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnSelectSlide(WPARAM index, LPARAM viewId);
    afx_msg LRESULT OnChooseSlide(WPARAM index, LPARAM viewId);
    afx_msg void OnLayoutMenu();
    afx_msg void OnLayout(UINT command);
    DECLARE_MESSAGE_MAP()

private:
    void FillList(const CString& path);
    void ShowSlidesAt(int index);
    void SelectListItem(int index);
    int SelectedItem() const;
    CString ChildPath(const CString& child) const;

    CPvTreeCtrl m_Tree;
    CSldStatic m_SldView;
    CEquipTypeFiles m_TypeFiles;
    CString m_strRoot;
    CListCtrl m_List;
    CString m_strSelChild;
    CToolBarXP m_ToolBar;
    CImageList m_ToolImages;
    std::shared_ptr<CSldFileData> m_pResultSlide;
    CString m_strResultKey;
    CString m_strNodeIndex;
    CString m_strNamePath;
    bool m_bChosen = false;
    CString m_strEquipDir;
};
