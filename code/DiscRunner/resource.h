#pragma once
// Resource ids of the launcher's dialogs.
#include "win32/types.h"

namespace pv::discrunner {

inline constexpr UINT kAboutDialog = 100;  // "关于 DiscRunner"
inline constexpr UINT kPathDialog = 102;  // "DiscRunner": the set-up program's path
inline constexpr UINT kSetupPathEdit = 1000;
inline constexpr UINT kBrowseButton = 1001;
inline constexpr UINT kDownloadLink = 1004;
inline constexpr UINT kNoOwnId = 0xFFFF;  // a static nobody addresses
// The system menu's "about" entry; the low four bits belong to the system.
inline constexpr UINT kAboutCommand = 0x10;

// The page the link of the path dialog opens.
inline constexpr const char* kDownloadAddress = "https://www.parvexsoft.com/download/";

}  // namespace pv::discrunner
