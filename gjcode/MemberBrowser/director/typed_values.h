#pragma once
// What the user may type into the material grids and the plate parameter grid. Each
// check gives the message that refuses the text, or an empty text when the value is
// taken; the caller shows the message and keeps the row as it was.
//
// A count is a whole number of pieces from 0 to 999999: 0 keeps a row for its data,
// as the count under the tree does, and six digits are what that field takes.
// A dimension in millimetres is a finite number of at most 1000000 (1 km): longer than
// any piece or run of sheeting a building holds, so no real entry is refused, while a
// slip of extra digits or a number such as 1e12, whose weight no bill can print, is.
// A steel length and a plate's width, thickness or height must be above 0 (a piece of
// no size would weigh nothing without a word); a bolt length may be 0, which new rows
// start with and which means "not given".

#include "mfc/cstring.h"

namespace memberbrowser {

inline constexpr double kMaxTypedMillimetres = 1000000;

CString CountProblem(const CString& text);
// `what` names the value in the message ("长度", "B", ...).
CString DimensionProblem(const char* what, const CString& text, bool zeroAllowed);
// The length a formula text works out to ("4800+200" -> "5000"), as the row's length
// takes it; empty for a blank formula, which leaves the length alone.
CString FormulaLength(const CString& formula);
// A formula that does not work out to a steel length (it does not evaluate, or its
// value is no length); a blank formula is taken.
CString FormulaProblem(const CString& formula);

}  // namespace memberbrowser
