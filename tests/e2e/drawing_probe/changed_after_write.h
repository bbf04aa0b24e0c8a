#pragma once
// Another writer, or a failing disk, that changes one bit of a file the moment a write
// has put it in place, before the writer returns: armed for the next write of a file
// of that name, it stands before the write observer set (the open project's digests),
// which hears every write as before.

#include <string>

namespace drawingprobe {

// Arms the change for the next write of a file named fileName (its last part).
void ChangeAfterNextWrite(const std::string& fileName);
// Puts the observer that stood before back, when the module is unloaded.
void StopChanging();

}  // namespace drawingprobe
