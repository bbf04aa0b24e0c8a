#pragma once
// The user's bill-item attribute database: for a bill code, the attribute texts
// (column QDAtt) and names (column NAME) that the rows of table "ItemAtt" give it.
//
// One connection serves the whole process. InitialDb opens a database file,
// GetItemAtt queries it, ReleaseAll closes it. No operation reports an error or
// shows a message: until a database has been opened, and after ReleaseAll,
// GetItemAtt leaves the caller's array as it was.

#include "OwnItemAttrib_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class OWNITEMATTRIB_EXPORT IOwnItemAttrib {
public:
    IOwnItemAttrib() = default;
    IOwnItemAttrib(const IOwnItemAttrib&) = default;
    IOwnItemAttrib& operator=(const IOwnItemAttrib&) = default;
    virtual ~IOwnItemAttrib();

    // Replaces the connection with one to the database file at the path. When the
    // file cannot be opened the new connection stays closed and the query object
    // of an earlier successful open is kept, so GetItemAtt then empties the array
    // and finds nothing.
    static void InitialDb(CString path);

    // Empties the array and fills it with two texts per row whose QDNum equals the
    // code (letter case aside, as the database compares texts): the QDAtt text,
    // then the NAME text; a null reads as "". A failing query leaves the texts
    // read before the failure.
    static void GetItemAtt(CString code, CStringArray& texts);

    // Closes the connection and forgets it.
    static void ReleaseAll();
};
