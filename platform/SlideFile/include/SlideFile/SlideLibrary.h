#pragma once
// A slide library: named slides in one file, in order. A name is at most 31 bytes and
// is kept as the bytes given (the gallery names slides by node index, plain digits);
// the layout is described in docs/design/slides-and-gallery.md ("Slides and slide libraries").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SlideFile/Slide.h"

namespace pv::slide {

constexpr std::size_t kNameField = 32;  // bytes of a name field, the last always zero
constexpr std::size_t kMaxNameBytes = kNameField - 1;
constexpr std::size_t kMaxLibraryBytes = 64u * 1024u * 1024u;

struct NamedSlide {
    std::string name;
    Slide slide;
    bool operator==(const NamedSlide&) const = default;
};

// Whether a name can stand in a library: 1 to 31 bytes, no zero byte.
bool IsValidName(std::string_view name);
// The bytes of a library file. Every name and slide must be valid.
std::string EncodeLibrary(const std::vector<NamedSlide>& slides);
// The slides of a library file's bytes; nothing when they are not a whole, valid
// library (a damaged directory, a slide that does not start where the one before it
// ends, bytes after the last slide).
std::optional<std::vector<NamedSlide>> DecodeLibrary(std::string_view bytes);

}  // namespace pv::slide
