#pragma once
// The quick bar ("快捷工具条"), floating in the main window. Item -2 is its floor list,
// a check combo box (id 1001) whose items are the project's floors with their ticks.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CWnd;

class CIHotMBar {
public:
    CIHotMBar() = delete;

    static constexpr int kFloorItem = -2;
    static constexpr unsigned kFloorControlId = 1001;

    // The control of an item of the bar; null for an unknown item or while the bar is
    // not made.
    static CWnd* GetItemInfo(int item);
    // Makes the bar (once) and shows it with the floor names and their ticks (a tick
    // is 1; a name without a tick is unticked). False when the bar cannot be made.
    static bool ShowFloors(const CStringArray& names, const CUIntArray& ticks);
    // Destroys the bar; the module that showed it calls this when it unloads.
    static void Destroy();
};
