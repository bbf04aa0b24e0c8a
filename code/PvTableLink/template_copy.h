#pragma once
// The project's database made from the system folder's template.

#include "mfc/cstring.h"

namespace pv::tablelink {

// Copies the template to the target when no file is there: written whole beside
// the target and linked to its name, so neither a half copy nor an overwritten
// file can result. True when the target exists afterwards.
bool CopyTemplateIfMissing(const CString& templatePath, const CString& target);

// True when a file is at the path and holds no bytes: no database, but a damaged one.
bool IsEmptyFile(const CString& path);

}  // namespace pv::tablelink
