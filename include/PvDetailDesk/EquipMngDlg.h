#pragma once
// CEquipMngDlg (template 200, "图库管理"): the gallery manager. A tree of the gallery's
// categories, sub-categories and types, the list of the selected holder's equipment,
// its 2D thumbnails in a grid and the selected one's 3D thumbnail, a toolbar and a
// status bar. Outside modules open it through CIPVEquPic to browse, choose or edit.
//
// A tree node's level is its image index / 2: 1 category, 2 sub-category, 3 type. A
// holder is a sub-category (only when its drawing exists) or a type. Every change of
// the gallery is written when it is made, so the library on disk always matches the
// holder files, and marks the project's gallery changed.
#include <memory>
#include <optional>
#include <vector>

#include "CalcDirector/Direct.h"
#include "PvDetailDesk/EquipTypeFiles.h"
#include "PvDetailDesk/GalleryCopy.h"
#include "PvDetailDesk_export.h"
#include "PvWidgets/PvTreeCtrl.h"
#include "PvWidgets/SldStatic.h"
#include "mfc/dialog.h"
#include "mfc/list_ctrl.h"

class CEquipMngDlg;
class CGalleryStatusBar;
class CGalleryToolBar;
class CReadEqu;
namespace gallery {
struct CommandContext;
}

// The equipment list: a report list that tells its owner of a right click (NM_RCLICK
// when the right button goes up over it).
class PVDETAILDESK_EXPORT CEquipListCtrl : public CListCtrl {
protected:
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

// Routes the tree's finished label edits to the dialog's rename.
class PVDETAILDESK_EXPORT CGalleryTreeDirector : public CDirect {
public:
    void Bind(CPvTreeCtrl* tree, CCtrlBase* treeBase) {
        m_pTree = tree;
        m_pTreeBase = treeBase;
    }
    void NewDoc() override {}
    void OpenDoc(const CString&) override {}
    BOOL SaveDoc(const CString&) override { return TRUE; }
    long CtrlNew(CCtrlBase*) override { return -1; }
    BOOL CtrlDel(CCtrlBase*) override { return TRUE; }
    BOOL CtrlChange(CCtrlBase* control) override;
    BOOL CtrlSelChange(CCtrlBase*) override { return TRUE; }
    BOOL CtrlCopy(CCtrlBase* control) override { return control != nullptr; }
    BOOL CtrlMove(CCtrlBase*) override { return TRUE; }
    BOOL CtrlMoveUp(CCtrlBase*) override { return TRUE; }
    BOOL CtrlMoveDown(CCtrlBase*) override { return TRUE; }

private:
    CPvTreeCtrl* m_pTree = nullptr;
    CCtrlBase* m_pTreeBase = nullptr;
};

class PVDETAILDESK_EXPORT CEquipMngDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 200;
    static constexpr UINT kContextMessage = CSldStatic::kContextMessage;

    explicit CEquipMngDlg(CWnd* parent = nullptr);
    ~CEquipMngDlg() override;
    CEquipMngDlg(const CEquipMngDlg&) = delete;
    CEquipMngDlg& operator=(const CEquipMngDlg&) = delete;

    // Set before the dialog runs.
    CString m_strRootPath;
    int m_nMode = 0;  // 1: choosing a thumbnail inserts its blocks and ends with OK
    CString m_strChosenKey;
    bool m_bNoGraphicsEdit = false;
    bool m_bReadOnly = false;
    // The folders the dialog works in; the project's and the system's unless set.
    void SetPlaces(const gallery::GalleryPlaces& places) { m_Places = places; }
    gallery::GalleryPlaces Places() const;

    // Creates the window without showing it (the hidden use of the system refresh).
    BOOL CreateHidden();
    INT_PTR DoModal() override;
    BOOL DestroyWindow() override;

    // --- display ---
    void ShowSlidesAt(int index);
    void ListAddItem(const CString& text);
    bool CheckNameChars(const CString& name);
    CString NameToFileKey(const CString& namePath) const;
    CString EquipDirSlash() const;
    CString LibraryFilePath() const;

    // --- navigation ---
    bool LoadGallery();
    void FillTree();
    CString GetSelectedPath() const;
    int SelectedLevel() const;
    void MoveListSelection(bool down);
    BOOL PreTranslateMessage(MSG* msg) override;

    // --- editing ---
    void NewType();
    void AddEquipment();
    bool RenameTreeNode(HTREEITEM item, const CString& newName);
    void StartListRename();
    // The end of an in-place edit of a list item: the new text, or nothing when the
    // edit was cancelled. False when the edit was rejected.
    bool EndListRename(int item, const std::optional<CString>& newText);
    void StartTreeRename();
    // The end of an in-place edit of a tree label; false when it was rejected.
    bool EndTreeRename(HTREEITEM item, const std::optional<CString>& newText);
    void DeleteTreeNode();
    void DeleteEquipment();
    void OnToolbarDelete();
    static bool IsGraphicUsed(const CString& graphicKey);

    // --- graphics, node descriptions ---
    void EditGraphic2d() { EditGraphic(0); }
    void EditGraphic3d() { EditGraphic(1); }
    void ExportNodeDesc();
    void ImportNodeDesc();

    // --- import, merge, export ---
    // What the import does over a project gallery that did not load: the user's
    // choice of 图库导入 replaces it whole; a merge (the system gallery's, or the one a
    // refresh kept) replaces it only when it left no file or back-up behind, since
    // only the user's choice may lead to a save that rolls that back-up.
    enum class OverUnloaded { kReplaceWhole, kMergeOnly };
    // False, with a warning, when no project is open, the packed file does not unpack
    // to a readable gallery, the merge left a holder out, or a merge meets a gallery
    // that could not be read.
    bool ImportGalleryFile(const CString& packedFile, OverUnloaded over = OverUnloaded::kReplaceWhole);
    void MergeHolderRecords(const CString& sourceFolder, const CString& holderPath, CReadEqu& source);
    // Merges the project folder's "temp.Zpf" into the gallery and deletes it; true
    // when there was none or the merge succeeded (a failed one keeps the file).
    bool MergeKeptGallery();
    void ExportGallery();
    static CString MakeTempFolder(const CString& name);

    // --- state, for the entry points and tests ---
    bool IsGalleryLoaded() const { return m_bGalleryLoaded; }
    CPvTreeCtrl& Tree() { return m_Tree; }
    CEquipListCtrl& List() { return m_List; }
    CSldStatic& View2d() { return m_Sld2d; }
    CSldStatic& View3d() { return m_Sld3d; }
    CGalleryToolBar& ToolBar() { return *m_pToolBar; }
    CString StatusText(int part) const;
    // The state the enabling rules give a command now; nothing when its rule leaves it.
    std::optional<bool> CommandState(UINT command) const;
    // Runs the rules over the toolbar, as the dialog does after every message.
    void UpdateCommands();
    // The dialog's own pop-up menus opened so far (menu ids; the tree opens its own).
    const std::vector<UINT>& OpenedPopups() const { return m_OpenedPopups; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnTreeEndLabelEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnListClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListDblClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListRightClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListEndLabelEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnClose();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnLayoutMenu();
    afx_msg void OnLayout(UINT command);
    afx_msg void OnImportGallery();
    afx_msg void OnMergeSystemGallery();
    afx_msg LRESULT OnSlideChoose(WPARAM index, LPARAM viewId);
    afx_msg LRESULT OnSlideSelect(WPARAM index, LPARAM viewId);
    afx_msg LRESULT OnSlideContext(WPARAM index, LPARAM viewId);
    afx_msg LRESULT OnInitMenuPopup(WPARAM menu, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    gallery::CommandContext Context() const;
    void OpenPopup(UINT menuId);
    void ShowEquipmentStatus();
    void ShowHolderStatus(const CString& path);
    void SelectListItem(int index);
    int SelectedListItem() const;
    // The name path of the selected list item; empty without one.
    CString SelectedEquipmentPath() const;
    bool HolderDrawingExists(const CString& path) const;
    // A holder that lists equipment but has no drawing (an older project's type).
    bool HoldsEquipmentWithoutDrawing(const CString& path) const;
    void MarkChanged();
    void EditGraphic(int kind);
    void FloorPass(const CString& nodeIndex, const CString& key);
    void MergeLeaf(const CString& sourceFolder, const CString& leaf, CString& lastParent, CReadEqu& source);
    void MergeHolderOrCopy(const CString& sourceFolder, const CString& holderPath, CReadEqu& source);
    void EmptyScratchFolder(const CString& folder);
    void SetUpStatusBar();
    void PlaceToolBar();

    CEquipListCtrl m_List;
    CPvTreeCtrl m_Tree;
    CSldStatic m_Sld2d;
    CSldStatic m_Sld3d;
    CGalleryTreeDirector m_Director;
    CCtrlBase m_TreeBase;
    std::unique_ptr<CGalleryStatusBar> m_pStatus;
    std::unique_ptr<CGalleryToolBar> m_pToolBar;
    int m_nLastWidth = -1;
    int m_nLastHeight = -1;
    CEquipTypeFiles m_TypeFiles;
    bool m_bFirstSelection = true;
    bool m_bGalleryLoaded = false;
    // The last merge left a holder out (one without its drawing that it could not restore).
    bool m_bMergeIncomplete = false;
    bool m_bUpdating = false;
    gallery::GalleryPlaces m_Places;
    std::vector<UINT> m_OpenedPopups;
};
