#pragma once
// The calculation dialog: the range (all floors with ticked component kinds, or
// members and nodes picked in the drawing) and the "计算" button that runs the
// calculation. Modeless: "gcl" makes a new one each time, over the disabled CAD window.

#include "PvWidgets/PvCheckTreeCtrl.h"
#include "acdb/object_id.h"
#include "mfc/arrays.h"
#include "mfc/dialog.h"

class CCalQuantityDlg : public CDialog {
public:
    static constexpr UINT IDD = 20002;
    static constexpr UINT kRangeList = 201;
    static constexpr UINT kPickButton = 202;
    static constexpr UINT kKindTree = 20008;

    explicit CCalQuantityDlg(CWnd* parent = nullptr);

    // What the calculation run reads; each Pop takes the first element out.
    int IsSelectMode() const { return m_nRange != 0 ? 1 : 0; }
    // All floors with every kind ticked: the run calculates the whole project.
    bool IsWholeProject() const { return m_nRange == 0 && m_everyKind; }
    bool PopSelectedId(AcDbObjectId& id);
    bool PopLeafDir(CString& path);

    CPvCheckBoxTreeCtrl m_treeKinds;
    CStringArray m_leafDirs;
    int m_nRange = 0;  // 0 "全楼层", 1 "选择构件"
    bool m_everyKind = false;  // every kind of the tree was ticked
    AcDbObjectIdArray m_selIds;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void FillKindTree();
    void UpdateRangeControls();
    void OnCbnSelchangeRange();
    void OnBnClickedPick();
    LRESULT OnKeepFocus(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()
};
