#pragma once
// What the grid director asks of the section display under the grids: show the
// section of a steel row (its kind name and size text) or show nothing.

#include "mfc/cstring.h"

namespace memberbrowser {

class ISectionDisplay {
public:
    virtual ~ISectionDisplay() = default;
    virtual void ShowSection(const CString& kindName, const CString& sizeText) = 0;
    virtual void ClearSection() = 0;
};

}  // namespace memberbrowser
