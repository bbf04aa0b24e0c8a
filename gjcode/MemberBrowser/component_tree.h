#pragma once
// The component tree: the model's nodes as tree items (item data = the node's id,
// image = 2 x kind), filled level by level as items expand, with a selection of several
// siblings, label editing, dragging and moves among siblings. The tree changes nothing
// in the model itself: edits go to its director, which calls the model; only a move
// among siblings asks the model directly, and follows its answer.

#include <vector>

#include "CalcDirector/Direct.h"
#include "mfc/waiting_tree_ctrl.h"
#include "tree_model.h"

#ifndef VK_LEFT
#define VK_LEFT 0x25u
#define VK_UP 0x26u
#define VK_RIGHT 0x27u
#define VK_DOWN 0x28u
#endif
#ifndef VK_DELETE
#define VK_DELETE 0x2Eu
#endif

namespace memberbrowser {

// Images of the kinds that the copy and cut rules name.
enum KindImage { kComponentImage = 4, kSmallKindImage = 8, kGraphicImage = 10, kBigKindImage = 12, kFolderImage = 14 };

// Codes of the copy and cut checks, for the director's message.
enum CheckCode {
    kCheckNoImages = 0,
    kCheckHoldsGraphic = 1,
    kCheckBadSource = 2,
    kCheckBadTarget = 3,
    kCheckOtherKind = 4,
    kCheckIntoItself = 5,
};

class CMyTreeCtrl : public CWaitingTreeCtrl, public CCtrlBase {
    DECLARE_DYNAMIC(CMyTreeCtrl)
public:
    explicit CMyTreeCtrl(TreeModel& model = ProjectTreeModel()) : model_(&model) {}

    // ---- Rows ----
    // With clearFirst: deletes the item (every item when none); then inserts the rows.
    void InsertRows(const CStringArray& rows, bool clearFirst, HTREEITEM item = nullptr);
    // Graphic components first, sorted by label; then the other rows in their order.
    void InsertCopiedRows(const CStringArray& rows, bool clearFirst, HTREEITEM item = nullptr);
    // The item at or below start (null: anywhere in the tree) whose data is the id.
    HTREEITEM FindItem(long id, HTREEITEM start = nullptr) const;
    void RefreshChildFlag(HTREEITEM item, bool fromTree);
    // Fills the item's children from the model when they are still to come.
    void EnsureFilled(HTREEITEM item);
    // Copies of the item and its subtree as the last child of newParent; the caller
    // deletes the item.
    HTREEITEM MoveSubtree(HTREEITEM item, HTREEITEM newParent);
    HTREEITEM CopySubtree(HTREEITEM item, HTREEITEM newParent);

    // ---- Kinds and checks ----
    int KindOf(HTREEITEM item) const;
    int ImageOf(HTREEITEM item) const;
    long IdOf(HTREEITEM item) const { return static_cast<long>(GetItemData(item)); }
    HTREEITEM BigKindOf(HTREEITEM item) const;
    HTREEITEM SmallKindOf(HTREEITEM item) const;
    HTREEITEM KindHolderOf(HTREEITEM item) const;
    bool CopyCheck(HTREEITEM source, HTREEITEM target, int& code) const;
    bool CutCheck(HTREEITEM source, HTREEITEM target, int& code) const;
    // What a walk enters: the node bill's stays out of graphic components (the nodes
    // under a member are billed on their own); the find reaches every item, the nodes
    // under a member included.
    enum class WalkInto { kAllButGraphic, kEverything };
    // The item after this one in a walk of start's subtree: its first child (filled
    // first; graphic components are entered only by a walk into everything), else the
    // next sibling of it or of its nearest ancestor that has one; null once the walk
    // leaves start's subtree.
    HTREEITEM NextItem(HTREEITEM item, HTREEITEM start, WalkInto into = WalkInto::kAllButGraphic);

    // ---- Selection, keys, labels, drag ----
    enum Keys { kNoKeys = 0, kCtrl = 1, kShift = 2 };
    // A left click on the item's label (button down, then up) with the keys held.
    void ClickItem(HTREEITEM item, int keys);
    bool SelectOnly(HTREEITEM item);
    void ClearSelection();
    const std::vector<HTREEITEM>& Selection() const { return selection_; }
    // The end of a label edit: null text is a cancelled edit; a name with a backslash is
    // refused with a message and the label kept.
    void EndLabelEdit(HTREEITEM item, const CString* text);
    // The in-place edit of a label, begun by a rename or a new item (only items that may
    // be renamed); the typed text ends it through EndLabelEdit. The item is held by its
    // component id, so an edit whose item has gone since ends with nothing changed.
    void BeginLabelEdit(HTREEITEM item);
    bool IsEditingLabel() const { return labelEditId_ != 0; }
    // Ends the pending edit with the text (null: cancelled); false when none is pending
    // or its item is no longer in the tree.
    bool EndPendingLabelEdit(const CString* text);
    // Drops the dragged selection on the target; returns how many items moved.
    int DropSelectionOn(HTREEITEM target);
    int BeepCount() const { return beeps_; }

    // ---- Levels and order ----
    void ExpandOneLevel();
    void CollapseOneLevel();
    // Moves the selected item one place up or down among its siblings when the model
    // agrees; false when nothing moved.
    bool MoveAmongSiblings(bool up);

    // The right button's context menu at a point of the screen: menu 129 for one item,
    // 132 for several; its command goes to the frame.
    void ShowContextMenu(CPoint screenPoint);
    void SetMenuId(UINT id) { menuId_ = id; }

protected:
    void PopulateItem(HTREEITEM item) override;

private:
    void InsertNodeRow(const CStringArray& rows, INT_PTR at);
    HTREEITEM LocateParent(long parentId, long first, long second) const;
    HTREEITEM AncestorWithImage(HTREEITEM item, int image) const;
    bool LiesAtOrBelow(HTREEITEM item, HTREEITEM top) const;
    bool SameKindNames(HTREEITEM source, HTREEITEM target) const;
    bool SameParentAsSelection(HTREEITEM item) const;
    void AddToSelection(HTREEITEM item);
    void ResetSelectionToSelected();
    void DefaultSelect(HTREEITEM item);
    void Beep();
    void ExpandWalk(HTREEITEM item, int depth);
    void CollapseWalk(HTREEITEM item, int depth);
    HTREEITEM CopyItem(HTREEITEM item, HTREEITEM newParent);
    BOOL Notify(BOOL (CDirect::*event)(CCtrlBase*), const CStringArray& params);

    TreeModel* model_;
    std::vector<HTREEITEM> selection_;
    HTREEITEM anchor_ = nullptr;
    HTREEITEM lastMoved_ = nullptr;
    int expandLevel_ = 1;
    int deepestLevel_ = 1;
    UINT menuId_ = 0;
    bool sortOnRename_ = false;
    long labelEditId_ = 0;
    int beeps_ = 0;
};

}  // namespace memberbrowser
