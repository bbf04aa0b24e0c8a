#pragma once
// Section kinds the steel rows treat apart.

#include "PvProfiles/SectionKinds.h"

// The two tapered H kinds: always split into their plates; their web may be booked as
// one trapezoid.
inline bool IsTaperedHKind(int kind) { return kind == kSecTaperedHSymmetric || kind == kSecTaperedHOneSided; }

inline int SectionKindOf(const PvSteelSec& section) {
    secTypeAttdId kind{};
    return section.GetBelongTypeAttID(kind) ? static_cast<int>(kind) : kSecKindError;
}
