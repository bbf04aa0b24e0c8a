#pragma once
// What the selection classes share: the status line, positions in id lists and the
// display name of a kind.
#include "acdb/object_id.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace pvtools {

CString GetModeMacro();
void SetModeMacro(const CString& text);
// Whether the list holds the text (byte for byte).
bool Holds(const CStringArray& list, const CString& text);
// The position of the id in the list; -1 when it is not there.
int IndexOf(const AcDbObjectIdArray& ids, const AcDbObjectId& id);
// The number of distinct steel members on the layers whose attribute name is exactly
// the name: "GZ1" never counts "GZ10".
int CountMembersNamed(const CString& layers, const CString& name);
// The kind's display name from the kind table; "构件" for a kind it does not hold.
CString KindDisplayName(int kind);

}  // namespace pvtools
