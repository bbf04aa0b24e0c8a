// The text-array utilities of the parameter adjustment: split, find, natural sort.
#include "PvAttribPlus/AttParaAdjust.h"
#include "mfc/natural_order.h"

void CIAttParaAdjust::SplitStrToAry(const CString& text, CStringArray& parts, char separator) {
    parts.RemoveAll();
    // Texts are UTF-8, whose multi-byte characters never hold an ASCII byte: a
    // separator always stands between characters, never inside one.
    int start = 0;
    for (int at = text.Find(separator); at >= 0; at = text.Find(separator, start)) {
        parts.Add(text.Mid(start, at - start));
        start = at + 1;
    }
    if (start < text.GetLength()) parts.Add(text.Mid(start));
}

int CIAttParaAdjust::FindStr(const CStringArray& array, const CString& text) {
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        if (array[i] == text) return static_cast<int>(i);
    return -1;
}

void CIAttParaAdjust::SortAry(CStringArray& array, bool descending) { pv::mfc::SortNatural(array, descending); }
