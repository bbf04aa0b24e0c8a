#include <cstdlib>

#include "SlideFile/SlideRaster.h"

namespace pv::slide {

namespace {

// The first colour indexes as the screen shows them; white (7) and index 0 print black
// on the white paper, and every other index a dark grey.
std::uint32_t Ink(std::uint8_t color) {
    switch (color) {
        case 1: return 0xFF0000;
        case 2: return 0xC0C000;  // yellow, darkened to show on white
        case 3: return 0x00A000;
        case 4: return 0x00A0A0;
        case 5: return 0x0000FF;
        case 6: return 0xC000C0;
        case 0:
        case 7: return 0x000000;
        default: return 0x404040;
    }
}

}  // namespace

Raster Rasterize(const Slide& slide) {
    Raster raster;
    raster.width = slide.width;
    raster.height = slide.height;
    raster.pixels.assign(static_cast<std::size_t>(slide.width) * slide.height, kPaper);
    auto plot = [&](int x, int y, std::uint32_t ink) {
        if (x < 0 || y < 0 || x >= slide.width || y >= slide.height) return;
        raster.pixels[static_cast<std::size_t>(slide.height - 1 - y) * slide.width + x] = ink;
    };
    for (const Vector& v : slide.vectors) {
        const std::uint32_t ink = Ink(v.color);
        int x = v.x1, y = v.y1;
        const int dx = std::abs(v.x2 - v.x1), sx = v.x1 < v.x2 ? 1 : -1;
        const int dy = -std::abs(v.y2 - v.y1), sy = v.y1 < v.y2 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            plot(x, y, ink);
            if (x == v.x2 && y == v.y2) break;
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += sx;
            }
            if (twice <= dx) {
                error += dx;
                y += sy;
            }
        }
    }
    return raster;
}

}  // namespace pv::slide
