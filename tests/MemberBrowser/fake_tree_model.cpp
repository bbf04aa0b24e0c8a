/*
 * Answers the component tree from a small fixed model held in memory. The constructor fills a map
 * from id to node and a separate list that sets the order; all rows and child lists are built by
 * walking that list, so a node added later must be put in both. Floor rows give the upper levels,
 * and child rows give what lies below a node when it is asked for. Moves are only written down and
 * never change the model.
 */
#include "fake_tree_model.h"

#include <algorithm>

#include "tree_nodes.h"

namespace memberbrowser::test {

FakeTreeModel::FakeTreeModel() {
    using namespace CTreeNode;
    const std::vector<std::pair<long, FakeNode>> fixture = {
        {1, {CBUILD, -1, "厂房"}},    {10, {CFLOOR, 1, "1"}},      {11, {CDALEI, 10, "钢结构"}},
        {12, {CXIAOLEI, 11, "柱"}},   {13, {CUSERFLOD, 12, "F1"}}, {14, {CCOMPONENT, 13, "C1"}},
        {15, {CPICCOM, 12, "GZ2"}},   {16, {CPICCOM, 12, "GZ1"}},  {17, {CCOMPONENT, 12, "C2"}},
        {18, {CCOMPONENT, 12, "C3"}}, {20, {CFLOOR, 1, "2"}},      {21, {CDALEI, 20, "钢结构"}},
        {22, {CXIAOLEI, 21, "柱"}},   {23, {CUSERFLOD, 22, "F2"}}, {24, {CXIAOLEI, 21, "梁"}},
        {25, {CUSERFLOD, 12, "F3"}},  {26, {CPICCOM, 25, "GZ3"}},
    };
    for (const auto& [id, node] : fixture) {
        nodes[id] = node;
        order.push_back(id);
    }
}

// A row is six texts: kind, parent, id, label and two zeros. The id must be in the map, as at()
// throws otherwise.
void FakeTreeModel::AddRow(CStringArray& rows, long id) const {
    const FakeNode& node = nodes.at(id);
    rows.Add(std::to_string(node.kind).c_str());
    rows.Add(std::to_string(node.parent).c_str());
    rows.Add(std::to_string(id).c_str());
    rows.Add(node.label.c_str());
    rows.Add("0");
    rows.Add("0");
}

// Direct children only, in model order: 12 gives 13, 15, 16, 17, 18, 25.
std::vector<long> FakeTreeModel::ChildrenOf(long id) const {
    std::vector<long> children;
    for (long at : order)
        if (nodes.at(at).parent == id) children.push_back(at);
    return children;
}

void FakeTreeModel::FloorRows(CStringArray& rows) {
    for (long id : order)
        if (nodes.at(id).kind != CTreeNode::CCOMPONENT && nodes.at(id).kind != CTreeNode::CPICCOM &&
            nodes.at(id).kind != CTreeNode::CUSERFLOD)
            AddRow(rows, id);
}

void FakeTreeModel::ChildRows(long id, CStringArray& rows) {
    for (long child : ChildrenOf(id)) AddRow(rows, child);
}

// The count check comes first so that an unknown id answers false.
bool FakeTreeModel::HasTreeChildren(long id) { return nodes.count(id) != 0 && !ChildrenOf(id).empty(); }

// The node itself counts, then its branches depth first: asked for CPICCOM, 11 goes to 12, finds
// nothing in 13 and 14, and stops at 15.
bool FakeTreeModel::HoldsKind(long id, int kind) {
    if (nodes.count(id) == 0) return false;
    if (nodes.at(id).kind == kind) return true;
    for (long child : ChildrenOf(id))
        if (HoldsKind(child, kind)) return true;
    return false;
}

bool FakeTreeModel::MoveUp(long id) {
    // The call is recorded even when the move is refused.
    moves.push_back("up " + std::to_string(id));
    return !refuseMoves;
}

bool FakeTreeModel::MoveDown(long id) {
    moves.push_back("down " + std::to_string(id));
    return !refuseMoves;
}

}  // namespace memberbrowser::test
