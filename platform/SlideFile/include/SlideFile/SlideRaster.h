#pragma once
// A slide drawn into pixels, for a thumbnail a user or a test can look at: black and
// coloured lines on white, one pixel per dot.

#include <cstdint>
#include <string>
#include <vector>

#include "SlideFile/Slide.h"

namespace pv::slide {

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row from the top

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

constexpr std::uint32_t kPaper = 0xFFFFFF;

// The slide drawn on white paper; the area's dot (x, y) is the pixel (x, height-1-y).
Raster Rasterize(const Slide& slide);
// Writes the slide as an 8-bit RGB PNG file (replaced whole). Empty on success, else
// what went wrong.
std::string WritePng(const Slide& slide, const std::string& path);

}  // namespace pv::slide
