// Seeds for the equipment library harness, written by the library itself: a small
// gallery (a category, a sub-category holding equipment of its own, a type with two
// records), the same with the category's index climbing out of the folder to another
// project's drawing, and an empty library.
#include <string>

#include "PvDetailData/ReadEqu.h"
#include "fuzz_support.h"

namespace {

std::string SmallLibrary() {
    CReadEqu library;
    library.AddNewType("", "起重设备", EQUIPMENT::EquFold);
    library.AddNewType("起重设备", "桥式起重机", EQUIPMENT::EquFold1);
    library.AddNewType("起重设备\\桥式起重机", "QD5t", EQUIPMENT::EquItem);
    library.AddNewType("起重设备\\桥式起重机\\QD5t", "主钩", EQUIPMENT::EquRec);
    library.AddNewType("起重设备\\桥式起重机\\QD5t", "副钩", EQUIPMENT::EquRec);
    library.AddNewType("起重设备\\桥式起重机", "吊梁", EQUIPMENT::EquRec);
    const std::string path = pv::fuzz::ScratchFile("small.equ");
    pv::fuzz::Require(library.SaveAs(path.c_str()), "cannot write the small library");
    return pv::fuzz::ReadBytes(path);
}

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
    const std::size_t at = text.find(what);
    pv::fuzz::Require(at != std::string::npos, "the seed has no " + what);
    return text.replace(at, what.size(), by);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string small = SmallLibrary();
    pv::fuzz::WriteBytes(folder + "/small.equ", small);
    pv::fuzz::WriteBytes(folder + "/climbing.equ",
                         Replaced(small, "nodeindex=\"1\"", "nodeindex=\"/../../elsewhere/main\""));
    CReadEqu empty;
    const std::string path = pv::fuzz::ScratchFile("empty.equ");
    pv::fuzz::Require(empty.SaveAs(path.c_str()), "cannot write the empty library");
    pv::fuzz::WriteBytes(folder + "/empty.equ", pv::fuzz::ReadBytes(path));
    return 0;
}
