/*
 * Points PV_REGISTRY_DIR at a temporary folder while a ScopedRegistry lives, and sets text values
 * under the key from GetSysKey, or deletes them when the text is null.
 */
#include "registry_sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "PvSysStore/SysData.h"

namespace pv::test {

void SetInstallValue(HKEY root, const char* name, const char* text) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(root, CISysdata::GetSysKey(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size of a REG_SZ value includes its terminating zero.
    if (text)
        EXPECT_EQ(RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                                 static_cast<DWORD>(std::strlen(text) + 1)),
                  ERROR_SUCCESS);
    else
        RegDeleteValueA(key, name);
    RegCloseKey(key);
}

ScopedRegistry::ScopedRegistry() {
    const char* current = std::getenv("PV_REGISTRY_DIR");
    // Copied before setenv, which may invalidate the pointer from getenv.
    previous_ = current ? current : "";
    setenv("PV_REGISTRY_DIR", folder_.path().c_str(), 1);
}

ScopedRegistry::~ScopedRegistry() { setenv("PV_REGISTRY_DIR", previous_.c_str(), 1); }

}  // namespace pv::test
