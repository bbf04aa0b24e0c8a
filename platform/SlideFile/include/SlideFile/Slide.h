#pragma once
// A slide: a picture of what a view showed, as coloured vectors in dots of a fixed
// drawing area (x to the right, y up, (0, 0) the lower left dot). The file layout is
// described in docs/design/slides-and-gallery.md ("Slides and slide libraries");
// every file a reader accepts is written back byte for byte.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pv::slide {

// The largest drawing area a slide may have, in dots on either side.
constexpr int kMaxSide = 4096;
// The largest slide file the readers take.
constexpr std::size_t kMaxSlideBytes = 16u * 1024u * 1024u;

struct Vector {
    std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint8_t color = 7;  // colour index; 0 is drawn as 7
    bool operator==(const Vector&) const = default;
};

struct Slide {
    int width = 0;  // dots, 1 to kMaxSide
    int height = 0;  // dots, 1 to kMaxSide
    std::vector<Vector> vectors;
    bool operator==(const Slide&) const = default;
};

// The bytes of a slide file. The slide must be valid (IsValid).
std::string Encode(const Slide& slide);
// The slide of a file's bytes; nothing when they are not a whole, valid slide file.
std::optional<Slide> Decode(std::string_view bytes);
// Whether the area is within the limits and every vector lies inside it.
bool IsValid(const Slide& slide);
// The size of the slide file that starts at the bytes, as its header gives it;
// nothing when the header is damaged or the bytes are fewer.
std::optional<std::size_t> EncodedSize(std::string_view bytes);

// A segment in area coordinates (dots, may lie partly outside), clipped to the area
// and rounded to dots; nothing when no part of it is inside.
std::optional<Vector> ClippedVector(const Slide& area, double x1, double y1, double x2, double y2, std::uint8_t color);

}  // namespace pv::slide
