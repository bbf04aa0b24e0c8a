#pragma once
// The parameters of a steel row's section as the section bar lists them: plates from
// their size text, every other kind from the catalogue size of that name.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace memberbrowser {

// Name, value, name, value ... (emptied first): plates as the parameter input reads
// them (PlateSectionParams); other kinds the parameters of the catalogue size whose name,
// as it stands or without trailing white space, is the size text. Nothing when the
// kind or the size is unknown.
void SectionParams(const CString& kindName, const CString& sizeText, CStringArray& pairs);

}  // namespace memberbrowser
