#pragma once
// The sections the fuzzed edits of the steel classes give their bars: set by the test
// that runs the round trip, once its catalogue holds them.

#include "PvProfiles/SectionId.h"

struct SteelClassEditSections {
    PvSectionID uniform, tapered;
    static SteelClassEditSections& instance();
};
