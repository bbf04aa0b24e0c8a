/*
 * Loads the calculation test module on first use and resolves its four exported functions into
 * typed pointers that the tests call. A module that does not load or lacks an export is reported
 * by an exception.
 */
#include "calc_module_fixture.h"

#include <stdexcept>

#include "temp_dir.h"
#include "win32/codepage.h"
#include "win32/module.h"

namespace pv::test {
namespace {

// The cast is unchecked, so Function must match the exported signature exactly.
template <typename Function>
Function Export(HMODULE module, const char* name) {
    FARPROC address = GetProcAddress(module, name);
    if (!address) throw std::runtime_error(std::string("calculation test module lacks ") + name);
    return reinterpret_cast<Function>(address);
}

}  // namespace

const CalcModule& LoadCalcModule() {
    // Initialised once; if the lambda throws, the static stays unset and the next call tries
    // again.
    static const CalcModule module = [] {
        HMODULE handle = LoadLibraryA(kCalcModuleName);
        if (!handle)
            throw std::runtime_error("cannot load " + std::string(kCalcModuleName) + ": " +
                                     pv::module::LastLoadError());
        CalcModule loaded;
        loaded.handle = handle;
        loaded.calculate = Export<int (*)(int)>(handle, "CalculateObject");
        loaded.nullDereferenceLine = Export<int (*)()>(handle, "NullDereferenceLine");
        loaded.leakOneBlock = Export<void* (*)(std::size_t)>(handle, "LeakOneBlock");
        loaded.releaseBlock = Export<void (*)(void*)>(handle, "ReleaseBlock");
        return loaded;
    }();
    return module;
}

std::string ReadGbkFile(const std::string& path) { return pv::codepage::GbkToUtf8(TempDir::Read(path)); }

}  // namespace pv::test
