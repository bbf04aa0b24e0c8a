#pragma once
// CEntsToblock: drawings made into gallery blocks. A block definition of the gallery
// holds plain entities only: every block reference is flattened into the entities of
// its block (nested references too, each placed as its references placed it), its
// visible attributes become texts, and attribute definitions are dropped.

#include "PvDetailDesk_export.h"
#include "acdb/database.h"
#include "acrx/ac_array.h"
#include "mfc/cstring.h"

class AcDbBlockReference;

class PVDETAILDESK_EXPORT CEntsToblock {
public:
    // The whole source drawing inserted into the target as the block of that name (an
    // existing one redefined); false for a null drawing, an empty name or a failed insert.
    static bool ReFreshDbBlkDef(AcDbDatabase* target, AcDbDatabase* source, const CString& name);
    // One new text (in no database, the caller's) per visible, non-empty attribute of the
    // reference, at its place with its text, height and rotation; false for null.
    static bool GetTextObjByAtt(const AcDbBlockReference* reference, AcDbVoidPtrArray& texts);
    // Replaces every block reference of the drawing's model space by plain entities on
    // layer "0", colour by layer; a reference that explodes into nothing stays, moved to
    // layer "0". False for null.
    static bool ChangeTempDb(AcDbDatabase* database);
};
