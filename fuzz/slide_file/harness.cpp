// Slide files: a slide that reads is written back byte for byte, draws without leaving
// its picture, and reads the same through the widget library.
#include <cstdint>

#include "PvWidgets/SldFileData.h"
#include "SlideFile/SlideRaster.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = pv::fuzz::AsText(data, size);
    const std::optional<pv::slide::Slide> slide = pv::slide::Decode(input);
    pv::fuzz::Require(pv::slide::EncodedSize(input).has_value() || !slide, "a slide that reads has a size");
    const std::string path = pv::fuzz::ScratchFile("input.sld");
    pv::fuzz::WriteBytes(path, input);
    CSldFileData read;
    const bool readable = read.ReadSldFile(path.c_str());
    pv::fuzz::Require(readable == slide.has_value(), "the widget library reads what the format reads");
    if (!slide) {
        pv::fuzz::Require(read.IsBlank(), "an unreadable slide is blank");
        return 0;
    }
    pv::fuzz::RequireSame(input, pv::slide::Encode(*slide), "read and written unchanged");
    // Small areas only: a large one costs time, not coverage.
    if (static_cast<long>(slide->width) * slide->height <= 256 * 256) {
        const pv::slide::Raster raster = pv::slide::Rasterize(*slide);
        pv::fuzz::Require(raster.pixels.size() == static_cast<std::size_t>(slide->width) * slide->height,
                          "the picture is the slide's area");
    }
    return 0;
}
