#pragma once
// The component manager's four exports, bound at run time by name. The host hands
// ShowMemberBrowser its callback; the window calls it with 0 (show the CAD window
// again), 1 (save the project) or 2 (open the report).

#include "mfc/cstring.h"

using MemberBrowserCallback = int (*)(int code);

// The function types of the exports, for hosts that look them up.
using ShowMemberBrowserFn = int (*)(const CString& projectFile, MemberBrowserCallback callback);
using DestoryMemberBrowserFn = int (*)();
using GetModifiedFlagFn = int (*)();
using SetModifiedFlagFn = bool (*)(int flag);

// The module file, in the system folder.
inline constexpr const char* kMemberBrowserModule = "\\sys16\\memberbrowser.dll";

// Callback codes.
enum MemberBrowserRequest { kShowCadWindow = 0, kSaveProject = 1, kOpenReport = 2 };
