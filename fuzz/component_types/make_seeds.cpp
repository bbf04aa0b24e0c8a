// Seeds for the component-type registry harness. Nothing in the system writes this
// file: the installation ships it. The seeds are the system folder's file as the build
// lays it out, and the same file converted to code page 936 under a declaration that
// says so, as an older installation's file is.
#include <string>

#include "fuzz_support.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string shipped = pv::fuzz::ReadBytes(PV_SYSDATA_DIR "/ComponentType.xml");
    pv::fuzz::WriteBytes(folder + "/system-folder.xml", shipped);
    pv::fuzz::WriteBytes(folder + "/code-page-936.xml", pv::fuzz::DeclaredCodePage936(shipped));
    return 0;
}
