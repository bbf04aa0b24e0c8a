#pragma once
// The bills of the opened project as text: the four tables and the two class trees.

#include <string>
#include <vector>

namespace sheetviewer {

struct BillText {
    std::string title;     // shown above the text, and the file's name with ".txt"
    std::string text;
};

// The bills ISheetFacts holds, in the order a report shows them. Quantities show the
// decimals of their unit; records counted on an earlier one are left out.
std::vector<BillText> BillTexts();

}  // namespace sheetviewer
