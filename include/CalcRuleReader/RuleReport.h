#pragma once
// What an evaluation tells about each field it appended to its rows: where the field
// comes from in the rule file, which parameters its value was made of and, when no
// value could be made, why. A wizard names the fields a user must mend by it.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace pv::rules {

struct EvaluatedField {
    int record = 0;  // the record's place among the file's RECORDs, from 1
    int item = 0;  // the item's place in its record, from 1
    CStringArray parameters;  // PARAVAL and SPLIT: the one they read; CAL: those the expression uses
    CString fault;  // empty when the value was made
};

}  // namespace pv::rules
