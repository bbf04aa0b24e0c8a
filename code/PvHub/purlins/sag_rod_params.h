#pragma once
// The sag-rod parameters the roof and wall sag-rod layouts read: where the rows of
// straight rods stand between two purlins and how far rods pass the purlins' lines.
// They are kept in the project's attribute store as four name/value lists, one per
// picture of the purlin option dialog, and read again at every layout.

#include <array>

#include "mfc/arrays.h"

namespace pvhub {

struct SagRodParams {
    double oneRowD1 = 170;  // from each end of the first purlin to a diagonal's start
    double oneRowD2 = 60;  // stagger of the single row around the middle
    double twoRowD1 = 170;
    double twoRowD2 = 60;  // extra outward shift of both rows on odd pairs
    double twoRowD3 = 1930;  // distance between the two rows
    double straightD1 = 50;  // a straight rod passes the first member's line by this
    double straightD2 = 50;  // and the second's by this
    double diagonalD1 = 55;  // a diagonal rod is lengthened at its start
    double diagonalD2 = 55;  // and at its end
};

// The four lists in picture order: one row, two rows, straight rod, diagonal rod.
constexpr int kSagRodListCount = 4;
using SagRodLists = std::array<CStringArray, kSagRodListCount>;

// The store's item of each list, in the same order.
extern const char* const kSagRodItemPaths[kSagRodListCount];

// Takes the D1/D2 (and the two-row D3) pairs of the lists over into `params`; other
// names are ignored, a name that does not occur keeps its value, a value that is not a
// number reads as 0 and a last name without a value is ignored.
void UpdateSagRodValues(const SagRodLists& lists, SagRodParams& params);

// The module's parameters and lists, as the last load or OK of the dialog left them.
SagRodParams& CurrentSagRodParams();
SagRodLists& CurrentSagRodLists();

// Refills the module's lists from the store (a missing item gives an empty list) and
// takes them over into the module's parameters.
void LoadSagRodParams();

// Writes the lists to the store and makes them and their values the module's. False,
// changing nothing, when the store lacks one of the four items; `missing` names it.
bool SaveSagRodParams(const SagRodLists& lists, CString& missing);

}  // namespace pvhub
