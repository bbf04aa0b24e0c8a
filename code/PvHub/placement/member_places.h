#pragma once
// Where the members of model space lie, per open drawing: each member filed by the
// middle of its path, so that the creation step finds the members on a path without
// opening every member of the drawing. A drawing's index is made from its model space
// when first asked for and then kept by a reactor on the drawing: a member appended,
// modified (moved, undone, redone), erased or unerased is filed again as its write
// open ends.

#include <vector>

#include "acdb/object_id.h"

class AcDbDatabase;
class AcGePoint3d;

namespace pvhub {

// The members of model space of db whose path's middle may lie within kSamePlaceTol of
// middle: every member that does, and perhaps a few more, for the caller to compare.
std::vector<AcDbObjectId> MembersNear(AcDbDatabase& db, const AcGePoint3d& middle);

// Detaches and deletes the index of every drawing (the module unloads).
void ForgetMemberPlaces();

}  // namespace pvhub
