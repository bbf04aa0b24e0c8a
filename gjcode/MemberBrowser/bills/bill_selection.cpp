#include "bill_selection.h"

#include <optional>

#include "MemberModel/PieceCount.h"
#include "mfc/app.h"
#include "mfc/number_text.h"
#include "tree_nodes.h"

namespace memberbrowser::bills {
namespace {

CString Label(const CMyTreeCtrl& tree, HTREEITEM item) { return item ? tree.GetItemText(item) : CString(); }

// A hand-entered component stands for its own pieces times those of every folder
// between it and the picked item (the picked item included); folders above the picked
// item do not count. Nothing when the product passes what a bill counts.
std::optional<MEMBERMODEL::Pieces> Multiplier(const CMyTreeCtrl& tree, HTREEITEM component, HTREEITEM picked,
                                              const IBillSource& source) {
    MEMBERMODEL::Pieces pieces = source.PieceCount(tree.IdOf(component));
    if (component == picked) return pieces;
    for (HTREEITEM at = tree.GetParentItem(component); at != nullptr; at = tree.GetParentItem(at)) {
        if (tree.KindOf(at) == CTreeNode::CUSERFLOD &&
            !MEMBERMODEL::MultiplyPieces(pieces, source.PieceCount(tree.IdOf(at)), pieces))
            return std::nullopt;
        if (at == picked) break;
    }
    return pieces;
}

void AddComponent(NodeBillRequest& request, const CMyTreeCtrl& tree, HTREEITEM item, HTREEITEM picked,
                  const IBillSource& source) {
    const bool graphic = tree.KindOf(item) == CTreeNode::CPICCOM;
    const std::optional<MEMBERMODEL::Pieces> multiplier =
        graphic ? std::optional<MEMBERMODEL::Pieces>(1) : Multiplier(tree, item, picked, source);
    if (!multiplier) {
        // Left out by name rather than billed with wrapped counts.
        AfxMessageBox(MEMBERMODEL::TooManyPiecesText(Label(tree, item)));
        return;
    }
    const HTREEITEM bigKind = tree.BigKindOf(item);
    request.selection.Add(Label(tree, bigKind ? tree.GetParentItem(bigKind) : nullptr));
    request.selection.Add(Label(tree, bigKind));
    request.selection.Add(Label(tree, tree.SmallKindOf(item)));
    request.selection.Add(Label(tree, item));
    CString text;
    text.Format("%ld", tree.IdOf(item));
    request.selection.Add(text);
    request.selection.Add(pv::mfc::IntegerText(*multiplier));
}

CString TitlePath(const CMyTreeCtrl& tree, HTREEITEM picked) {
    CString title;
    for (HTREEITEM at = picked; at != nullptr; at = tree.GetParentItem(at)) title = Label(tree, at) + "\\" + title;
    return title;
}

}  // namespace

NodeBillRequest RequestNodeBill(CMyTreeCtrl& tree, HTREEITEM picked, const IBillSource& source) {
    NodeBillRequest request;
    for (HTREEITEM item = picked; item != nullptr; item = tree.NextItem(item, picked)) {
        const int kind = tree.KindOf(item);
        if (kind < 0) {
            request.complete = false;
            return request;
        }
        if (kind == CTreeNode::CCOMPONENT || kind == CTreeNode::CPICCOM)
            AddComponent(request, tree, item, picked, source);
        else if (kind != CTreeNode::CFLOOR && kind != CTreeNode::CBUILD && kind != CTreeNode::CXIAOLEI &&
                 kind != CTreeNode::CDALEI && kind != CTreeNode::CUSERFLOD)
            break;  // an accessory or an unknown kind ends the walk
    }
    request.title = TitlePath(tree, picked);
    return request;
}

}  // namespace memberbrowser::bills
