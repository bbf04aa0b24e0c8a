#pragma once
// The count behind PvSolidBody::SolidsBuilt: every solid a body builds, for its cache,
// for another mode or as parts it holds besides them (a bolt's), adds one.

namespace pventities {

void CountBuiltSolid();

}  // namespace pventities
