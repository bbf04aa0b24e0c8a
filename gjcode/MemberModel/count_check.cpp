/*
 * Walks the tree breadth first and turns the first count out of range into a message that says
 * where it stands. A row is named by its parent, because the user knows the component rather than
 * the row.
 */
#include "count_check.h"

#include "MemberModel/PieceCount.h"
#include "node_base.h"

namespace {

// The node a count is told by: a row's is its component's.
CString Where(const CPvStlbarBase& node) {
    const CPvStlbarBase* named = &node;
    if (IsRowKind(node.GetKind()) && node.GetParent() != nullptr) named = node.GetParent();
    if (IsComponentKind(named->GetKind())) return "构件“" + named->GetName() + "”";
    if (named->GetKind() == PV_FOLDER) return "文件夹“" + named->GetName() + "”";
    return "“" + named->GetName() + "”";
}

}  // namespace

std::optional<CString> FindCountOutOfRange(CComposite& root) {
    std::optional<CString> found;
    root.VisitBreadthFirst(true, [&found](CPvStlbarBase& node) {
        // The callback returns nothing and so cannot end the walk; later nodes are passed over
        // here, which keeps the first finding.
        if (found) return;
        if (const std::optional<MEMBERMODEL::Pieces> count = node.CountOutOfRange()) {
            CString text;
            text.Format("%s的数量%lld不在0到%lld之间", Where(node).GetString(), static_cast<long long>(*count),
                        static_cast<long long>(MEMBERMODEL::kMostCounted));
            found = text;
        }
    });
    return found;
}
