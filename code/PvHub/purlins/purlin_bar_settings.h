#pragma once
// What the purlin and girt option bars leave for the layouts: the picture values (the
// set-backs at both ends, the spacing expression and the first distance) and the sag-rod
// choices. They live as long as the module; only the picture values are stored, in the
// project's attribute store, and read back each time a bar opens.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace pvhub {

enum class SagRodRows { None = 0, One = 1, Two = 2 };

struct PurlinBarSettings {
    double setBackStart = 5;  // "L": from the first beam's (column's) line
    double setBackEnd = 5;  // "R": from the second one's
    CString spacing;  // "A": the spacing expression
    double firstDistance = 200;  // "D": from the higher end (the foot) to the first member
    int straightRows = 1;  // a SagRodRows value
    bool diagonalAtTop = true;  // roof: at the ridge; wall: at the top
    bool diagonalAtBottom = true;  // roof: at the eave; the wall bar has none
    CString straightItem;  // item names below the sag-rod folder
    CString diagonalItem;
    CString sleeveItem;  // below the strut folder
};

// The folders the bars' item lists come from.
inline constexpr const char* kSagRodFolder = "钢结构\\杆件\\拉条";
inline constexpr const char* kStrutFolder = "钢结构\\杆件\\撑杆";

PurlinBarSettings& RoofPurlinSettings();  // "A" starts as "1400*8"
PurlinBarSettings& WallGirtSettings();  // "A" starts as "1200*4"

// Takes "L", "R", "D" (numbers) and "A" (text) of a name/value list over; other names are
// ignored and a name that is missing leaves its setting unchanged.
void TakePictureValues(const CStringArray& pairs, PurlinBarSettings& settings);

// The section kind of the section an item's "AM_SectType" and "AM_SectSize" name; false
// when the catalogue has no such section (also for an item the store lacks).
bool FindItemSectionKind(const CString& itemPath, int& kind);

// The section kind of a straight sag-rod item's section; false when the catalogue has
// no section of the item's type and size (also for an item the store lacks).
bool FindSagRodSectionKind(const CString& item, int& kind);

// Whether strut sleeves go with rods of that item: yes unless its section is found and is
// not a round bar.
bool SagRodIsRoundBar(const CString& item);

// The item name of a list entry "name(size)": the text before the first "(", empty when
// the entry has no "(" after at least one character.
CString ItemNameOfEntry(const CString& entry);

}  // namespace pvhub
