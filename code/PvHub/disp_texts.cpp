// Name-path segments and text tests. Texts are UTF-8: a "\" or an ASCII character
// never occurs inside a Chinese character, so plain byte searches are safe.

#include "PvHub/DispGlobaFun.h"

// Turns "A\B\C" into "A". As in the three functions below, a path without a separator is left as
// it was and gives false, which lets a caller loop until nothing is left to cut.
bool CDispGlobaFun::GetFirstSegment(CString& path) {
    const int separator = path.Find('\\');
    if (separator < 0) return false;
    path = path.Left(separator);
    return true;
}

bool CDispGlobaFun::CutFirstSegment(CString& path) {
    const int separator = path.Find('\\');
    if (separator < 0) return false;
    path = path.Mid(separator + 1);
    return true;
}

// Turns "A\B\C" into "C", while CutLastSegment leaves "A\B".
bool CDispGlobaFun::GetLastSegment(CString& path) {
    const int separator = path.ReverseFind('\\');
    if (separator < 0) return false;
    path = path.Mid(separator + 1);
    return true;
}

bool CDispGlobaFun::CutLastSegment(CString& path) {
    const int separator = path.ReverseFind('\\');
    if (separator < 0) return false;
    path = path.Left(separator);
    return true;
}

bool CDispGlobaFun::DeleteCha(CString& text, char c) {
    text.Remove(c);
    return true;
}

// Positions are appended without clearing the array, and the return value counts this call alone:
// ',' in "a,b,c" adds 1 and 3 and returns 2.
int CDispGlobaFun::FindChNum(char c, CUIntArray& positions, const CString& text) {
    int found = 0;
    for (int at = text.Find(c); at >= 0; at = text.Find(c, at + 1)) {
        positions.Add(static_cast<UINT>(at));
        ++found;
    }
    return found;
}

// An empty text gives true; a sign, a space or a decimal point gives false.
bool CDispGlobaFun::IsDigitalString(CString text) {
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

bool CDispGlobaFun::IsSuitedType(CString name, CString list) {
    int position = 0;
    // The loop ends when Tokenize sets the position to -1. Entries are compared whole, so "LINE"
    // does not match "PLINE".
    for (CString entry = list.Tokenize(",", position); position >= 0; entry = list.Tokenize(",", position)) {
        if (entry == name) return true;
    }
    return false;
}
