// Seeds for the supplementary table harness: the system folder's file as the build
// lays it out, the same in code page 936 under a declaration that says so, and a
// table with repeated kinds, an entry without kind and another version.
#include <string>

#include "fuzz_support.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string shipped = pv::fuzz::ReadBytes(PV_SYSDATA_DIR "/sys16/GjData/SupplementPara.xml");
    pv::fuzz::WriteBytes(folder + "/system-folder.xml", shipped);
    pv::fuzz::WriteBytes(folder + "/code-page-936.xml", pv::fuzz::DeclaredCodePage936(shipped));
    pv::fuzz::WriteBytes(folder + "/repeated-kinds.xml",
                         "<SUPPLEMENT version=\"1.0\"><SSECPARA SecTypeID=\"7\" K1=\"D\"/>"
                         "<SSECPARA SecTypeID=\"7\" K1=\"T\"/><SSECPARA K2=\"g\"/></SUPPLEMENT>");
    pv::fuzz::WriteBytes(folder + "/version-2.xml",
                         "<SUPPLEMENT version=\"2.0\"><SSECPARA SecTypeID=\"22\" K2=\"Tw\"/></SUPPLEMENT>");
    return 0;
}
