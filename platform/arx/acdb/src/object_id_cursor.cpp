/*
 * Walks a list of object ids in either direction, passing over erased ones on request, with index_
 * as its position.
 */
#include "acdb/object_id_cursor.h"

void AcDbObjectIdCursor::skipErased(bool forward) {
    while (!done() && ids_[static_cast<std::size_t>(index_)].isErased()) index_ += forward ? 1 : -1;
}

void AcDbObjectIdCursor::start(bool atBeginning, bool skipDeleted) {
    // Starting at the end of an empty list gives -1.
    index_ = atBeginning ? 0 : static_cast<int>(ids_.size()) - 1;
    if (skipDeleted) skipErased(atBeginning);
}

void AcDbObjectIdCursor::step(bool forward, bool skipDeleted) {
    index_ += forward ? 1 : -1;
    if (skipDeleted) skipErased(forward);
}

Acad::ErrorStatus AcDbObjectIdCursor::current(AcDbObjectId& id) const {
    if (done()) return Acad::eIteratorDone;
    id = ids_[static_cast<std::size_t>(index_)];
    return Acad::eOk;
}
