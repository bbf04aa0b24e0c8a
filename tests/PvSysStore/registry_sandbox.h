#pragma once
// Registry values of the installation key for the tests.

#include <string>

#include "mfc/cstring.h"
#include "temp_dir.h"
#include "win32/registry.h"

namespace pv::test {

// Writes a text value under the installation key of a root (creating the key);
// a null text deletes the value.
void SetInstallValue(HKEY root, const char* name, const char* text);

// A registry of the test's own while it lives: the tests of the settings may add
// and remove values without touching the one the system documents were found by.
class ScopedRegistry {
public:
    ScopedRegistry();
    ~ScopedRegistry();
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;

    std::string Folder() const { return folder_.path().string(); }

private:
    TempDir folder_;
    std::string previous_;
};

}  // namespace pv::test
