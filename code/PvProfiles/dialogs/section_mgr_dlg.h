#pragma once
// The section library: a tree of the catalogue's nodes and types, the size grid of
// the selected type and its picture. It runs modeless, once per process; OK and
// Cancel hide it, a close message destroys it.

#include <cstdint>
#include <memory>
#include <vector>

#include "PartSketch/DrawWnd.h"
#include "PvProfiles/SectionDialogs.h"
#include "mfc/dialog.h"
#include "mfc/tree_ctrl.h"
#include "sec_size_grid.h"
#include "section_tree_items.h"

class CSectionMgrDlg : public CDialog {
    DECLARE_DYNAMIC(CSectionMgrDlg)
public:
    CSectionMgrDlg();
    ~CSectionMgrDlg() override;

    // What the entry points set before showing it.
    void PrepareShow(ExportFunction::SectionChosen notify, CWnd* disable, CWnd* front);
    void SetSelectionTexts(const CString& typeName, const CString& sizeName, const CString& allowedKinds);
    bool IsAccepted() const { return m_bAccepted != 0; }
    const PvSectionID& CurrentSection() const { return m_curSection; }

    void ApplyInitialSelection();
    void ClearTree();
    void FillTree();
    void ShowTypeSizes(const PvSecTypeID& id);

    CSecSizeGrid* Grid() const { return m_pGrid.get(); }
    CGjdViewer& Viewer() { return m_viewer; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    afx_msg void OnSelchangedTree(NMHDR* header, LRESULT* result);
    void ShowSelected();
    afx_msg void OnAddSize();
    afx_msg void OnDeleteSize();
    afx_msg LRESULT OnQueryBrowsing(WPARAM, LPARAM);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    using Entry = SectionTreeItems::Entry;

    CTreeCtrl& Tree() const;
    const Entry* SelectedEntry() const { return SectionTreeItems::Selected(Tree()); }
    PvSteelSecType* SelectedType() const { return SectionTreeItems::SelectedType(Tree()); }
    // Whether the kind may be chosen; tells the user which may when `report`.
    bool KindAllowed(const PvSteelSecType& type, bool report) const;
    void CloseDialog(bool accepted);

    static constexpr std::uint16_t kBrowsing = 0x4;

    std::uint16_t m_wFlags = 0;
    ExportFunction::SectionChosen m_pfnSelected = nullptr;
    PvSectionID m_curSection;
    // Handles, not objects: the caller's windows may be gone when the dialog closes.
    HWND m_hDisabledWnd = nullptr;
    HWND m_hFrontWnd = nullptr;
    std::unique_ptr<CSecSizeGrid> m_pGrid;
    CSecSizeDirect m_sizeDirect;
    CString m_strTypeName;
    CString m_strSizeName;
    CString m_strAllowedKinds;
    CGjdViewer m_viewer;
    std::uint8_t m_bAccepted = 0;
    SectionTreeItems m_items;
    bool m_reselecting = false;
};

// The one library dialog of the process; null until shown, and again once closed.
CSectionMgrDlg*& SectionMgrInstance();
