// The text-array utilities of the parameter adjustment: split, find, natural sort.
#include <string>
#include <utility>
#include <vector>

#include "PvAttribPlus/AttParaAdjust.h"
#include "natural_order.h"
#include "win32/codepage.h"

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

void CIAttParaAdjust::SortAry(CStringArray& array, bool descending) {
    // Each element is converted once; the comparison walks the code page 936 bytes.
    std::vector<std::pair<std::string, CString>> keyed;
    keyed.reserve(static_cast<std::size_t>(array.GetSize()));
    for (const CString& text : array) keyed.emplace_back(pv::codepage::Utf8ToGbk(text.view()), text);

    // A plain exchange sort, as callers have always had it: for each position, every
    // later element that belongs before it is swapped in.
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        for (std::size_t j = i + 1; j < keyed.size(); ++j) {
            const int order = pv::attribplus::CompareNatural(keyed[i].first, keyed[j].first);
            if (descending ? order < 0 : order > 0) std::swap(keyed[i], keyed[j]);
        }
    }
    for (std::size_t i = 0; i < keyed.size(); ++i) array[static_cast<INT_PTR>(i)] = keyed[i].second;
}
