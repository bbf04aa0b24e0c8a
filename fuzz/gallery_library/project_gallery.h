#pragma once
// The project's packed gallery built from a fuzzed library: its holder files are read,
// some of them go before the save (or from the packed file beside the whole back-up),
// and no packed file or back-up ever holds fewer of them than were read.
#include <string>

namespace galleryfuzz {

// Makes the scratch project the checks use and leaves it closed.
void MakeProject();

// Packs a gallery of the library (every holder with its drawing and slide libraries)
// into the project, and checks the save and the open; `choice` picks the files that go.
void CheckNothingLessIsPacked(const std::string& libraryText, std::size_t choice);

}  // namespace galleryfuzz
