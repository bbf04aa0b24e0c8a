// Slide libraries: a library that reads is written back byte for byte, through the
// format and through the widget library, and its slides keep their names and order.
#include <cstdint>

#include "PvWidgets/SldFileData.h"
#include "SlideFile/SlideLibrary.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = pv::fuzz::AsText(data, size);
    const auto slides = pv::slide::DecodeLibrary(input);
    const std::string path = pv::fuzz::ScratchFile("input.slb");
    pv::fuzz::WriteBytes(path, input);
    CSlbFileData library;
    const bool readable = library.ReadSlb(path.c_str());
    pv::fuzz::Require(readable == slides.has_value(), "the widget library reads what the format reads");
    if (!slides) {
        pv::fuzz::Require(library.GetCount() == 0, "an unreadable library is empty");
        return 0;
    }
    pv::fuzz::RequireSame(input, pv::slide::EncodeLibrary(*slides), "read and written unchanged");
    pv::fuzz::Require(library.GetCount() == static_cast<int>(slides->size()), "every slide is read");
    for (const pv::slide::NamedSlide& slide : *slides)
        pv::fuzz::Require(pv::slide::IsValidName(slide.name), "names that read are names a library takes");
    const std::string saved = pv::fuzz::ScratchFile("saved.slb");
    pv::fuzz::Require(library.SaveAs(saved.c_str()), "a library that reads can be saved");
    pv::fuzz::RequireSame(input, pv::fuzz::ReadBytes(saved), "saved unchanged");
    return 0;
}
