// cairo and fontconfig keep process-wide caches in their globals: the font
// configuration, the font faces and glyphs, and pixman's table of implementations,
// which its load-time constructor allocates and nothing frees. This library comes and
// goes with the modules that use it; were cairo and fontconfig unmapped with it, their
// caches would be lost memory at every unload and built again at the next load. So they
// stay loaded for the life of the process, as in any program linked against them (the
// libraries they need stay with them), and their caches stay reachable and reused.

#include <cairo.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

namespace gridreport {
namespace {

// Takes a reference to the library that holds the function and marks it never to be
// unloaded; the reference is never given back.
void KeepLoaded(const void* function) {
    Dl_info info{};
    if (dladdr(function, &info) != 0 && info.dli_fname != nullptr)
        dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

struct DrawingLibraries {
    DrawingLibraries() {
        KeepLoaded(reinterpret_cast<const void*>(&cairo_create));
        KeepLoaded(reinterpret_cast<const void*>(&FcInit));
    }
};
const DrawingLibraries kept;

}  // namespace
}  // namespace gridreport
