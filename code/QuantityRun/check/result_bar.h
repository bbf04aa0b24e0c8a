#pragma once
// The result bar of the visual check: docked at the bottom of the CAD window, a tab
// strip of the three pages over a read-only grid of the checked object's rows, and an
// information line naming the object.
#include <memory>

#include "adui/AdUiDockControlBar.h"
#include "mfc/controls.h"
#include "mfc/gdi.h"
#include "result_grid.h"

class CResultTab : public CTabCtrl {
    DECLARE_DYNAMIC(CResultTab)
public:
    // The grid the tabs page through; null shows nothing on a tab change.
    void SetGrid(CResultGrid* grid) { grid_ = grid; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSelChange(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CFont font_;
    CResultGrid* grid_ = nullptr;
};

class CResultDlg : public CAdUiDockControlBar {
    DECLARE_DYNCREATE(CResultDlg)
public:
    static constexpr UINT kGridId = 100;
    static constexpr UINT kTabId = 1001;
    static constexpr const char* kPages[] = {"计算项目", "材料明细", "螺栓螺帽"};

    CResultDlg() : CAdUiDockControlBar(2) {}
    ~CResultDlg() override;

    BOOL Create(CWnd* parent, LPCTSTR title) override;
    void SetInfoText(const CString& text);
    void SizeChanged(CRect* rect, BOOL floating, int flags) override;
    CSize CalcDynamicLayout(int length, DWORD mode) override;

    CResultGrid* Grid() const { return m_pGrid.get(); }
    CResultTab* Tab() const { return m_pTab.get(); }

protected:
    // The hide command (10001) records that the bar is hidden, then hides it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CResultGrid> m_pGrid;
    std::unique_ptr<CResultTab> m_pTab;
    std::unique_ptr<CStatic> m_pInfo;
    CFont infoFont_;
    CSize m_sizeFloat;
};

namespace quantityrun {
// Records in the system settings whether the result bar is shown.
void WriteResultBarShown(bool shown);
}  // namespace quantityrun
