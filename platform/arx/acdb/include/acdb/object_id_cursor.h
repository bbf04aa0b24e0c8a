#pragma once
// A position in a snapshot of object ids that steps either way, optionally passing
// over erased objects. The symbol-table and block-record iterators walk with it.

#include <vector>

#include "acdb/object_id.h"
#include "acrx/error_status.h"

class AcDbObjectIdCursor {
public:
    explicit AcDbObjectIdCursor(std::vector<AcDbObjectId> ids) : ids_(std::move(ids)) {}

    // The first id, or the last one when atBeginning is false.
    void start(bool atBeginning, bool skipDeleted);
    bool done() const { return index_ < 0 || index_ >= static_cast<int>(ids_.size()); }
    void step(bool forward, bool skipDeleted);
    // eIteratorDone once the cursor has run off either end.
    Acad::ErrorStatus current(AcDbObjectId& id) const;

private:
    void skipErased(bool forward);

    std::vector<AcDbObjectId> ids_;
    int index_ = 0;
};
