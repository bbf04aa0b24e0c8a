/*
 * Converts numbers to and from text and cuts index and path strings at fixed places, returning new
 * strings and leaving the arguments unchanged.
 */
#include "store_text.h"

#include <cstdlib>

namespace pv::attribstore {

int DecimalInt(const CString& text) { return static_cast<int>(std::atol(text.GetString())); }

CString DecimalText(long number) {
    CString text;
    text.Format("%ld", number);
    return text;
}

CString BillCodeOf(const CString& qdIndex) {
    return qdIndex.GetLength() > 3 ? qdIndex.Left(qdIndex.GetLength() - 3) : CString();
}

CString FolderOf(const CString& path) {
    const int at = path.ReverseFind('\\');
    return at < 0 ? CString() : path.Left(at);
}

// Without a backslash ReverseFind gives -1, so Mid starts at 0 and returns the whole text; TailOf
// relies on the same.
CString LastComponentOf(const CString& path) { return path.Mid(path.ReverseFind('\\') + 1); }

CString HeadOf(const CString& text) {
    const int at = text.Find('\\');
    return at < 0 ? CString() : text.Left(at);
}

CString TailOf(const CString& text) { return text.Mid(text.Find('\\') + 1); }

}  // namespace pv::attribstore
