#pragma once
// STEPSOLIDS: how many solids a written solid file holds as the kernel reads it back.

namespace steelprobe {

void addSolidFileProbe(const char* group);

}  // namespace steelprobe
