#pragma once
// CNodeGlobal: the list codecs of node definitions. Lists are stored as texts
// joined by "," without blanks; these split them back.

#include "PvJointSchema_export.h"
#include "acrx/ac_array.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class PVJOINTSCHEMA_EXPORT CNodeGlobal {
public:
    CNodeGlobal() = delete;

    // Empties `pieces`, then splits `text` at every `separator` byte. A separator
    // always ends a piece, so adjacent separators give an empty piece and a
    // leading one an empty first piece; the last piece is kept only when it is not
    // empty (a trailing separator adds nothing, an empty text gives no piece).
    static void GetSplitStringArray(const CString& text, char separator, CStringArray& pieces);

    // Split at "," and append the integer (floating-point) value of every piece,
    // with the C library's conversion: leading digits count, an empty or
    // non-numeric piece gives 0. The array is not emptied first. Always true.
    static bool SplitStringToIntArray(const CString& text, AcArray<int>& values);
    static bool SplitStringToDoubleArray(const CString& text, AcArray<double>& values);

    // GetSplitStringArray at ","; always true.
    static bool SplitStringToStringArray(const CString& text, CStringArray& pieces);
};
