// The director's work for the tree: new, delete, rename, copy and paste, drag, the
// selection that fills the grids, and the five figures under the tree with the count.

#include <cctype>
#include <cstdlib>

#include "MemberModel/FaceUser.h"
#include "browser_state.h"
#include "component_tree.h"
#include "director/gj_direct.h"
#include "grids/count_edit.h"
#include "grids/gj_grid.h"
#include "section_helpers.h"
#include "tree_nodes.h"

namespace memberbrowser {

namespace {

constexpr UINT kDirectTreeAsk = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
// Limits the characters of the field's text, not the value.
constexpr int kMaxCountDigits = 6;

// The position is the code that CopyCheck reports, so entries must not be reordered. Entry 0 is
// the general failure text and also serves codes outside the table.
const char* const kCopyMessages[] = {
    "复制节点过程中出错！",           "被复制内节点内含有图形构件！",       "只能复制普通构件节点、文件夹！",
    "目标节点只能为构件小类、文件夹", "被复制节点、目标节点需相同构件小类", "目标节点是被复制节点的子节点！",
};
// Indexed by the code from CutCheck; the same code has another meaning here than in the copy
// table, so the tables are not interchangeable.
const char* const kCutMessages[] = {
    "剪切节点过程中出错！",
    "图形构件节点的剪切需同楼层、同小类！",
    "只能剪切图形构件节点、普通构件节点、文件夹！",
    "目标节点只能为构件小类、文件夹",
    "文件夹、普通构件节点的剪切需同小类",
    "目标节点是被剪切节点的子节点！",
};

// Taking the array by reference with its size makes a table of another length fail to compile. A
// code such as -1 or 6 gives entry 0.
const char* CheckMessage(const char* const (&messages)[6], int code) {
    return messages[code >= 0 && code < 6 ? code : 0];
}

// NewTreeNode uses this text both for the model's name and for the tree label; a kind not listed
// starts with an empty name.
CString DefaultLabel(int kind) {
    switch (kind) {
        case CTreeNode::CCOMPONENT: return "新构件";
        case CTreeNode::CPICCOM: return "新图形构件";
        case CTreeNode::CUSERFLOD: return "新构件夹";
        default: return CString();
    }
}

// The next-to-last part of a backslash path ("钢结构\梁\主梁\GL-1" -> "主梁").
CString KindOfPath(const CString& path) {
    // Each round cuts the text up to the next backslash and sets start just past it; the rest
    // becomes the last part. The example gives four parts, so index 2 is returned. A path without
    // a backslash has one part and gives an empty text.
    CStringArray parts;
    int start = 0;
    for (int at = path.Find('\\'); at >= 0; at = path.Find('\\', start)) {
        parts.Add(path.Mid(start, at - start));
        start = at + 1;
    }
    parts.Add(path.Mid(start));
    return parts.GetSize() >= 2 ? parts[parts.GetSize() - 2] : CString();
}

// Needed because atoi gives 0 for an empty text as well as for "0". The cast matters: isdigit is
// undefined for negative char values, which bytes of Chinese text can have.
bool HasDigit(const CString& text) {
    for (char c : text.view())
        if (std::isdigit(static_cast<unsigned char>(c))) return true;
    return false;
}

}  // namespace

// Null stands for no tree as well as for no selection, so callers that test the item need no
// separate test of tree_.
HTREEITEM CGjDirect::SelectedItem() const { return tree_ ? tree_->GetSelectedItem() : nullptr; }

// With a component selected, a new node becomes its sibling; with another kind of node selected,
// it becomes a child of that node.
HTREEITEM CGjDirect::InsertionParent() const {
    HTREEITEM item = SelectedItem();
    if (item == nullptr) return nullptr;
    const int kind = tree_->KindOf(item);
    return kind == CTreeNode::CCOMPONENT || kind == CTreeNode::CPICCOM ? tree_->GetParentItem(item) : item;
}

// The model node comes first because the tree item needs its id. A result of 0 means there was no
// parent or the model refused, and no item was added.
long CGjDirect::NewTreeNode() {
    const int kind = std::atoi(tree_->GetParam(0).GetString());
    const CString label = DefaultLabel(kind);
    HTREEITEM parent = InsertionParent();
    if (parent == nullptr) return 0;
    tree_->Expand(parent, TVE_EXPAND);
    const long id = CFaceUser::TreeNew(tree_->IdOf(parent), static_cast<PVComType>(kind));
    if (id <= 0) return 0;
    CFaceUser::TreeReName(id, label);
    // Each kind has two neighbouring images, normal and selected: kind 3 would use 6 and 7.
    // DragMove goes the other way, from image to kind, so this numbering and KindOfImage must
    // agree.
    HTREEITEM item = tree_->InsertItem(label, 2 * kind, 2 * kind + 1, parent, TVI_LAST);
    tree_->SetItemData(item, static_cast<DWORD_PTR>(id));
    tree_->RefreshChildFlag(parent, true);
    // The item has to be selected before TreeSelChange below, which works on the tree's current
    // selection.
    tree_->SelectOnly(item);
    tree_->BeginLabelEdit(item);
    MarkModified(1);
    // The new component's figures and (empty) grids show at once.
    TreeSelChange();
    return id;
}

BOOL CGjDirect::DeleteTreeNodes() {
    // A copy of the list, so changes to the tree's own selection during the deletes do not disturb
    // the loop.
    const std::vector<HTREEITEM> chosen = tree_->Selection();
    if (chosen.size() > 1 && ShowMessage("确认全部删除？", kDirectTreeAsk) != IDYES) return FALSE;
    bool result = false;
    bool deletedAny = false;
    for (auto at = chosen.rbegin(); at != chosen.rend(); ++at) {
        HTREEITEM item = *at;
        const int kind = tree_->KindOf(item);
        // A node that may not be deleted ends the whole run, as does one containing graphic
        // components; items already deleted stay deleted. Answering No for a single node merely
        // skips it.
        if (!CanDelete(kind)) break;
        if (chosen.size() == 1) {
            CString question;
            question.Format("真的删除目录中名称为“%s”的节点吗？", tree_->GetItemText(item).GetString());
            if (ShowMessage(question, kDirectTreeAsk) != IDYES) continue;
        }
        const long id = tree_->IdOf(item);
        if (CFaceUser::IsHasTypeObject(id, PV_PICCOM)) {
            ShowMessage("节点内含有图形构件，请先删除相关图形！", MB_OK | MB_ICONWARNING);
            break;
        }
        // Fetched before DeleteItem, after which the item's handle can no longer be asked for its
        // parent.
        HTREEITEM parent = tree_->GetParentItem(item);
        // Reset for each item that gets this far, so the return value tells of the last one tried.
        // After one success and one failed model delete the result is FALSE, while deletedAny
        // still makes the grids refresh.
        result = false;
        if ((kind == CTreeNode::CCOMPONENT || kind == CTreeNode::CUSERFLOD) && CFaceUser::TreeDel(id)) {
            tree_->DeleteItem(item);
            MarkModified(1);
            result = deletedAny = true;
        }
        if (parent != nullptr) tree_->RefreshChildFlag(parent, true);
    }
    // The selection list may name deleted items: it starts again from the tree's own.
    HTREEITEM selected = tree_->GetSelectedItem();
    tree_->ClearSelection();
    if (selected != nullptr) tree_->SelectOnly(selected);
    // The grids and figures never show a deleted component's rows.
    if (deletedAny) TreeSelChange();
    return result ? TRUE : FALSE;
}

// Parameter 0 is the node's id and parameter 1 its new name. With fewer than two parameters the
// model is not touched, but the steel selection work still runs if a cell has the focus.
void CGjDirect::RenameTreeNode() {
    if (tree_->GetParamCount() >= 2) {
        CFaceUser::TreeReName(std::atol(tree_->GetParam(0).GetString()), tree_->GetParam(1));
        MarkModified(1);
    }
    if (steel_ != nullptr && steel_->GetFocusCell().IsValid()) SteelSelChange();
}

// The parameters are the dragged item's image index, its id and the target's id. This moves the
// node in the model alone and does not touch the tree's items; FALSE reports that the move was not
// made.
BOOL CGjDirect::DragMove() {
    const int kind = KindOfImage(std::atoi(tree_->GetParam(0).GetString()));
    if (!CanDragMove(kind)) return FALSE;
    CStringArray rows;
    const bool moved = CFaceUser::TreeMove(std::atol(tree_->GetParam(1).GetString()),
                                           std::atol(tree_->GetParam(2).GetString()), &rows);
    if (moved) MarkModified(1);
    return moved ? TRUE : FALSE;
}

// A null target falls back to the selected node. CtrlCopy can cause this by passing the parent of
// a top-level item, which is null.
bool CGjDirect::PasteCopies(const std::vector<HTREEITEM>& items, HTREEITEM target) {
    if (target == nullptr) target = SelectedItem();
    return PasteItems(items, target, false);
}

bool CGjDirect::PasteCuts(const std::vector<HTREEITEM>& items) { return PasteItems(items, SelectedItem(), true); }

// Each item in turn: its check (a failed one says why and ends the paste), the model,
// then the tree. Items pasted before a failure stay pasted.
bool CGjDirect::PasteItems(const std::vector<HTREEITEM>& items, HTREEITEM target, bool cut) {
    if (tree_ == nullptr || target == nullptr) return false;
    for (HTREEITEM item : items) {
        // Starts at 0 so that a check that fails without setting a code shows the general message.
        int code = 0;
        if (!(cut ? tree_->CutCheck(item, target, code) : tree_->CopyCheck(item, target, code))) {
            ShowMessage(CheckMessage(cut ? kCutMessages : kCopyMessages, code), MB_OK | MB_ICONWARNING);
            return false;
        }
        tree_->Expand(target, TVE_EXPAND);
        CStringArray rows;
        const long source = tree_->IdOf(item);
        // The model goes first; if it refuses, the tree is still unchanged for this item and the
        // paste ends without a message.
        if (!(cut ? CFaceUser::TreeMove(source, tree_->IdOf(target), &rows)
                  : CFaceUser::TreeCopy(source, tree_->IdOf(target), &rows)))
            return false;
        // Must be read before the cut deletes the item, because the old parent's child flag is
        // refreshed afterwards.
        HTREEITEM oldParent = tree_->GetParentItem(item);
        if (cut) {
            // The subtree is copied out of the old item, so the copy has to come before the
            // delete. A copied node is instead inserted from the rows the model returned.
            tree_->CopySubtree(item, target);
            tree_->DeleteItem(item);
            tree_->Expand(target, TVE_EXPAND);
        } else {
            tree_->InsertCopiedRows(rows, false);
        }
        MarkModified(1);
        tree_->RefreshChildFlag(target, true);
        if (oldParent != nullptr) tree_->RefreshChildFlag(oldParent, true);
    }
    return true;
}

void CGjDirect::EmptyGrids() {
    for (CGjGrid* grid : {steel_, bolt_}) {
        if (grid == nullptr) continue;
        grid->DeleteNonFixedRows();
        grid->Invalidate();
    }
}

// Also called directly after a node is added or deleted. The grids are emptied before the
// selection is tested, so having no selection leaves them blank, and FillGrids can simply append.
BOOL CGjDirect::TreeSelChange() {
    HidePopups();
    EmptyGrids();
    HTREEITEM item = SelectedItem();
    if (item == nullptr) {
        ShowFigures(nullptr);
        return FALSE;
    }
    CFaceUser::SetCurObj(tree_->IdOf(item));
    ShowFigures(item);
    ClearSection();
    FillGrids(item);
    return TRUE;
}

// The attribute kind of a component's rows: its small kind's label.
CString CGjDirect::MemberKindOf(HTREEITEM item) const {
    HTREEITEM kind = tree_->SmallKindOf(item);
    return kind ? tree_->GetItemText(kind) : CString();
}

// A graphic component's rows may come from several members: the attribute list says
// which member kind each run of rows belongs to.
CString CGjDirect::MemberKindOfRow(HTREEITEM item, int rowIndex) const {
    // Even entries of the list are numbers, odd ones are paths. A number divided by 13 is taken as
    // the row index where its run ends, so the runs must come in ascending order. With 26 and 65,
    // rows 0 and 1 take the first path, rows 2 to 4 the second, and row 5 falls back to the first.
    const int kind = tree_->KindOf(item);
    if (kind != CTreeNode::CPICCOM && kind != CTreeNode::CACCPICCOM) return MemberKindOf(item);
    CStringArray pairs;
    CFaceUser::GetPicAttName(tree_->IdOf(item), &pairs);
    const INT_PTR pairCount = pairs.GetSize() / 2;
    // Rows are not told apart for this kind: a single pair names the member kind for the whole
    // component, and otherwise the small kind's label is used.
    if (kind == CTreeNode::CACCPICCOM) return pairCount == 1 ? KindOfPath(pairs[1]) : MemberKindOf(item);
    if (pairCount == 0) return MemberKindOf(item);
    for (INT_PTR at = 0; at < pairCount; ++at)
        if (std::atoi(pairs[2 * at].GetString()) / 13 > rowIndex) return KindOfPath(pairs[2 * at + 1]);
    return KindOfPath(pairs[1]);
}

// Appends rows and clears nothing, so the grids must be empty beforehand. Nodes of other kinds
// have no rows to show.
void CGjDirect::FillGrids(HTREEITEM item) {
    const int kind = tree_->KindOf(item);
    if (kind != CTreeNode::CCOMPONENT && kind != CTreeNode::CPICCOM && kind != CTreeNode::CACCPICCOM) return;
    const long id = tree_->IdOf(item);
    if (steel_ != nullptr) {
        CStringArray rows;
        CFaceUser::GetGjStrAry(id, PV_STEEL, &rows);
        const int per = steel_->StringsPerRow();
        // The model returns the rows as one flat list, and an incomplete tail is dropped: with 10
        // strings per row, 25 strings give rows 0 and 1 and the last 5 are ignored.
        for (int row = 0; (row + 1) * per <= rows.GetSize(); ++row) {
            // Set again before each row, since neighbouring rows of a graphic component may belong
            // to different member kinds.
            steel_->SetMemberKind(MemberKindOfRow(item, row));
            steel_->AddRow(rows, row * per, -1, false);
        }
        if (steel_->DataRowCount() > 0) steel_->EnsureVisible(steel_->GetFixedRowCount(), 0);
    }
    if (bolt_ != nullptr) {
        CStringArray rows;
        CFaceUser::GetGjStrAry(id, PV_BOLT, &rows);
        const int per = bolt_->StringsPerRow();
        for (int row = 0; (row + 1) * per <= rows.GetSize(); ++row) bolt_->AddRow(rows, row * per, -1, false);
    }
}

// Everything is read from the model, so model writes must come before this call. A null item
// empties the five fields, and a figure the node's kind does not show is blank rather than 0.
void CGjDirect::ShowFigures(HTREEITEM item) {
    const int kind = item ? tree_->KindOf(item) : CTreeNode::CEMPTY;
    const long id = item ? tree_->IdOf(item) : 0;
    const int count = item ? CFaceUser::GetUserObjCount(id) : 0;
    // The cast is unchecked, so SetCtrl must have been given edit controls for these kinds; a
    // field that was not set is skipped.
    auto field = [this](int which) { return static_cast<CEdit*>(controls_[which]); };
    if (CEdit* edit = field(kCountField)) {
        CString text;
        if (ShowsCount(kind)) text.Format("%d", count);
        edit->SetWindowText(text);
        edit->SetReadOnly(IsCountEditable(kind) ? FALSE : TRUE);
        // Puts the caret behind the new text with nothing selected.
        edit->SetSel(text.GetLength(), text.GetLength());
    }
    const bool area = ShowsArea(kind);
    const bool weight = ShowsWeight(kind);
    const double singleArea = area ? CFaceUser::GetSingleArea(id) : 0;
    const double singleWeight = weight ? CFaceUser::GetSingleWeight(id) : 0;
    // Totals are not asked from the model but multiplied here: a count of 3 and a single weight of
    // 12.5 give 37.5.
    const struct {
        int which;
        bool shown;
        double value;
    } figures[] = {
        {kSingleAreaField, area, singleArea},
        {kTotalAreaField, area, count * singleArea},
        {kSingleWeightField, weight, singleWeight},
        {kTotalWeightField, weight, count * singleWeight},
    };
    for (const auto& figure : figures) {
        if (CEdit* edit = field(figure.which)) {
            edit->SetWindowText(figure.shown ? FigureText(figure.value) : CString());
            edit->SetReadOnly(TRUE);
        }
    }
}

// The count commits when the user presses Enter or leaves the field. Text without a
// digit (empty, a lone sign) and a negative number keep the model's count.
BOOL CGjDirect::CountChanged() {
    CString text;
    count_->GetWindowText(text);
    // A longer text is cut, not rejected: "1234567" becomes "123456" in the field, and that value
    // goes on to the checks below.
    if (text.GetLength() > kMaxCountDigits) {
        ShowMessage("最多支持六位数！", MB_OK | MB_ICONWARNING);
        text = text.Left(kMaxCountDigits);
        count_->SetWindowText(text);
    }
    HTREEITEM item = SelectedItem();
    if (item == nullptr || !IsCountEditable(tree_->KindOf(item))) return TRUE;
    const long id = tree_->IdOf(item);
    const int value = std::atoi(text.GetString());
    if (value < 0) ShowMessage("警告:个数输入小于0!", MB_OK | MB_ICONWARNING);
    // An unchanged count is not written, so merely leaving the field does not mark the model as
    // modified.
    if (value >= 0 && HasDigit(text) && value != CFaceUser::GetUserObjCount(id)) {
        CFaceUser::SetUserObjCount(id, value);
        MarkModified(1);
    }
    // Runs after a refused entry too, so the field returns to the model's count and the totals
    // match it.
    ShowFigures(item);
    return TRUE;
}

}  // namespace memberbrowser
