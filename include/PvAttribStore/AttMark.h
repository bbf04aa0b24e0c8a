#pragma once
// CIAttMark: the features (特征) of bill items, kept per bill library (ComPar's
// QdCode) and bill index. A feature's value is a text or "默认": the value of the
// attribute it names in the component item recorded as "LastAttName".
//
// Feature table: three texts per feature, in order: group text, value (defaults
// resolved), attribute key. A trailing partial group is ignored.

#include "ObjArrayPtr.h"
#include "PvAttribStore/Records.h"
#include "PvAttribStore_export.h"
#include "mfc/arrays.h"

class PVATTRIBSTORE_EXPORT CIAttMark {
public:
    CIAttMark() = delete;

    // Empties the array, then the features of the bill index in order; false when
    // the bill index has no mark item.
    static bool GetQdMarkInfo(const CString& qdIndex, ObjArrayPtr<MarkStruct>& records);
    // Replaces the features of an existing mark item (false, nothing created, when
    // there is none). A non-empty last item path becomes its "LastAttName"; an
    // empty one keeps the one it had.
    static bool SetQdMarkInfo(const CString& lastPath, const CString& qdIndex, const ObjArrayPtr<MarkStruct>& records);
    // The mark item's "LastAttName"; empty when missing.
    static CString GetQdMarkAttName(const CString& qdIndex);

    // The feature table of the bill index (empties the array first).
    static bool GetQdMarkInfo(const CString& qdIndex, CStringArray& table);
    // Stores a feature table: a value equal to the current default, or empty, is
    // stored as "默认".
    static bool SetQdMarkInfo(const CString& lastPath, const CString& qdIndex, const CStringArray& table);

    // Creates the mark item of a bill index (features from the source index, or
    // from the user bill-item attribute database), or refreshes an existing one.
    static bool AddQdMarkInfo(const CString& lastPath, const CString& qdIndex, const CString& sourceIndex);
};
