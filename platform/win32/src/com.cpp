#include "win32/com.h"

#include <cstdio>

namespace {

// COM's apartments are per thread, and so is their initialisation.
thread_local int initialisations = 0;

}  // namespace

HRESULT CoInitialize(LPVOID /*reserved*/) { return initialisations++ == 0 ? S_OK : S_FALSE; }

void CoUninitialize() {
    if (initialisations > 0) --initialisations;
}

namespace pv::win32 {

int ComInitCount() { return initialisations; }

}  // namespace pv::win32

std::string _com_error::ErrorMessage() const {
    if (!description_.empty()) return description_;
    char code[32];
    std::snprintf(code, sizeof code, "error 0x%08X", static_cast<unsigned>(result_));
    return code;
}
