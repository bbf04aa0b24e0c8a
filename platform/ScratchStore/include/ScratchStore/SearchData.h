#pragma once
// The exchange file of a reverse lookup (TempFile.xml of the project folder): one
// text and two lists of texts, written by the window that asks for the lookup and
// read by the module that answers it.
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CGet_SearchData {
public:
    CGet_SearchData() = delete;

    // Empties the three outputs, then reads them; false (outputs empty) when the file
    // is missing or is not an exchange file.
    static bool Get_Data(const CString& path, CString& text, CStringArray& first, CStringArray& second);
};

// The writer of the same file: the kind ("1" for a reverse lookup) is the text the
// reader gives back.
class CAdd_SearchData {
public:
    CAdd_SearchData() = delete;

    // Writes the file whole, in place of any earlier one; false, the earlier file left
    // as it was, when it cannot be written.
    static bool Add_Data(const CString& path, const CString& kind, const CStringArray& first,
                         const CStringArray& second);
};
