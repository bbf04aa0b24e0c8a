/*
 * Finds the STEP exchange library in the folder of the binary that holds this code, opens it and
 * resolves its two entry points into one StepLibrary. A static local in stepLibrary() runs the
 * load on the first call and keeps the outcome, a failure included, so later calls get the same
 * object and no second attempt is made.
 */
#include "step_library.h"

#include <dlfcn.h>

#include <filesystem>

namespace acsolid_detail {

namespace {

std::string lastLoaderError() {
    const char* error = dlerror();
    return error != nullptr ? error : "no reason given";
}

StepLibrary loadStepLibrary() {
    StepLibrary library;
    Dl_info self{};
    if (dladdr(reinterpret_cast<const void*>(&stepLibrary), &self) == 0 || self.dli_fname == nullptr) {
        library.failure = "the STEP exchange library cannot be found: the folder of libacsolid.so is unknown";
        return library;
    }
    const std::string path = (std::filesystem::path(self.dli_fname).parent_path() / kStepLibraryFile).string();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        library.failure = "the STEP exchange library cannot be loaded: " + lastLoaderError();
        return library;
    }
    library.write = reinterpret_cast<decltype(library.write)>(dlsym(handle, "acsolid_step_write"));
    // Looked up only once the first symbol is found, so the dlerror() text reported below belongs
    // to the lookup that failed first.
    if (library.write != nullptr)
        library.countSolids =
            reinterpret_cast<decltype(library.countSolids)>(dlsym(handle, "acsolid_step_count_solids"));
    if (library.write == nullptr || library.countSolids == nullptr) {
        library.failure = "the STEP exchange library lacks an entry point: " + lastLoaderError();
        // Cleared before the handle is closed: an address inside an unloaded library must not
        // reach a caller.
        library.write = nullptr;
        library.countSolids = nullptr;
        dlclose(handle);
    }
    return library;
}

}  // namespace

const StepLibrary& stepLibrary() {
    static const StepLibrary library = loadStepLibrary();
    return library;
}

}  // namespace acsolid_detail
