#pragma once
// One interactive selection with a prompt: doIt asks, and the selector then holds the
// ids of what was selected.

#include "acdb/object_id.h"
#include "mfc/cstring.h"

class EntSelect {
public:
    explicit EntSelect(const CString& prompt) : prompt_(prompt) {}
    // True when the user selected entities.
    bool doIt();
    const AcDbObjectIdArray& ids() const { return ids_; }

private:
    CString prompt_;
    AcDbObjectIdArray ids_;
};
