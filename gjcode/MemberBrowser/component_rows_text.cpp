/*
 * Lists the selected component's steel or bolt rows as text, asking CFaceUser first for the row
 * ids and then for the texts of each id.
 */
#include "component_rows_text.h"

#include <sstream>

#include "MemberModel/FaceUser.h"
#include "component_tree.h"
#include "tree_nodes.h"

namespace memberbrowser {

std::string SelectedComponentRows(const CMyTreeCtrl& tree, bool steel) {
    HTREEITEM item = tree.GetSelectedItem();
    if (item == nullptr || tree.KindOf(item) != CTreeNode::CCOMPONENT) return std::string();
    CDWordArray ids;
    if (steel)
        CFaceUser::GetSteelIDAry(tree.IdOf(item), ids);
    else
        CFaceUser::GetBoltIDAry(tree.IdOf(item), ids);
    std::ostringstream out;
    for (INT_PTR row = 0; row < ids.GetSize(); ++row) {
        CStringArray texts;
        CFaceUser::GetGjStrAry(static_cast<long>(ids[row]), steel ? PV_STEEL : PV_BOLT, &texts);
        out << "  " << row + 1 << ":";
        // The first text follows a space and later ones a bar, so texts A and B in the first row
        // print as "  1: A | B".
        for (INT_PTR i = 0; i < texts.GetSize(); ++i) out << (i == 0 ? " " : " | ") << texts[i].str();
        out << '\n';
    }
    return out.str();
}

}  // namespace memberbrowser
