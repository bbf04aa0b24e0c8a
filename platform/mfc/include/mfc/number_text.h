#pragma once
// Numbers as texts, the same characters as CString::Format's "%.<n>f" and "%d" give
// (the "C" locale), without the format machinery: bills and reports write tens of
// thousands of quantities.

#include "mfc/cstring.h"

namespace pv::mfc {

// The value with the given number of decimals, rounded as printf rounds ("%.3f").
CString FixedText(double value, int decimals);

// The value in decimal ("%d", "%lld").
CString IntegerText(long long value);

}  // namespace pv::mfc
