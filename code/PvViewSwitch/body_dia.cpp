/*
 * Hosts the layer tree in a docking bar and keeps it in step with the open drawing. OnCreate makes
 * the tree window first and then registers a reactor pointing at it, so each opened drawing runs
 * the same rebuild, fill and tick steps as Refresh.
 */
#include "body_dia.h"

#include "PvSysStore/SysData.h"
#include "mfc/window_system.h"
#include "acrx/acut.h"

IMPLEMENT_DYNCREATE(bodydia, CAdUiDockControlBar)

BEGIN_MESSAGE_MAP(bodydia, CAdUiDockControlBar)
ON_WM_CREATE()
END_MESSAGE_MAP()

namespace viewswitch {

void WriteShowSetting(bool shown) {
    if (!CISysdata::WriteBarShown("PartBar", shown)) acutPrintf("\n无法写入系统设置文件sysoption.ini\n");
}

}  // namespace viewswitch

void CBodyDispReactor::endDwgOpen(const ACHAR*) {
    // Filling only appends, so the old branch must go first; ticks come last because the new items
    // need them.
    tree_->RebuildLayerBranch();
    tree_->FillCadLayerBranch();
    tree_->RefreshChecks();
}

bodydia::~bodydia() {
    if (reactor_ != nullptr) {
        // Unregistered before it is deleted, and while tree_, which it points to, still exists.
        // The pointer is null when OnCreate never got that far.
        acedEditor->removeReactor(reactor_);
        delete reactor_;
    }
}

BOOL bodydia::Create(CWnd* parent, LPCTSTR title) { return CAdUiDockControlBar::Create(parent, title); }

int bodydia::OnCreate(LPCREATESTRUCT create) {
    if (CAdUiDockControlBar::OnCreate(create) == -1) return -1;
    CRect client;
    GetClientRect(&client);
    if (!tree_.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, client, this,
                      CBodyDispTree::kControlId)) {
        return -1;
    }
    reactor_ = new CBodyDispReactor(&tree_);
    acedEditor->addReactor(reactor_);
    return 0;
}

void bodydia::Refresh() {
    tree_.RebuildLayerBranch();
    tree_.FillCadLayerBranch();
    tree_.RefreshChecks();
}

BOOL bodydia::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kCloseCommand) viewswitch::WriteShowSetting(false);
    return CAdUiDockControlBar::OnCommand(wParam, lParam);
}

bool bodydia::CanFrameworkTakeFocus() {
    const DWORD position = GetMessagePos();
    // The casts to short keep the sign of screen coordinates: 0xFFF6 becomes -10, not 65526.
    CPoint point(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)));
    ScreenToClient(&point);
    if (point.y >= 0 && point.y <= 12) return CAdUiDockControlBar::CanFrameworkTakeFocus();
    return true;
}

void bodydia::SizeChanged(CRect* rect, BOOL, int) {
    // A resize can come before the tree has a window.
    if (!tree_.IsWindow()) return;
    CRect inner = *rect;
    inner.DeflateRect(6, 6);
    tree_.MoveWindow(inner);
    tree_.Invalidate(TRUE);
    tree_.UpdateWindow();
}
