// Seeds for the reverse-lookup exchange harness, written by the exchange file itself:
// empty lists, Chinese names with handles, and texts holding markup characters.
#include <string>

#include "ScratchStore/SearchData.h"
#include "fuzz_support.h"

namespace {

void Write(const std::string& path, const char* text, std::initializer_list<const char*> first,
           std::initializer_list<const char*> second) {
    CStringArray firstItems, secondItems;
    for (const char* item : first) firstItems.Add(item);
    for (const char* item : second) secondItems.Add(item);
    pv::fuzz::Require(CAdd_SearchData::Add_Data(path.c_str(), text, firstItems, secondItems), "cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    Write(folder + "/empty.xml", "", {}, {});
    Write(folder + "/members.xml", "钢结构\\梁\\主梁", {"GL1", "GL2", "GZ10"}, {"2A", "2B", "3F"});
    Write(folder + "/markup.xml", "a < b & \"c\"", {"<Item>", "x&amp;y"}, {""});
    return 0;
}
