#pragma once
// The type editor: the catalogue's first-level nodes and its types with their names,
// prefix, picture, flags and parameter tables. Every action changes the catalogue in
// memory; 保存 writes it. Two small prompts serve it: a node or type name (with the
// type's kind) and one parameter.

#include "PvProfiles/SteelSecMgr.h"
#include "mfc/dialog.h"
#include "mfc/list_ctrl.h"
#include "mfc/tree_ctrl.h"
#include "section_tree_items.h"

class CSetTypeNode : public CDialog {
public:
    explicit CSetTypeNode(CWnd* parent = nullptr);
    CString m_strName;
    BYTE m_bKindEnabled = 1;
    int m_nKind = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

class CSecTypeParamDlg : public CDialog {
public:
    explicit CSecTypeParamDlg(CWnd* parent = nullptr);
    CString m_strParamName;
    CString m_strParamDesc;
    BYTE m_bParamVisible = 1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

class CSecTypeEditDlg : public CDialog {
    DECLARE_DYNAMIC(CSecTypeEditDlg)
public:
    explicit CSecTypeEditDlg(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSelchangedTree(NMHDR* header, LRESULT* result);
    afx_msg void OnAddType();
    afx_msg void OnAddNode();
    afx_msg void OnDeleteEntry();
    afx_msg void OnApply();
    afx_msg void OnAddParam();
    afx_msg void OnModifyParam();
    afx_msg void OnDeleteParam();
    afx_msg void OnSave();
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    using Entry = SectionTreeItems::Entry;

    CTreeCtrl& Tree() const;
    CListCtrl& Params() const;
    HTREEITEM AddItem(const CString& text, const PvSecTypeID& id, bool isType, HTREEITEM parent) {
        return m_items.Add(Tree(), text, id, isType, parent);
    }
    const Entry* SelectedEntry() const { return SectionTreeItems::Selected(Tree()); }
    PvSteelSecType* SelectedType() const { return SectionTreeItems::SelectedType(Tree()); }
    void FillTree();
    void ShowSelected();
    void ShowParams(const PvSteelSecType& type);
    void EnableTypeControls(bool typeSelected);
    // Refuses a change of the type's parameters while a component uses one of its sizes.
    bool ParamsMayChange(const PvSteelSecType& type) const;
    // The same for a change of its name or of its size-name prefix, by which components
    // find their sizes.
    bool NamesMayChange(const PvSteelSecType& type, const CString& name, const CString& prefix) const;

    SectionTreeItems m_items;
};
