/*
 * Holds the quick bar and its floor list as one object, made by the first ShowFloors and kept in
 * g_bar until Destroy. GetItemInfo hands out the address of a member of that object, so the
 * pointer must not be used after Destroy.
 */
#include "PvQuickBar/HotMBar.h"

#include "PvQuickBar/CheckComboBox.h"
#include "adui/AdUiDockControlBar.h"
#include "aced/main_frame.h"

namespace {

class CQuickBar : public CAdUiDockControlBar {
public:
    CCheckComboBox floors;
};

CQuickBar* g_bar = nullptr;

bool MakeBar() {
    if (g_bar != nullptr) return true;
    auto* bar = new CQuickBar();
    if (!bar->Create(acedGetAcadFrame(), "快捷工具条") ||
        !bar->floors.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(4, 4, 160, 200), bar,
                            CIHotMBar::kFloorControlId)) {
        // The bar's window exists already when only the combo box failed, so it goes before the
        // object. g_bar stays null, and the next ShowFloors tries again.
        if (bar->IsWindow()) bar->DestroyWindow();
        delete bar;
        return false;
    }
    g_bar = bar;
    return true;
}

}  // namespace

CWnd* CIHotMBar::GetItemInfo(int item) {
    if (item != kFloorItem || g_bar == nullptr) return nullptr;
    return &g_bar->floors;
}

bool CIHotMBar::ShowFloors(const CStringArray& names, const CUIntArray& ticks) {
    if (!MakeBar()) return false;
    g_bar->floors.ResetItems();
    // The length test comes first, so a ticks array shorter than the names is not read past its
    // end.
    for (INT_PTR i = 0; i < names.GetSize(); ++i) g_bar->floors.AddItem(names[i], i < ticks.GetSize() && ticks[i] == 1);
    if (CMDIFrameWnd* frame = acedGetAcadFrame()) frame->ShowControlBar(g_bar, TRUE, FALSE);
    return true;
}

void CIHotMBar::Destroy() {
    if (g_bar == nullptr) return;
    if (g_bar->IsWindow()) g_bar->DestroyWindow();
    delete g_bar;
    g_bar = nullptr;
}
