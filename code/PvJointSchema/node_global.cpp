/*
 * Splits separated texts into lists of strings, integers or doubles. The three comma versions
 * share one splitter, and they always return true.
 */
#include "PvJointSchema/NodeGlobal.h"

#include <cstdlib>

// Empty pieces count except at the end: "a,,b" gives "a", "" and "b", while "a,b," gives just "a"
// and "b".
void CNodeGlobal::GetSplitStringArray(const CString& text, char separator, CStringArray& pieces) {
    pieces.RemoveAll();
    CString piece;
    // Separators are ASCII, never part of a multi-byte character, so a byte walk
    // splits multi-byte texts correctly.
    for (const char byte : text.view()) {
        if (byte == separator) {
            pieces.Add(piece);
            piece.Empty();
        } else {
            piece.AppendChar(byte);
        }
    }
    if (!piece.IsEmpty()) pieces.Add(piece);
}

// Appends to `values` without clearing it. A piece that does not start with a number becomes 0, so
// "1,,3" adds 1, 0 and 3.
bool CNodeGlobal::SplitStringToIntArray(const CString& text, AcArray<int>& values) {
    CStringArray pieces;
    GetSplitStringArray(text, ',', pieces);
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) values.append(std::atoi(pieces[i]));
    return true;
}

bool CNodeGlobal::SplitStringToDoubleArray(const CString& text, AcArray<double>& values) {
    CStringArray pieces;
    GetSplitStringArray(text, ',', pieces);
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) values.append(std::atof(pieces[i]));
    return true;
}

bool CNodeGlobal::SplitStringToStringArray(const CString& text, CStringArray& pieces) {
    GetSplitStringArray(text, ',', pieces);
    return true;
}
