#pragma once
// The calculation-item settings ("计算项目设置"): the component kinds in a tree, the
// items of the selected kind with a tick each. Every change goes into the rule store
// at once; OK saves the store, Cancel drops what was not saved.
#include "PvWidgets/PvTreeCtrl.h"
#include "mfc/controls.h"
#include "mfc/dialog.h"

class CDlgDispAdvSet : public CDialog {
public:
    static constexpr UINT IDD = 201;
    static constexpr UINT kRestoreButton = 204;
    static constexpr UINT kKindTree = 205;
    static constexpr UINT kItemList = 206;
    static constexpr UINT kAllButton = 207;
    static constexpr UINT kNoneButton = 208;
    static constexpr int kItemPage = 2;

    explicit CDlgDispAdvSet(CWnd* parent = nullptr, int page = kItemPage);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void FillKindTree();
    void ShrinkLayout();
    void FillItemList();
    // Stores the selected kind's set as the ticks of the list show it.
    void StoreListedItems();
    void SetAllTicks(int tick);

    void OnSelChangedKind(NMHDR* header, LRESULT* result);
    void OnCheckChanged();
    void OnSelectAll() { SetAllTicks(1); }
    void OnSelectNone() { SetAllTicks(0); }
    void OnRestoreDefaults();

    DECLARE_MESSAGE_MAP()

private:
    CCheckListBox m_listItems;
    CPvTreeCtrl m_treeKinds;
    // The page the command asks for; the dialog has only the one.
    [[maybe_unused]] int page_;
};
