#include "process_library.h"

namespace pv::detaildata {
namespace {

ProcessLibrary* g_library = nullptr;

// Makes the library when this shared library is mapped and frees the document and
// tree when it is unmapped.
class ProcessLibraryLifetime {
public:
    ProcessLibraryLifetime() { TheProcessLibrary(); }
    ~ProcessLibraryLifetime() {
        delete g_library;
        g_library = nullptr;
    }
    ProcessLibraryLifetime(const ProcessLibraryLifetime&) = delete;
    ProcessLibraryLifetime& operator=(const ProcessLibraryLifetime&) = delete;
};

const ProcessLibraryLifetime lifetime;

}  // namespace

ProcessLibrary& TheProcessLibrary() {
    if (!g_library) g_library = new ProcessLibrary;
    return *g_library;
}

}  // namespace pv::detaildata
