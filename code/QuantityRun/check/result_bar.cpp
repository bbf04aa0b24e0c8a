/*
 * Builds and lays out a docking bar with a grid, a tab strip and an information line.
 * CResultDlg::OnCreate makes the three children and SizeChanged moves them whenever the bar's size
 * changes. Choosing a tab reaches CResultTab::OnSelChange, which asks the grid for the page of
 * that name. The bar owns the children; the tab strip holds only a plain pointer to the grid.
 */
#include "result_bar.h"

#include "PvSysStore/SysData.h"
#include "acrx/acut.h"

#ifndef TCS_FIXEDWIDTH
#define TCS_FIXEDWIDTH 0x0400u
#endif

IMPLEMENT_DYNAMIC(CResultTab, CTabCtrl)
IMPLEMENT_DYNCREATE(CResultDlg, CAdUiDockControlBar)

BEGIN_MESSAGE_MAP(CResultTab, CTabCtrl)
ON_WM_CREATE()
ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CResultDlg, CAdUiDockControlBar)
ON_WM_CREATE()
END_MESSAGE_MAP()

namespace quantityrun {

void WriteResultBarShown(bool shown) {
    if (!CISysdata::WriteBarShown("ResultBar", shown)) acutPrintf("\n无法写入系统设置文件sysoption.ini\n");
}

namespace {
// The system's dialog font, else 8-point "MS Sans Serif".
bool MakeGuiFont(CFont& font) {
    return font.CreateStockObject(DEFAULT_GUI_FONT) || font.CreatePointFont(80, "MS Sans Serif");
}
}  // namespace

}  // namespace quantityrun

int CResultTab::OnCreate(LPCREATESTRUCT create) {
    // Returning -1 from OnCreate makes Windows abandon the window, so a missing font also stops
    // the tab strip from being created.
    if (CTabCtrl::OnCreate(create) == -1) return -1;
    if (!quantityrun::MakeGuiFont(font_)) return -1;
    SetFont(&font_, TRUE);
    return 0;
}

void CResultTab::OnSelChange(NMHDR*, LRESULT* result) {
    const int page = GetCurSel();
    // Selections other than 0 and 1 map to the third page, which keeps the index inside kPages.
    if (grid_ != nullptr) grid_->ShowPage(CResultDlg::kPages[page == 0 ? 0 : page == 1 ? 1 : 2]);
    *result = 0;
}

CResultDlg::~CResultDlg() {
    // The children go before the bar's window, whose destruction would reach them.
    if (IsWindow()) DestroyWindow();
}

BOOL CResultDlg::Create(CWnd* parent, LPCTSTR title) {
    m_sizeFloat = CSize(450, 150);
    LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW));
    return CWnd::Create(windowClass, title, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | 0x0004u,
                        CRect(300, 300, 750, 450), parent, 0);
}

int CResultDlg::OnCreate(LPCREATESTRUCT create) {
    if (CAdUiDockControlBar::OnCreate(create) == -1) return -1;
    m_pGrid = std::make_unique<CResultGrid>();
    m_pGrid->EnableTitleTips(FALSE);
    m_pGrid->EnableDragAndDrop(FALSE);
    m_pGrid->SetEditable(FALSE);

    CRect client;
    GetClientRect(&client);
    CRect area = client;
    area.left += 10;
    area.top += 27;
    area.bottom -= 20;
    m_pGrid->Create(area, this, kGridId, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    m_pGrid->SetGridLineColor(RGB(210, 210, 240));

    m_pTab = std::make_unique<CResultTab>();
    m_pTab->Create(WS_CHILD | WS_VISIBLE | TCS_FIXEDWIDTH, area, this, kTabId);
    for (int i = 0; i < 3; ++i) m_pTab->InsertItem(i, kPages[i]);
    m_pTab->SetCurSel(0);
    m_pTab->SetGrid(m_pGrid.get());

    m_pInfo = std::make_unique<CStatic>();
    m_pInfo->Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                    CRect(client.left, client.bottom - 15, client.right, client.bottom), this, 0xFFFF);
    // Unlike in the tab strip, a font that can't be made is tolerated here, and the line keeps its
    // default one.
    if (quantityrun::MakeGuiFont(infoFont_)) m_pInfo->SetFont(&infoFont_);
    return 0;
}

void CResultDlg::SetInfoText(const CString& text) {
    // Before the line's window exists the text is dropped, not kept for later.
    if (m_pInfo && m_pInfo->IsWindow()) m_pInfo->SetWindowText(text);
}

void CResultDlg::SizeChanged(CRect* rect, BOOL, int) {
    CRect inner = *rect;
    inner.DeflateRect(6, 6);
    const int l = inner.left, t = inner.top, r = inner.right, b = inner.bottom;
    // The grid leaves 27 above for the tab strip and 20 below for the information line. A bar of
    // 462 by 162 at the origin has an inner area from 6,6 to 456,156: the grid starts at 16,33 and
    // is 440 by 103, the tabs fill heights 11 to 31, and the line starts at 141.
    if (m_pGrid && m_pGrid->IsWindow()) m_pGrid->MoveWindow(l + 10, t + 27, r - (l + 10), (b - 20) - (t + 27), TRUE);
    if (m_pTab && m_pTab->IsWindow()) m_pTab->MoveWindow(l + 10, t + 5, 450, 20, TRUE);
    if (m_pInfo && m_pInfo->IsWindow()) m_pInfo->MoveWindow(l, b - 15, r - l, 15, TRUE);
}

CSize CResultDlg::CalcDynamicLayout(int length, DWORD mode) {
    if (mode & LM_MRUWIDTH) return m_sizeFloat;
    // Only the dimension being dragged is replaced: from 450 by 150, a length of 200 gives 450 by
    // 200 with LM_LENGTHY and 200 by 150 without.
    if (mode & LM_LENGTHY) {
        m_sizeFloat.cy = length;
    } else {
        m_sizeFloat.cx = length;
    }
    return m_sizeFloat;
}

BOOL CResultDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kCloseCommand) quantityrun::WriteResultBarShown(false);
    return CAdUiDockControlBar::OnCommand(wParam, lParam);
}
