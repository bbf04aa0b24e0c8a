#pragma once
// A drop-down list whose items each carry a tick. Scripts tick items with
// "@window <bar> check <control> <item>" (an item by its text or "#index").

#include <vector>

#include "mfc/controls.h"

class CCheckComboBox : public CComboBox {
    DECLARE_DYNAMIC(CCheckComboBox)
public:
    // Appends an item, unticked; its index.
    int AddItem(LPCTSTR text, BOOL checked = FALSE);
    void ResetItems();
    // The tick of the item: 1 ticked, 0 not, -1 for an index out of range.
    int GetCheck(int index) const;
    // False for an index out of range.
    BOOL SetCheck(int index, BOOL checked);

private:
    std::vector<bool> checks_;
};
