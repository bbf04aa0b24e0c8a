#pragma once
// A component model of two floors for the tree's tests: the building, floors, big and
// small kinds come with the floor rows, everything below a small kind when it is
// expanded. Moves up and down are recorded and answered as the test says.

#include <map>
#include <string>
#include <vector>

#include "tree_model.h"

namespace memberbrowser::test {

struct FakeNode {
    int kind;
    long parent;  // -1 for the building
    std::string label;
};

class FakeTreeModel : public TreeModel {
public:
    FakeTreeModel();

    void FloorRows(CStringArray& rows) override;
    void ChildRows(long id, CStringArray& rows) override;
    bool HasTreeChildren(long id) override;
    bool HoldsKind(long id, int kind) override;
    bool MoveUp(long id) override;
    bool MoveDown(long id) override;

    std::vector<long> ChildrenOf(long id) const;
    void AddRow(CStringArray& rows, long id) const;

    std::map<long, FakeNode> nodes;
    std::vector<long> order;  // model order of all nodes
    std::vector<std::string> moves;
    bool refuseMoves = false;
};

}  // namespace memberbrowser::test
