/*
 * Fits a toolbar into a finished dialog by first shifting the controls down and growing the
 * window, then creating the bar, its buttons and images in the freed strip.
 */
#include "dialog_toolbar.h"

namespace gallery {

void MakeRoomAtTop(CWnd& dialog, int height) {
    for (CWnd* child = dialog.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect rect;
        child->GetWindowRect(&rect);
        // MoveWindow takes a child's position in its parent's client coordinates, but
        // GetWindowRect gives screen ones. A control at client top 10 moves to 36 when the height
        // is 26.
        dialog.ScreenToClient(&rect);
        rect.OffsetRect(0, height);
        child->MoveWindow(rect, FALSE);
    }
    CRect window;
    dialog.GetWindowRect(&window);
    window.bottom += height;
    dialog.MoveWindow(window, FALSE);
}

bool PlaceDialogToolBar(CWnd& dialog, CToolBarXP& bar, CImageList& images, const std::vector<UINT>& commands,
                        UINT bitmapId) {
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    // Must come before CreateEx: the bar is a child window too and would be pushed down with the
    // controls.
    MakeRoomAtTop(dialog, kToolBarRoom);
    if (!bar.CreateEx(&dialog, TBSTYLE_FLAT, kStyle, CRect(1, 3, 6, 4), AFX_IDW_TOOLBAR)) return false;
    if (!bar.LoadButtons(commands)) return false;
    bar.GetToolBarCtrl().SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    const int count = static_cast<int>(commands.size());
    images.Create(16, 16, ILC_COLOR32 | ILC_MASK, count, 1);
    CBitmap bitmap;
    bitmap.LoadBitmap(bitmapId);
    images.Add(&bitmap, RGB(192, 192, 192), count);
    // The control refers to the list without owning it, so the caller must keep images alive as
    // long as the bar.
    bar.GetToolBarCtrl().SetImageList(&images);
    CRect client;
    dialog.GetClientRect(&client);
    bar.MoveWindow(CRect(0, 0, client.Width(), kToolBarRoom), FALSE);
    return true;
}

}  // namespace gallery
