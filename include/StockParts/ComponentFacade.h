#pragma once
// Read-only queries on the system component catalogue, the file
// "stockparts.xml" of the system folder: component groups (level 1) holding
// components (level 2) holding compute items (level 3).
//
// A name path joins the "name" of a group and of one of its components with
// "\"; an index path joins their "Index" values the same way. The empty path is
// the catalogue itself. Only the first two parts of a path count.
//
// A query on a catalogue that is missing, damaged (no document element
// "系统构件信息") or does not hold what is asked for gives an empty array or an
// empty path, never an error.

#include "StockParts_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace StockParts {

class STOCKPARTS_EXPORT ComponentFacade {
public:
    ComponentFacade() = delete;

    // Loads the catalogue file; it serves every later query of the process until
    // the next call. A file that cannot be read leaves an empty catalogue.
    static void InitTemplateFile(const char* path);

    // Replaces the array with the tree below the name path (null is the empty
    // path), four texts per row: "", the parent's row number (0 for the first
    // row), the row's own number (counted from 1), the "name". The listing of an
    // element's children ends at the first child without an "Index".
    static void getComponentDir(CStringArray& rows, const char* namePath);

    // Replaces the array with the names of the compute items of the component
    // that the name path leads to; empty when it leads to no component.
    static void getComputeItems(const char* namePath, CStringArray& names);

    // Replaces the array with the attribute texts of the compute item of that
    // name of the first component whose "typeID" is that number.
    static void getAttributes(int typeId, const char* itemName, CStringArray& texts);

    // Path conversions. A part that matches nothing ends the conversion: the
    // result holds the parts converted before it.
    static CString getIndexPath(const char* namePath);
    static CString getNamePath(const char* indexPath);
};

}  // namespace StockParts
