/*
 * Keeps the ticks of a tree in the image numbers of its items, so there is no separate record to
 * hold in step. A click is located from the mouse position, toggles the item, spreads its new tick
 * downwards and then recalculates the ancestors upwards. The adapter at the end lets a script work
 * such a tree through the plain tree's adapter, reaching a wanted tick by clicks.
 */
#include "PvWidgets/PvCheckTreeCtrl.h"
#include "mfc/dialog_driver.h"

IMPLEMENT_DYNAMIC(CPvCheckTreeCtrl, CPvTreeCtrl)
IMPLEMENT_DYNAMIC(CPvCheckBoxTreeCtrl, CPvCheckTreeCtrl)

BEGIN_MESSAGE_MAP(CPvCheckTreeCtrl, CPvTreeCtrl)
ON_NOTIFY_REFLECT(NM_CLICK, OnClick)
END_MESSAGE_MAP()

namespace {
constexpr int kMixedImage = 4;
}

CPvCheckTreeCtrl::Tick CPvCheckTreeCtrl::GetTick(const CTreeCtrl& tree, HTREEITEM item) {
    int image = 0;
    int selected = 0;
    if (!tree.GetItemImage(item, image, selected)) return kOff;
    if (image == kMixedImage || selected == kMixedImage) return kMixed;
    // Integer halving turns 2 and 3 into 1, and 0 and 1 into 0. Both numbers must agree, so a pair
    // of 2 and 1 reads as not ticked.
    return (image / 2 == 1 && selected / 2 == 1) ? kOn : kOff;
}

void CPvCheckTreeCtrl::SetTick(HTREEITEM item, bool ticked) { SetItemImage(item, ticked ? 2 : 0, ticked ? 3 : 1); }

void CPvCheckTreeCtrl::SetSubtree(HTREEITEM item, bool ticked) {
    SetTick(item, ticked);
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) SetSubtree(child, ticked);
}

void CPvCheckTreeCtrl::UpdateParents(HTREEITEM item) {
    // Works from the nearest parent up, because each level reads the ticks just stored on the
    // level below.
    for (HTREEITEM parent = GetParentItem(item); parent; parent = GetParentItem(parent)) {
        bool anyOn = false;
        bool anyOff = false;
        for (HTREEITEM child = GetChildItem(parent); child; child = GetNextSiblingItem(child)) {
            const Tick tick = GetTick(child);
            // A mixed child sets both flags, so one mixed child is enough to make its parent
            // mixed.
            anyOn |= tick != kOff;
            anyOff |= tick != kOn;
        }
        if (anyOn && anyOff) {
            SetItemImage(parent, kMixedImage, kMixedImage);
        } else {
            SetTick(parent, anyOn);
        }
    }
}

void CPvCheckTreeCtrl::ToggleTick(HTREEITEM item) {
    if (!item) return;
    // The subtree goes first: UpdateParents reads this item's new tick.
    SetSubtree(item, GetTick(item) != kOn);
    UpdateParents(item);
    Invalidate();
}

HTREEITEM CPvCheckTreeCtrl::ItemUnderMouse(UINT* flags) const {
    // The position is in screen coordinates, while HitTest expects client ones.
    const DWORD position = GetMessagePos();
    CPoint point(GET_X_LPARAM(position), GET_Y_LPARAM(position));
    ScreenToClient(&point);
    return HitTest(point, flags);
}

void CPvCheckTreeCtrl::OnClick(NMHDR*, LRESULT* result) {
    UINT flags = 0;
    HTREEITEM item = ItemUnderMouse(&flags);
    // HitTest can also name an item for its expand button or the space beside it; the mask keeps
    // those clicks from toggling.
    if (item && (flags & TVHT_ONITEM)) ToggleTick(item);
    *result = 0;
}

namespace {
// The user ticks an item of a check tree by clicking it until it shows the tick.
class CheckTreeAdapter : public pv::ui::ControlAdapter {
public:
    explicit CheckTreeAdapter(pv::ui::ControlAdapter& tree) : tree_(tree) {}
    std::string Kind(const CWnd&) const override { return "checktree"; }
    void Select(CWnd& control, const std::string& item) override { tree_.Select(control, item); }
    void Click(CWnd& control, const std::optional<std::string>& item) override { tree_.Click(control, item); }
    void DoubleClick(CWnd& control, const std::optional<std::string>& item) override {
        tree_.DoubleClick(control, item);
    }
    void Check(CWnd& control, const std::optional<std::string>& item, int state) override {
        if (!item) return ControlAdapter::Check(control, item, state);
        auto& tree = static_cast<CPvCheckTreeCtrl&>(control);
        const auto wanted = state == BST_CHECKED ? CPvCheckTreeCtrl::kOn : CPvCheckTreeCtrl::kOff;
        // Two clicks are enough: a mixed item wanted unticked is ticked by the first and cleared
        // by the second.
        for (int clicks = 0; clicks < 2; ++clicks) {
            HTREEITEM target = tree.GetItemByDir(item->c_str());
            if (!target)
                throw pv::ui::DriverError("control " + std::to_string(tree.GetDlgCtrlID()) + " has no item " + *item);
            if (CPvCheckTreeCtrl::GetTick(tree, target) == wanted) return;
            tree_.Click(control, item);
        }
    }
    std::string Describe(const CWnd& control) const override { return tree_.Describe(control); }

private:
    // Borrowed, so the plain tree's adapter must outlive this one.
    pv::ui::ControlAdapter& tree_;
};

const pv::ui::ControlAdapterRegistration checkTreeCtrlRegistration(
    RUNTIME_CLASS(CPvCheckTreeCtrl), std::make_shared<CheckTreeAdapter>(pv::ui::AdapterOf(CTreeCtrl())));
}  // namespace
