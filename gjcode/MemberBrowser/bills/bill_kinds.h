#pragma once
// The large component kinds the bills treat apart. Sheets ("板": profiled, sandwich and
// daylighting sheets) are cladding billed by their area: no weight row, not in the
// component bill. Plates ("板件": connection, stiffener and checker plates) are steel:
// weighed and billed with the components, and listed again in the plate bill.

#include "mfc/cstring.h"

namespace memberbrowser::bills {

inline bool IsSheetKind(const CString& largeKind) { return largeKind == "板"; }

// What the plate bill lists: sheets and plates.
inline bool IsPlateBillKind(const CString& largeKind) { return IsSheetKind(largeKind) || largeKind == "板件"; }

}  // namespace memberbrowser::bills
