#pragma once
// The system gallery's holder files and the slide templates (gallery.cpp).

#include <string>

namespace pvsysdata {

// Writes every holder's drawing and slide libraries into the folder, which holds the
// library; 0, or 1 with the reason on standard error.
int Gallery(const std::string& sizesFile, const std::string& folder);
// Writes SldTemp.dwg, SldTemp2d.sld and SldTemp3d.sld into the system folder.
int Templates(const std::string& sizesFile, const std::string& systemFolder);

}  // namespace pvsysdata
