#pragma once
// The calculation test module, loaded once per test program.

#include <cstddef>
#include <string>

namespace pv::test {

struct CalcModule {
    int (*calculate)(int kind) = nullptr;  // 0 calculates, 1 null, 2 divide by zero, 3 throws, 4 aborts
    int (*nullDereferenceLine)() = nullptr;
    void* (*leakOneBlock)(std::size_t size) = nullptr;
    void (*releaseBlock)(void* block) = nullptr;
    void* handle = nullptr;
};

inline constexpr const char* kCalcModuleName = "pvcalctest.arx";

const CalcModule& LoadCalcModule();

// The bytes of a code page 936 file, as UTF-8.
std::string ReadGbkFile(const std::string& path);

}  // namespace pv::test
