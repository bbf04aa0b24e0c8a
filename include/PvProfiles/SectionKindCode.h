#pragma once
// The section kind code, a signed 32-bit value. Its enumerators, names and the type
// factory are declared in SectionKinds.h, which must define it with the same
// underlying type: `enum secTypeAttdId : int { ... };`.

enum secTypeAttdId : int;
