#pragma once
// Per component kind, two lists of other kind paths, in "PvAzReName.xml" of the
// system folder (read once on first use): the rename list ("ReNames") and the
// rate-copy list ("DECOPY").
//
// In the file a kind path is one node name with "$" for every "\"; a list holds
// such names separated by ",", where "\," is a "," that belongs to a name.

#include "PvSysStore_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class PVSYSSTORE_EXPORT CIReName {
public:
    CIReName() = delete;

    // Empties `paths` and fills it with the kind's rename list. True whenever the
    // kind has an entry, even without the list. False, leaving `paths` alone, when
    // it has none.
    static bool GetUpDetail(const CString& kind, CStringArray& paths);
    // The same with the rate-copy list; false also when the entry has no such list
    // (then `paths` is empty).
    static bool GetDECopyDetail(const CString& kind, CStringArray& paths);
};
