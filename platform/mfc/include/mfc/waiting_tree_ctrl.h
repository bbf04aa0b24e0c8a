#pragma once
// A tree control that fills an item's children when the item is first expanded, with a
// progress count while it fills (drawn as an animation by a graphical backend; kept as
// numbers here). An item whose state carries kNeedsFill is filled at its next expansion.

#include "mfc/tree_ctrl.h"

class CWaitingTreeCtrl : public CTreeCtrl {
    DECLARE_DYNAMIC(CWaitingTreeCtrl)
public:
    // The state bit of an item whose children are still to be filled.
    static constexpr UINT kNeedsFill = 0x2000u;

    // Expands (or collapses) the item; an item marked kNeedsFill is filled first.
    BOOL ExpandItem(HTREEITEM item, UINT code = TVE_EXPAND);
    // Marks the item to be filled at its next expansion.
    void MarkForFill(HTREEITEM item) { SetItemState(item, kNeedsFill, kNeedsFill); }

    // Progress of a fill: how many sub-items it will add, how many are in.
    void SetPopulationCount(int total, int done = 0);
    void IncreasePopulation(int step = 1) { done_ += step; }
    // How many fills ran, for those who watch the kit.
    int FillCount() const { return fills_; }

protected:
    // Adds the item's children; the kit calls it once per fill.
    virtual void PopulateItem(HTREEITEM item) = 0;

private:
    int total_ = 0;
    int done_ = 0;
    int fills_ = 0;
};
