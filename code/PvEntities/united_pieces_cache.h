#pragma once
// Unions of solid pieces kept for the next bar whose pieces are the same: a skin's pieces
// in section coordinates depend only on a few numbers (the section's sides, the web's
// corners, the solid mode), never on where a bar lies, and a building repeats its bars.

#include <functional>
#include <vector>

class AcDb3dSolid;

namespace pventities {

// The numbers the pieces are made from, all of them: two unions under the same key are
// the same solid. An empty key keeps nothing.
using PiecesKey = std::vector<double>;

// A new solid of its own: a copy of the union kept under the key, else the union `unite`
// makes (its status left in status), kept when it united every piece. Safe to call from
// several threads.
AcDb3dSolid* KeptUnion(const PiecesKey& key, int& status, const std::function<AcDb3dSolid*(int&)>& unite);

}  // namespace pventities
