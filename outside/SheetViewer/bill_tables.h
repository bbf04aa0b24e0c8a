#pragma once
// The bills of the opened project as text: the four tables and the two class trees.

#include <string>
#include <vector>

namespace sheetviewer {

struct BillText {
    std::string title;  // shown above the text, and the file's name with ".txt"
    std::string text;
};

// The bills ISheetFacts holds, in the order a report shows them. Quantities show the
// decimals of their unit; records counted on an earlier one are left out. Without
// handles, the columns that name drawing objects (handles and the remark, which holds
// the handle of the row's object) are left out: two drawings of one building then
// show the same bills.
std::vector<BillText> BillTexts(bool withHandles = true);

}  // namespace sheetviewer
