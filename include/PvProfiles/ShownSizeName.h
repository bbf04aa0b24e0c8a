#pragma once
// The name of a section size as the section library shows it. A size a user added is
// stored with a leading blank that marks it as the user's; wherever a user reads or types
// a size (the library, a component's section, every bill) it reads without that blank.
// Inline, so the bills of the report program name sizes so without the library itself.

#include "mfc/cstring.h"

namespace pv::profiles {

// Without the leading blanks and without trailing white space.
inline CString ShownSizeName(const CString& sizeName) {
    CString shown = sizeName;
    shown.TrimLeft(' ');
    shown.TrimRight();
    return shown;
}

}  // namespace pv::profiles
