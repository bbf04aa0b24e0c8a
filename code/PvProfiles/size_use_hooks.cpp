/*
 * Holds one shared set of hooks, built on first use; registering again replaces the whole set.
 */
#include "PvProfiles/SizeUseHooks.h"

namespace pv::profiles {

namespace {

SizeUseHooks& Hooks() {
    static SizeUseHooks hooks;
    return hooks;
}

}  // namespace

void RegisterSizeUseHooks(const SizeUseHooks& hooks) { Hooks() = hooks; }

const SizeUseHooks& GetSizeUseHooks() { return Hooks(); }

}  // namespace pv::profiles
