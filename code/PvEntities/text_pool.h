#pragma once
// The texts entities keep of their attribute item (its name and index path), one copy of
// each in the process. A building's thousands of members and nodes name a few hundred
// items: the entities of an item share that item's copy rather than each hold a heap
// block of its own, and a calculation, which reads both texts of every object, finds a
// shared copy at hand where each of its own would be a first touch.

namespace pventities {

// The pooled copy of `text` (null for null): equal texts give the same pointer, which
// stays valid while the module is loaded. Safe to call from several threads.
const char* PooledText(const char* text);

}  // namespace pventities
