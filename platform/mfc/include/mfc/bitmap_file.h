#pragma once
// Bitmap files (".bmp"): uncompressed device-independent bitmaps of 1, 4, 8, 24 or 32
// bits a pixel, rows bottom-up or top-down, with the core (12-byte) or any later
// information header. Run-length and other compressed files, 16-bit pixels and damaged
// files are refused with the reason. A 32-bit file may name its channels with bit
// fields, as long as they are the usual blue, green and red bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mfc/winuser.h"

namespace pv::bmp {

// An image of colours, row 0 at the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // width * height, row by row

    Image() = default;
    Image(int width, int height, COLORREF fill = 0);
    // CLR_NONE outside the image.
    COLORREF At(int x, int y) const;
    void Set(int x, int y, COLORREF colour);
};

struct ReadResult {
    std::optional<Image> image;
    std::string error;  // why the bytes or the file were refused; empty when read
};

ReadResult ParseBmp(std::string_view bytes);
ReadResult ReadBmpFile(const std::string& path);

// A bitmap file of the image with 1, 4, 8 (a palette of the image's colours, in the
// order they first occur), 24 or 32 bits a pixel, rows bottom-up. Empty when the
// depth is not one of these or the image has more colours than the palette holds.
std::string EncodeBmp(const Image& image, int bitsPerPixel);

}  // namespace pv::bmp
