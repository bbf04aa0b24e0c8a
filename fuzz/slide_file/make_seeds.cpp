// Seeds for the slide file harness, written by the suite's own slide writer: a blank
// slide, a small outline in colours, and a slide of the widest area.
#include "PvWidgets/SldFileData.h"
#include "fuzz_support.h"

namespace {

void Write(const std::string& path, pv::slide::Slide slide) {
    CSldFileData data;
    data.SetSlide(std::move(slide));
    pv::fuzz::Require(data.SaveSldFile(path.c_str()), "cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    Write(folder + "/blank.sld", CSldFileData().Slide());
    pv::slide::Slide outline;
    outline.width = 64;
    outline.height = 48;
    outline.vectors = {
        {2, 2, 61, 2, 7}, {61, 2, 61, 45, 1}, {61, 45, 2, 45, 3}, {2, 45, 2, 2, 250}, {30, 20, 34, 24, 0}};
    Write(folder + "/outline.sld", outline);
    pv::slide::Slide wide;
    wide.width = pv::slide::kMaxSide;
    wide.height = 1;
    wide.vectors = {{0, 0, static_cast<std::int16_t>(pv::slide::kMaxSide - 1), 0, 7}};
    Write(folder + "/wide.sld", wide);
    return 0;
}
