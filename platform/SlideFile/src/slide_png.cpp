/*
 * Encodes a slide as a PNG in memory and then replaces the target file with it. WritePng checks
 * the slide, has it rasterized and passes the pixels to EncodePng, where libpng hands its output
 * to AppendBytes. A failed encoding thus never touches the file.
 */
#include <png.h>

#include <cstdio>
#include <cstring>

#include "SlideFile/SlideRaster.h"
#include "win32/file_io.h"

namespace pv::slide {

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Given explicitly because libpng, when passed no flush function, falls back to one that treats
// the io pointer as a FILE, and here it is a string.
void NoFlush(png_structp) {}

// The PNG bytes of the raster; empty when libpng failed.
std::string EncodePng(const Raster& raster) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return {};
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    std::vector<png_byte> row(static_cast<std::size_t>(raster.width) * 3);
    // libpng reports errors by jumping back to this setjmp. The string and the row are constructed
    // before it, so the jump skips no construction and both are destroyed by the normal return.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(raster.width), static_cast<png_uint_32>(raster.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            const std::uint32_t pixel = raster.at(x, y);
            // The casts keep the low byte: 0xC0C000 becomes C0, C0, 00.
            row[3 * x] = static_cast<png_byte>(pixel >> 16);
            row[3 * x + 1] = static_cast<png_byte>(pixel >> 8);
            row[3 * x + 2] = static_cast<png_byte>(pixel);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace

std::string WritePng(const Slide& slide, const std::string& path) {
    // Checked before rasterizing, because the pixel buffer is sized from width and height.
    if (!IsValid(slide)) return "the slide is damaged";
    const std::string bytes = EncodePng(Rasterize(slide));
    if (bytes.empty()) return "the picture could not be encoded";
    if (const int error = pv::win32::ReplaceFileAtomically(path, bytes); error != 0) return std::strerror(error);
    return {};
}

}  // namespace pv::slide
