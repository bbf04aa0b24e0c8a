/*
 * Passes the component tree's questions on to the static functions of CFaceUser, through one
 * shared adapter that holds no data of its own.
 */
#include "tree_model.h"

#include "MemberModel/FaceUser.h"

namespace memberbrowser {

namespace {

class FaceUserTreeModel final : public TreeModel {
public:
    void FloorRows(CStringArray& rows) override { CFaceUser::GetTreeStrAryByFloor1(&rows); }
    void ChildRows(long id, CStringArray& rows) override { CFaceUser::GetChildTreeStrAry(id, &rows); }
    bool HasTreeChildren(long id) override { return CFaceUser::IsHaveTreeChild(id); }
    // The number is cast unchecked, so the tree's kind codes must keep the values of PVComType.
    bool HoldsKind(long id, int kind) override { return CFaceUser::IsHasTypeObject(id, static_cast<PVComType>(kind)); }
    bool MoveUp(long id) override { return CFaceUser::MoveUp(static_cast<int>(id)); }
    bool MoveDown(long id) override { return CFaceUser::MoveDown(static_cast<int>(id)); }
};

}  // namespace

TreeModel& ProjectTreeModel() {
    // Made on the first call; all callers share this one object and must not delete it.
    static FaceUserTreeModel model;
    return model;
}

}  // namespace memberbrowser
