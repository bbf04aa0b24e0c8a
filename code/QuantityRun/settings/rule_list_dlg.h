#pragma once
// The rule list dialogs of a project: an option list of the project in a parameter
// list, a button that restores the system defaults, OK that stores the list and saves
// the project. "计算规则设置" edits the bill-item options and recalculates the stored
// steel rows when the tapered-web option changed; "节点工程量设置" edits the node
// quantity rules and re-files the stored node quantities at once.
#include <memory>

#include "PvAttribParams/PvParaList.h"
#include "mfc/dialog.h"

class CRuleListDlg : public CDialog {
public:
    static constexpr UINT kParaListId = 0;

    ~CRuleListDlg() override;

protected:
    CRuleListDlg(UINT templateId, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy);
    void OnRestoreDefaults();

    // The list this dialog edits, from and to the project's options.
    virtual bool GetOptionList(CStringArray& list) const = 0;
    virtual bool SetOptionList(const CStringArray& list) const = 0;
    virtual bool RestoreOptionDefaults() const = 0;
    // After the defaults were restored and shown.
    virtual void OnDefaultsRestored() {}
    virtual bool RegistersUpdate() const { return false; }

    void FillList();
    // Stores the list as the user left it and saves the project.
    void StoreList();

    DECLARE_MESSAGE_MAP()

private:
    CRect ListFrameRect() const;

    int lastWidth_ = -1;
    int lastHeight_ = -1;
    std::unique_ptr<PvParaList> list_;
};

class CDlgCalRule : public CRuleListDlg {
public:
    static constexpr UINT IDD = 203;
    explicit CDlgCalRule(CWnd* parent = nullptr) : CRuleListDlg(IDD, parent) {}

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool GetOptionList(CStringArray& list) const override;
    bool SetOptionList(const CStringArray& list) const override;
    bool RestoreOptionDefaults() const override;
    bool RegistersUpdate() const override { return true; }

private:
    // Brings the stored steel rows in line when the tapered-web option differs from
    // the one the dialog opened with.
    void FollowTaperedWebOption() const;

    CString openedTaperedWeb_;
};

class CDlgNodeRule : public CRuleListDlg {
public:
    static constexpr UINT IDD = 20003;
    explicit CDlgNodeRule(CWnd* parent = nullptr) : CRuleListDlg(IDD, parent) {}

protected:
    void OnOK() override;
    bool GetOptionList(CStringArray& list) const override;
    bool SetOptionList(const CStringArray& list) const override;
    bool RestoreOptionDefaults() const override;
    void OnDefaultsRestored() override;
};

namespace quantityrun {
// Loads the stored component tree, recomputes every hand-made steel row under the
// current options and writes the result file; false, after telling the user, when the
// tree cannot be loaded.
bool RecalculateSteelRows();
}  // namespace quantityrun
