#pragma once
// How a later run stands merged components' instances alone: by default the copies of
// a component whose instances all stay are owed and made only when something reads
// their place (most never are: their objects are recalculated first); at once, each
// copy is made by the explosion. Both leave the same tree, byte for byte: the switch
// is there to compare them.

#include <cstddef>

#include "MemberModel_export.h"

class MEMBERMODEL_EXPORT CExplosionMode {
public:
    static void SetOwing(bool owing);
    // The copies owed and not made yet.
    static std::size_t CopiesOwed();
};
