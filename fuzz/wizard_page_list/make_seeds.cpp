// Seeds for the page-list harness: the shipped stair's page list, the same in code
// page 936, the same with its third page written <Page, the same with its first page's
// atlas flag written "yes", a list with an incomplete page, and one of another version.
#include <string>

#include "fuzz_support.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string stair = pv::fuzz::ReadBytes(PV_STAIR_FOLDER "/Main.xml");
    pv::fuzz::WriteBytes(folder + "/stair.xml", stair);
    pv::fuzz::WriteBytes(folder + "/code-page-936.xml", pv::fuzz::DeclaredCodePage936(stair));
    std::string misspelt = stair;
    misspelt.replace(misspelt.find("<PAGE NAME=\"栏杆\""), 5, "<Page");
    pv::fuzz::WriteBytes(folder + "/page-misspelt.xml", misspelt);
    std::string flag = stair;
    flag.replace(flag.find("RECVLIBDATA=\"0\""), 15, "RECVLIBDATA=\"yes\"");
    pv::fuzz::WriteBytes(folder + "/flag-yes.xml", flag);
    pv::fuzz::WriteBytes(
        folder + "/incomplete-page.xml",
        R"(<PLUG version="1.0"><CUSTOM><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="0"/><PAGE NAME="b" RECVLIBDATA="1"/>)"
        R"(<PAGE NAME="c" FILE="c.xml" RECVLIBDATA="1"/></CUSTOM><LIBDEFINE><NOTE/><PAGE NAME="x" FILE="" RECVLIBDATA=""/></LIBDEFINE></PLUG>)");
    pv::fuzz::WriteBytes(
        folder + "/other-version.xml",
        R"(<PLUG version="2.0"><CUSTOM><PAGE NAME="a" FILE="a.xml" RECVLIBDATA="0"/></CUSTOM></PLUG>)");
    return 0;
}
