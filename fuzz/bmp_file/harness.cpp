// Bitmap files: a file that reads has as many pixels as its sizes say, writes out at
// every depth that holds its colours and reads back to the same pixels, and reads the
// same from a file, through a bitmap and an image list; a refused file says why.
#include <cstdint>
#include <set>
#include <string>

#include "fuzz_support.h"
#include "mfc/bitmap_file.h"
#include "mfc/gdi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = pv::fuzz::ScratchFile("picture.bmp");
    const std::string input(pv::fuzz::AsText(data, size));
    const pv::bmp::ReadResult read = pv::bmp::ParseBmp(input);
    pv::fuzz::WriteBytes(file, input);
    CBitmap bitmap;
    // The same bytes go through the in-memory parser and the file loader, and the checks below
    // hold each against the other.
    const bool loaded = bitmap.LoadFromFile(file.c_str()) != FALSE;
    if (!read.image) {
        pv::fuzz::Require(!read.error.empty(), "a refused bitmap says why");
        pv::fuzz::Require(!loaded, "a refused bitmap is refused from a file too");
        // The loader puts the path before the parser's own reason.
        pv::fuzz::RequireSame(file + ": " + read.error, bitmap.GetLoadError(), "a file is refused for the same reason");
        return 0;
    }
    const pv::bmp::Image& image = *read.image;
    pv::fuzz::Require(image.width > 0 && image.height > 0, "a bitmap that reads has pixels");
    pv::fuzz::Require(
        image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height),
        "a bitmap holds width times height pixels");
    pv::fuzz::Require(loaded && bitmap.GetWidth() == image.width && bitmap.GetHeight() == image.height,
                      "a bitmap that reads loads from a file too");
    // Only the bottom right pixel is compared; its place depends on both the width and the height.
    pv::fuzz::Require(bitmap.GetPixel(image.width - 1, image.height - 1) == image.At(image.width - 1, image.height - 1),
                      "a file gives the same pixels");

    const std::set<COLORREF> colours(image.pixels.begin(), image.pixels.end());
    for (const int bits : {1, 4, 8, 24, 32}) {
        // A palette of n bits holds 2 to the n colours: an image of 17 colours skips 1 and 4 bits
        // but is tried at 8. 24 and 32 bits store colours directly, so they are tried for each
        // image.
        if (bits <= 8 && colours.size() > (std::size_t{1} << bits)) continue;
        const std::string written = pv::bmp::EncodeBmp(image, bits);
        pv::fuzz::Require(!written.empty(), "an image is written at a depth that holds its colours");
        const pv::bmp::ReadResult again = pv::bmp::ParseBmp(written);
        pv::fuzz::Require(again.image.has_value(), "a written bitmap reads back: " + again.error);
        pv::fuzz::Require(again.image->pixels == image.pixels, "a written bitmap reads back the same pixels");
    }

    CImageList images;
    images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 10);
    const int first = images.Add(&bitmap, RGB(192, 192, 192));
    // Whole images only: a 40 pixel wide bitmap gives 2, and the last 8 columns are left out.
    pv::fuzz::Require(images.GetImageCount() == image.width / 16, "an image list holds as many images as the width");
    // The list starts empty, so a successful Add answers index 0; a width below 16 must give
    // something else.
    pv::fuzz::Require((first == 0) == (image.width >= 16), "only a strip of at least one image adds");
    for (int i = 0; i < images.GetImageCount(); ++i) {
        const COLORREF pixel = images.GetImagePixel(i, 15, 15);
        // The bottom right pixel of image i lies at column i * 16 + 15 of the strip, so image 2 is
        // checked at column 47.
        const COLORREF source = image.At(i * 16 + 15, 15);
        // Pixels in the colour given to Add as the mask come back as CLR_NONE, others unchanged.
        pv::fuzz::Require(pixel == (source == RGB(192, 192, 192) ? CLR_NONE : source), "the mask colour is clear");
    }
    return 0;
}
