#pragma once
// The plug-in list of the component manager ("GjData\ComWizSetting.xml" of the module
// folder): which wizard plug-ins exist, what kind of wizard each is, and the small
// component kinds each offers its wizard for.

#include <vector>

#include "mfc/cstring.h"

namespace memberbrowser {

// The two kinds of wizard; a plug-in of any other type is never chosen.
enum WizardType { kNoWizardType = -1, kCustomWizard = 0, kAtlasWizard = 1 };

// One "Plug" of the file.
struct ComPlugListing {
    CString name;  // the module file, relative to the module folder
    int type = kNoWizardType;
    std::vector<CString> components;  // small kind labels, in file order
};

// "Custom" -> kCustomWizard, "LibDefine" -> kAtlasWizard (exact spelling); else none.
int WizardTypeOf(const CString& text);

// The plug-ins of the file, in file order; none when the file is missing, not readable
// or not of version "1.0".
std::vector<ComPlugListing> ReadComWizSetting(const CString& path);

}  // namespace memberbrowser
