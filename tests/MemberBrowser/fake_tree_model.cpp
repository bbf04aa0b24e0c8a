#include "fake_tree_model.h"

#include <algorithm>

namespace memberbrowser::test {

FakeTreeModel::FakeTreeModel() {
    const std::vector<std::pair<long, FakeNode>> fixture = {
        {1, {1, -1, "厂房"}}, {10, {0, 1, "1"}},   {11, {6, 10, "钢结构"}}, {12, {4, 11, "柱"}},
        {13, {7, 12, "F1"}},  {14, {2, 13, "C1"}}, {15, {5, 12, "GZ2"}},    {16, {5, 12, "GZ1"}},
        {17, {2, 12, "C2"}},  {18, {2, 12, "C3"}}, {20, {0, 1, "2"}},       {21, {6, 20, "钢结构"}},
        {22, {4, 21, "柱"}},  {23, {7, 22, "F2"}}, {24, {4, 21, "梁"}},     {25, {7, 12, "F3"}},
        {26, {5, 25, "GZ3"}},
    };
    for (const auto& [id, node] : fixture) {
        nodes[id] = node;
        order.push_back(id);
    }
}

void FakeTreeModel::AddRow(CStringArray& rows, long id) const {
    const FakeNode& node = nodes.at(id);
    rows.Add(std::to_string(node.kind).c_str());
    rows.Add(std::to_string(node.parent).c_str());
    rows.Add(std::to_string(id).c_str());
    rows.Add(node.label.c_str());
    rows.Add("0");
    rows.Add("0");
}

std::vector<long> FakeTreeModel::ChildrenOf(long id) const {
    std::vector<long> children;
    for (long at : order)
        if (nodes.at(at).parent == id) children.push_back(at);
    return children;
}

void FakeTreeModel::FloorRows(CStringArray& rows) {
    for (long id : order)
        if (nodes.at(id).kind != 2 && nodes.at(id).kind != 5 && nodes.at(id).kind != 7) AddRow(rows, id);
}

void FakeTreeModel::ChildRows(long id, CStringArray& rows) {
    for (long child : ChildrenOf(id)) AddRow(rows, child);
}

bool FakeTreeModel::HasTreeChildren(long id) { return nodes.count(id) != 0 && !ChildrenOf(id).empty(); }

bool FakeTreeModel::HoldsKind(long id, int kind) {
    if (nodes.count(id) == 0) return false;
    if (nodes.at(id).kind == kind) return true;
    for (long child : ChildrenOf(id))
        if (HoldsKind(child, kind)) return true;
    return false;
}

bool FakeTreeModel::MoveUp(long id) {
    moves.push_back("up " + std::to_string(id));
    return !refuseMoves;
}

bool FakeTreeModel::MoveDown(long id) {
    moves.push_back("down " + std::to_string(id));
    return !refuseMoves;
}

}  // namespace memberbrowser::test
