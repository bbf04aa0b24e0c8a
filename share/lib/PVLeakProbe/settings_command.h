#pragma once
// The settings command: which listed modules are tested, and the COM choice.

namespace pv::leakprobe {

void MemLeakSetCommand();

}  // namespace pv::leakprobe
