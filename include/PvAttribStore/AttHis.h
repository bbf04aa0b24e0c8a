#pragma once
// CIAttHis: the history of bill items (with their rate items) used before in the
// project, kept per bill library (ComPar's QdCode; its rate items under ComPar's
// DeCode) so that a bill added again starts from what was used.

#include "ObjArrayPtr.h"
#include "PvAttribStore/Records.h"
#include "PvAttribStore_export.h"

class PVATTRIBSTORE_EXPORT CIAttHis {
public:
    CIAttHis() = delete;

    // Empties the array, then one entry per remembered bill item (bill library
    // code filled); false when there is no history for the library.
    static bool GetAllQdInfo(ObjArrayPtr<QdItemStruct>& items);
    // The records of the remembered bill items of a bill code (the code and three
    // more bytes); false, array untouched, when there is no history for the library.
    static bool GetOneHisQdInfo(const CString& qdCode, ObjArrayPtr<QdInfoStruct>& records);
    // Writes the record into the remembered bill item of the same index; false
    // when there is none (always for a record without an index).
    static bool SetQdInfo(const QdInfoStruct& info);
    // Remembers a bill item (a clone of the source's, when the source index is
    // remembered) unless its index is remembered already; its number, -1 without
    // a history node or for a record without an index (nothing is remembered).
    static int AddQdItem(const QdInfoStruct& info, const CString& sourceIndex);

    // Rate items of a remembered bill item (an empty bill index names none).
    static int AddDeItem(const CString& qdIndex, const DeInfoStruct& info);
    static bool GetAllDeInfo(const CString& qdIndex, ObjArrayPtr<DeItemStruct>& items);
    static bool SetDeItem(const CString& qdIndex, int deId, const DeInfoStruct& info);
    static bool DelDeItem(const CString& qdIndex, int deId);
};
