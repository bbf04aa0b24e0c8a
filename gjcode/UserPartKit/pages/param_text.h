#pragma once
// The parameter text a component keeps for its wizard: a flat list of names each
// followed by its value, marked "WIZTYPE" "CUSTOM" (the custom pages: per page its
// title, a count and that many values) or "WIZTYPE" "LIBDEFINE" (an atlas component:
// its parameter pairs).

#include <optional>

#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace userpart {

inline constexpr const char* kWizTypeKey = "WIZTYPE";
inline constexpr const char* kCustomType = "CUSTOM";
inline constexpr const char* kAtlasType = "LIBDEFINE";

// Takes the "WIZTYPE" pair out of the text; true when it marked an atlas component.
bool TakeOutWizType(CStringArray& text);

// The values stored for the page of that title: the strings after the first title
// among the names, as many as the count after it says. Nothing when the title is
// missing. A count that is no number or runs past the end of the text is damage:
// nothing is read past the text, and damaged is set.
struct PageSection {
    CStringArray values;
    bool damaged = false;
};
PageSection FindPageSection(const CStringArray& text, const CString& title);

}  // namespace userpart
