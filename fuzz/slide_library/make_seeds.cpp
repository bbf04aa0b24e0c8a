// Seeds for the slide library harness, written by the suite's own library writer: an
// empty library, and two holders' libraries in step (names are node indexes, one a
// Chinese name of two code page 936 characters).
#include "PvWidgets/SldFileData.h"
#include "fuzz_support.h"

namespace {

CSldFileData* Slide(const char* name, int length) {
    auto* slide = new CSldFileData;
    pv::fuzz::Require(slide->SetName(name), "a seed name fits");
    pv::slide::Slide lines;
    lines.width = 32;
    lines.height = 24;
    lines.vectors = {{0, 0, static_cast<std::int16_t>(length), 0, 7}, {0, 0, 0, 23, 2}};
    slide->SetSlide(lines);
    return slide;
}

void Write(const std::string& path, std::initializer_list<std::pair<const char*, int>> slides) {
    CSlbFileData library;
    for (const auto& [name, length] : slides) library.AddSldData(Slide(name, length));
    pv::fuzz::Require(library.SaveAs(path.c_str()), "cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    Write(folder + "/empty.slb", {});
    Write(folder + "/holder-2d.slb", {{"1", 10}, {"2", 20}, {"15", 31}});
    Write(folder + "/named.slb", {{"泵站", 5}, {"1234567890123456789012345678901", 7}});
    return 0;
}
