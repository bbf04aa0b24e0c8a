#pragma once
// Small text rules of the store: numbers in attributes, bill index suffixes and
// name path splitting.

#include "mfc/cstring.h"

namespace pv::attribstore {

// The value of a bill item's feature that takes the value of its item's attribute.
inline constexpr const char* kDefaultValue = "默认";

// The text read as a decimal integer with the C library's rule (leading blanks,
// a sign, digits; 0 when there are none).
int DecimalInt(const CString& text);
CString DecimalText(long number);

// The bill code of a bill index: the text without its last three bytes (empty
// for three bytes or fewer).
CString BillCodeOf(const CString& qdIndex);

// The text before / after the last backslash; a path without one has an empty
// folder and is all name.
CString FolderOf(const CString& path);
CString LastComponentOf(const CString& path);

// The text before / after the first backslash; a text without one has an empty
// head and is all tail.
CString HeadOf(const CString& text);
CString TailOf(const CString& text);

}  // namespace pv::attribstore
