#pragma once
// Dependent attribute parameters. Some parameters offer a drop-down whose choices
// depend on other parameters of the same item (the nominal diameter on the pipe
// material, the thickness on both, ...). CIAttParaAdjust turns such parameters
// into drop-down values for the attribute parameter list (PvAttribParams) and
// resets the dependent cells of the list when the user picks a new value.
//
// Drop-down values have the form "$", value, "$", the choices joined by "$", "$"
// ("$50$$" without choices). No choice source is installed: every key answers
// with no choices, so a drop-down carries its value alone.

#include <string>
#include <vector>

#include "PvAttribParams/PvParaList.h"
#include "PvAttribPlus_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class PVATTRIBPLUS_EXPORT CIAttParaAdjust {
public:
    CIAttParaAdjust() = delete;

    // For every whole group of four texts (kind, caption, value, key) of an
    // attribute list, replaces the value by its drop-down form when the key
    // depends on other parameters. A trailing partial group is left alone.
    static void AdjustAttVec(const CString& path, std::vector<std::string>& entries);

    // For a key with dependencies: reads the condition keys' values from the item
    // at the path (empty when the item lacks them), asks the choice source and
    // sets dropText to the drop-down form of the current value; true. Any other
    // key: false, dropText unchanged.
    static bool GetDropList(const CString& path, const CString& key, const CString& value, std::string& dropText);

    // The choice source: the choices of a key under the condition values. Answers
    // true with no choices for every key.
    static bool GetDropList(const CString& key, const CStringArray& conditions, CStringArray& choices);

    // Resets the cells of the list that depend on the changed key: each gets the
    // first choice under the list's current condition values (a single blank
    // when there is none) and the list is redrawn. False only for a null list.
    static bool DropSelChg(const CString& changedKey, PvParaList* list);

    // Empties the array, then appends the parts between separators in order.
    // Every separator ends a part, an empty one too, but an empty last part is
    // not appended: "a,,b" gives three parts, "a,b," two, ",a" two.
    static void SplitStrToAry(const CString& text, CStringArray& parts, char separator);

    // The index of the first element equal to the text; -1 when none.
    static int FindStr(const CStringArray& array, const CString& text);

    // Sorts in place in natural order ("item2" < "item10" < "item-1"), ascending
    // or descending.
    static void SortAry(CStringArray& array, bool descending);

private:
    static bool AdjustVarKey(const CString& path, const CString& key, std::string& value);
    // The first cell of the list whose key equals the key; null when none.
    static PvParaList::Cell* FindCell(const CString& key, PvParaList* list);
    static std::string DropAryToVec(const CStringArray& choices, const CString& value, char separator);
};
