// Test entry point: every test process gets its own registry and home folder, so
// no test can touch the user's real settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "temp_dir.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto sandbox = std::make_unique<pv::test::TempDir>();
    const auto registry = sandbox->path() / "registry";
    const auto home = sandbox->path() / "home";
    std::filesystem::create_directories(registry);
    std::filesystem::create_directories(home);
    setenv("PV_REGISTRY_DIR", registry.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    sandbox.reset();
    return result;
}
