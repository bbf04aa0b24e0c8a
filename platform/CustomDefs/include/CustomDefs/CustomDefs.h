#pragma once
// The project's user-defined data ("userdef.dat"): named texts the user adds,
// kept in one archive. Only what the project life cycle needs: the data is read
// from and written to an archive.
//
// Archive layout: a count (the class library's count form), then per entry the
// name and the value as archive texts.

#include "mfc/archive.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CFaceUserDef {
public:
    CFaceUserDef() = delete;

    // Loads (replacing what is held) or stores the definitions. Archive
    // exceptions of a damaged file reach the caller; what was held then stays.
    static void Serialize(CArchive& archive);

    // The definitions held, as alternating names and values.
    static void GetDefinitions(CStringArray& namesAndValues);
    static void SetDefinitions(const CStringArray& namesAndValues);
};
