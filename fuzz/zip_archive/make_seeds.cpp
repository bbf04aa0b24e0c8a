// Seeds for the packed archive harness, packed by the archive writer itself: an
// equipment folder of a few files in nested folders (Chinese names among them), an
// empty folder, and a folder with an empty file.
#include <filesystem>
#include <string>

#include "PackWrap/PackWrap.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

namespace {

void Pack(const fs::path& folder, const std::string& archive) {
    pv::fuzz::Require(CPvAzZip::PvAzZip(folder.c_str(), archive.c_str()), "cannot pack " + archive);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const fs::path equipment = pv::fuzz::ScratchFile("equipment");
    fs::create_directories(equipment / "模板" / "梁");
    pv::fuzz::WriteBytes((equipment / "equipment.xml").string(),
                         "<Equipment Version=\"1\"><Item Name=\"GL\"/></Equipment>\n");
    pv::fuzz::WriteBytes((equipment / "模板" / "梁" / "主梁.tpl").string(), std::string(200, 'x') + "\n");
    pv::fuzz::WriteBytes((equipment / "模板" / "readme.txt").string(), "user templates\r\n");
    Pack(equipment, folder + "/equipment.Zpf");

    const fs::path empty = pv::fuzz::ScratchFile("empty");
    fs::create_directories(empty);
    Pack(empty, folder + "/empty.Zpf");

    const fs::path oneEmptyFile = pv::fuzz::ScratchFile("one");
    fs::create_directories(oneEmptyFile);
    pv::fuzz::WriteBytes((oneEmptyFile / "empty.dat").string(), "");
    Pack(oneEmptyFile, folder + "/empty-file.Zpf");
    return 0;
}
