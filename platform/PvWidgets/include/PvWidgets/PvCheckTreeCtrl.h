#pragma once
// Check trees: each item carries a tick in its image numbers: 0 and 1 not ticked, 2
// and 3 ticked, 4 mixed. A click on an item toggles its tick (a mixed item becomes
// ticked), gives the same tick to every item below it and sets every item above it to
// ticked, not ticked or mixed after its children.

#include "PvWidgets/PvTreeCtrl.h"

class CPvCheckTreeCtrl : public CPvTreeCtrl {
    DECLARE_DYNAMIC(CPvCheckTreeCtrl)
public:
    enum Tick { kOff = 0, kOn = 1, kMixed = 2 };

    // Read from the image numbers: ticked when both halve to 1, mixed when either is 4.
    static Tick GetTick(const CTreeCtrl& tree, HTREEITEM item);
    Tick GetTick(HTREEITEM item) const { return GetTick(*this, item); }
    // Sets the item's tick without touching the others.
    void SetTick(HTREEITEM item, bool ticked);
    // The user's toggle: the item, everything below it, and its ancestors after their children.
    void ToggleTick(HTREEITEM item);
    // Recomputes the ancestors of an item from their children.
    void UpdateParents(HTREEITEM item);

    // The click handling: toggles the tick of the item under the mouse (icon, label or
    // state icon). Derived trees that handle the click themselves call it.
    afx_msg void OnClick(NMHDR* header, LRESULT* result);

protected:
    // The item hit by the last mouse message and where, in client coordinates.
    HTREEITEM ItemUnderMouse(UINT* flags) const;
    DECLARE_MESSAGE_MAP()

private:
    void SetSubtree(HTREEITEM item, bool ticked);
};

// The check-box tree: the same ticks, offered as check boxes.
class CPvCheckBoxTreeCtrl : public CPvCheckTreeCtrl {
    DECLARE_DYNAMIC(CPvCheckBoxTreeCtrl)
};
