#pragma once
// The component manager's toolbar bitmaps, drawn from a readable text of icons.

#include <string>

namespace pvsysdata {

// Reads the icons (sysdata/pictures/toolbar_icons.txt) and writes every strip's
// normal, hot and disabled bitmap into the folder; 0, or 1 with the reason on
// standard error.
int ToolbarImages(const std::string& iconsFile, const std::string& folder);

}  // namespace pvsysdata
