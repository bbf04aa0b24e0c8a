#pragma once
// Entity kind codes: every drawing object the system knows carries one. The steel
// kinds are named here; the codes of other building objects (axes, walls, slabs,
// doors ...) are plain values of the same enumeration, which holds any 32-bit code.

#include <cstdint>

namespace Object {

enum Kind : std::int32_t {
    kNoKind = 0,
    kSteelColumn = 300,
    kSteelMainBeam = 301,
    kSteelSecondaryBeam = 302,
    kSteelBrace = 303,
    kSteelPurlin = 304,
    kSteelStrut = 306,
    kSteelTie = 307,
    kSteelNode = 315,
};

}  // namespace Object
