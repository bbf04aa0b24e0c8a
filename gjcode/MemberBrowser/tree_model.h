#pragma once
// What the component tree asks of the component model. The window uses the model's
// facade; tests hand the tree a model of their own.

#include "mfc/arrays.h"

namespace memberbrowser {

class TreeModel {
public:
    virtual ~TreeModel() = default;
    // Six strings a node: kind, parent id, own id, label, two locating ids.
    virtual void FloorRows(CStringArray& rows) = 0;
    virtual void ChildRows(long id, CStringArray& rows) = 0;
    virtual bool HasTreeChildren(long id) = 0;
    // Whether the node or a node below it is of the kind.
    virtual bool HoldsKind(long id, int kind) = 0;
    // One place up or down among the node's siblings; false when the model refuses.
    virtual bool MoveUp(long id) = 0;
    virtual bool MoveDown(long id) = 0;
};

// The model of the loaded project.
TreeModel& ProjectTreeModel();

}  // namespace memberbrowser
