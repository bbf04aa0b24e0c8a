#pragma once
// Pieces multiplied down the component tree. A node's count stands for its pieces in
// its parent, so a row stands in the building for the product of the counts on its
// path. Every count field takes six digits: two levels already pass 32 bits, so the
// products are 64-bit, and a product past kMostPieces is refused rather than wrapped.

#include <cstdint>

#include "mfc/cstring.h"

namespace MEMBERMODEL {

using Pieces = std::int64_t;

// The most pieces a bill counts: 2^53, the largest whole number up to which a double
// holds every whole number, and the bills multiply weights and areas in doubles by
// their pieces.
inline constexpr Pieces kMostPieces = Pieces{1} << 53;

// The most pieces one count of the tree holds (a node's, a row's, an instance's):
// every count field takes six digits. A count outside 0..kMostCounted is refused
// wherever it enters: typed, set through the model, or read from a file.
inline constexpr Pieces kMostCounted = 999999;

inline bool IsCount(Pieces count) { return count >= 0 && count <= kMostCounted; }

// Sets sum to a plus b and answers true, or answers false (sum untouched) when its
// magnitude passes kMostPieces.
inline bool AddPieces(Pieces a, Pieces b, Pieces& sum) {
    Pieces result = 0;
    if (__builtin_add_overflow(a, b, &result) || result > kMostPieces || result < -kMostPieces) return false;
    sum = result;
    return true;
}

// Sets product to a times b and answers true, or answers false (product untouched)
// when its magnitude passes kMostPieces.
inline bool MultiplyPieces(Pieces a, Pieces b, Pieces& product) {
    Pieces result = 0;
    if (__builtin_mul_overflow(a, b, &result) || result > kMostPieces || result < -kMostPieces) return false;
    product = result;
    return true;
}

// What a bill says of a part of the tree (a component, or a folder with what it holds)
// it leaves out because its pieces pass kMostPieces.
inline CString TooManyPiecesText(const CString& name) {
    return "“" + name + "”所计的件数超出报表能计的范围，不计入报表!";
}

}  // namespace MEMBERMODEL
