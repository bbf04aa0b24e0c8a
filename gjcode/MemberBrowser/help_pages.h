#pragma once
// The help file and the maker's web pages that the window's help, forum and company-site
// commands open with the desktop's program.

#include "mfc/cstring.h"

namespace memberbrowser {

inline constexpr const char* kForumAddress = "https://www.parvexsoft.com/bbs/";
inline constexpr const char* kCompanySiteAddress = "https://www.parvexsoft.com/";

// The help file beside the system folder: the folder lower-cased, every "sysdata" made
// "help", then the manual's name.
CString HelpFilePath(const CString& systemFolder);

// Opens the address; a failure is told to the user.
void OpenPage(const CString& address);

}  // namespace memberbrowser
