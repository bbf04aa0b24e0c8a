/*
 * Writes images with EncodeBmp and reads them back with ParseBmp, then gives the parser files that
 * were rearranged, built by hand or damaged. The last tests take files from a temporary folder
 * through CBitmap into a CImageList. The damaged files come from patching header fields at fixed
 * offsets, which relies on the 54 bytes of headers that EncodeBmp writes before any palette. A
 * refused read shows as a result without an image but with a reason, a refused write as an empty
 * string.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "mfc/bitmap_file.h"
#include "mfc/gdi.h"
#include "temp_dir.h"

namespace {

using pv::bmp::EncodeBmp;
using pv::bmp::Image;
using pv::bmp::ParseBmp;

constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 128, 0);

// Every pixel differs from its neighbours in a way that shows a flipped row, a swapped
// channel or a shifted bit.
Image Pattern(int width, int height, int colours) {
    // colours must lie between 1 and 6, since it is the divisor and bounds the index into these
    // six entries. With six colours, pixel (1, 0) takes entry 3, green, and pixel (0, 1) entry 5.
    const COLORREF palette[] = {kGrey, kRed, kBlue, kGreen, RGB(1, 2, 3), RGB(250, 128, 7)};
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.Set(x, y, palette[(x * 3 + y * 5 + x * y) % colours]);
    return image;
}

// Bitmap fields are little-endian, so the low byte goes first: -2 becomes FE FF FF FF. The four
// bytes must already exist, as the text is not lengthened.
void Patch32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFFu);
}

void Patch16(std::string& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<char>(value & 0xFFu);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFFu);
}

TEST(BitmapFile, EveryDepthReadsBackTheImageItWasWrittenFrom) {
    struct Case {
        int bits;
        int colours;
    };
    // Odd widths make rows that need padding to four bytes.
    for (const Case c : {Case{1, 2}, Case{4, 6}, Case{8, 6}, Case{24, 6}, Case{32, 6}}) {
        // At 24 bits a row of 17 pixels takes 51 bytes and is stored as 52, and a row of one pixel
        // takes 3 and is stored as 4.
        for (const auto& [width, height] : {std::pair{16, 16}, std::pair{17, 3}, std::pair{1, 5}}) {
            SCOPED_TRACE(std::to_string(c.bits) + " bits, " + std::to_string(width) + " by " + std::to_string(height));
            const Image image = Pattern(width, height, c.colours);
            const std::string bytes = EncodeBmp(image, c.bits);
            ASSERT_FALSE(bytes.empty());
            const pv::bmp::ReadResult read = ParseBmp(bytes);
            ASSERT_TRUE(read.image) << read.error;
            EXPECT_EQ(read.image->width, width);
            EXPECT_EQ(read.image->height, height);
            EXPECT_EQ(read.image->pixels, image.pixels);
        }
    }
}

TEST(BitmapFile, PaletteIndicesArePackedFromTheHighBitOn) {
    Image image(8, 1, kGrey);
    image.Set(1, 0, kRed);
    image.Set(7, 0, kRed);
    const std::string bytes = EncodeBmp(image, 1);
    // Header, a palette of grey then red, one row padded to four bytes.
    ASSERT_EQ(bytes.size(), 54u + 8u + 4u);
    // Palette entries are stored blue, green, red, zero, so red is 00 00 FF 00. Pixels 1 and 7
    // have index 1, which gives the bits 01000001, or 41, followed by three padding bytes.
    EXPECT_EQ(pv::test::Hex(bytes.substr(54)), "C0 C0 C0 00 00 00 FF 00 41 00 00 00");
}

TEST(BitmapFile, TopDownRowsAndTheCoreHeaderRead) {
    const Image image = Pattern(3, 2, 6);
    std::string topDown = EncodeBmp(image, 24);
    // Rows are 12 bytes (9 padded); turn the file's rows round and say so in the height.
    const std::size_t pixelsAt = 54;
    topDown = topDown.substr(0, pixelsAt) + topDown.substr(pixelsAt + 12, 12) + topDown.substr(pixelsAt, 12);
    // Offset 22 holds the height; a negative value marks rows stored from the top down.
    Patch32(topDown, 22, static_cast<std::uint32_t>(-2));
    const pv::bmp::ReadResult fromTop = ParseBmp(topDown);
    ASSERT_TRUE(fromTop.image) << fromTop.error;
    EXPECT_EQ(fromTop.image->pixels, image.pixels);

    // A 2 by 1 file with the 12-byte header: blue, then red.
    std::string core = "BM";
    // The eight zeros cover the file size, patched in below, and the reserved fields. The pixels
    // start at 26, after the 14-byte file header and the 12-byte core header.
    core += std::string(8, '\0') + std::string("\x1A\0\0\0", 4);  // pixels at 26
    // The explicit length is needed because the text holds zero bytes. The fields are header size
    // 12, then width 2, height 1, one plane and 24 bits as 16-bit values.
    core += std::string("\x0C\0\0\0\x02\0\x01\0\x01\0\x18\0", 12);
    // Two pixels of three bytes, blue first in each, and two bytes of padding.
    core += std::string("\xFF\0\0\0\0\xFF\0\0", 8);
    Patch32(core, 2, static_cast<std::uint32_t>(core.size()));
    const pv::bmp::ReadResult fromCore = ParseBmp(core);
    ASSERT_TRUE(fromCore.image) << fromCore.error;
    EXPECT_EQ(fromCore.image->At(0, 0), kBlue);
    EXPECT_EQ(fromCore.image->At(1, 0), kRed);
    // A column outside the image gives CLR_NONE instead of a pixel.
    EXPECT_EQ(fromCore.image->At(2, 0), CLR_NONE);
}

TEST(BitmapFile, DamagedAndUnreadFilesAreRefusedWithTheReason) {
    const std::string good4 = EncodeBmp(Pattern(4, 4, 2), 4);  // a palette of two colours
    const std::string good24 = EncodeBmp(Pattern(4, 4, 6), 24);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    std::string rle = good24;
    // Compression 1 is run-length coding for 8 bits a pixel, so the depth is changed along with
    // it.
    Patch16(rle, 28, 8);
    Patch32(rle, 30, 1);
    std::string sixteen = good24;
    Patch16(sixteen, 28, 16);
    std::string planes = good24;
    Patch16(planes, 26, 2);
    std::string badIndex = good4;
    // Each row is 2 bytes padded to 4, so eight bytes from the end starts a row. The byte 13 names
    // colour 1 and then colour 3, while the palette has only 0 and 1.
    badIndex[badIndex.size() - 8] = '\x13';  // colour 3 of two
    std::string bigPalette = good4;
    // Offset 46 holds the palette count; 4 bits can name at most 16 colours.
    Patch32(bigPalette, 46, 17);
    std::string huge = good24;
    // The file also has far too few pixels for this width, so the size must be refused before the
    // pixel data is measured.
    Patch32(huge, 18, 40000);
    std::string empty = good24;
    Patch32(empty, 18, 0);
    std::string pixelsAfterEnd = good24;
    Patch32(pixelsAfterEnd, 10, 1u << 30);
    std::string badMasks = EncodeBmp(Pattern(2, 2, 6), 32);
    // Compression 3 announces colour masks after the header, where this file has pixel bytes.
    Patch32(badMasks, 30, 3);
    const Case cases[] = {
        {"not a bitmap", "PK\x03\x04 and then some more bytes", "not a bitmap file"},
        {"cut in the header", good24.substr(0, 30), "header is cut short"},
        {"cut in the pixels", good24.substr(0, good24.size() - 1), "pixels are cut short"},
        {"pixels after the end", pixelsAfterEnd, "pixels are cut short"},
        {"run-length", rle, "compressed bitmaps are not read"},
        {"16 bits", sixteen, "16 bits a pixel are not read"},
        {"two planes", planes, "one colour plane"},
        {"index past the palette", badIndex, "names colour 3 of a palette of 2"},
        {"palette too large", bigPalette, "a palette of 17 colours for 4 bits"},
        {"too large", huge, "too large"},
        {"no pixels", empty, "no pixels"},
        {"unusual masks", badMasks, "colour masks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pv::bmp::ReadResult read = ParseBmp(c.bytes);
        EXPECT_FALSE(read.image);
        // Only a part of the message is compared, so the wording around it may change.
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
}

TEST(BitmapFile, TheWriterRefusesWhatItCannotWrite) {
    EXPECT_TRUE(EncodeBmp(Pattern(4, 4, 3), 1).empty());  // three colours in two
    EXPECT_TRUE(EncodeBmp(Pattern(4, 4, 2), 16).empty());
    EXPECT_TRUE(EncodeBmp(Image(), 24).empty());
}

TEST(BitmapFile, ImageListCutsAStripIntoImagesAndMasksItsColour) {
    const pv::test::TempDir folder;
    // The strip holds three images of 16 by 16. Column 47 falls in image 2 at 47 - 32 = 15.
    Image strip(48, 16, kGrey);
    strip.Set(1, 2, kRed);  // image 0
    strip.Set(16, 0, kBlue);  // image 1, its top left
    strip.Set(47, 15, kGreen);
    const std::string path = folder.Write("tools.bmp", EncodeBmp(strip, 8));

    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromFile(path.c_str())) << bitmap.GetLoadError();
    EXPECT_EQ(bitmap.GetWidth(), 48);
    EXPECT_EQ(bitmap.GetHeight(), 16);
    EXPECT_EQ(bitmap.GetPixel(16, 0), kBlue);

    CImageList masked;
    masked.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 10);
    EXPECT_EQ(masked.Add(&bitmap, kGrey), 0);
    ASSERT_EQ(masked.GetImageCount(), 3);
    EXPECT_EQ(masked.GetImagePixel(0, 1, 2), kRed);
    EXPECT_EQ(masked.GetImagePixel(0, 0, 0), CLR_NONE);
    EXPECT_EQ(masked.GetImagePixel(1, 0, 0), kBlue);
    EXPECT_EQ(masked.GetImagePixel(2, 15, 15), kGreen);
    // Add returns the index of the first image it adds, which is 3 after the three already there.
    EXPECT_EQ(masked.Add(&bitmap, kGrey), 3);

    // Without ILC_MASK the colour passed to Add masks nothing, and grey stays an ordinary pixel.
    CImageList plain;
    plain.Create(16, 16, ILC_COLOR32, 0, 10);
    plain.Add(&bitmap, kGrey);
    EXPECT_EQ(plain.GetImagePixel(0, 0, 0), kGrey);
}

TEST(BitmapFile, ABitmapThatDoesNotReadLeavesTheImageListEmpty) {
    const pv::test::TempDir folder;
    const std::string damaged = folder.Write("damaged.bmp", "BM but nothing after");
    // One file has the signature but no usable header, the other does not exist; both errors must
    // name the path.
    for (const std::string& path : {damaged, folder.File("missing.bmp")}) {
        SCOPED_TRACE(path);
        CBitmap bitmap;
        EXPECT_FALSE(bitmap.LoadFromFile(path.c_str()));
        EXPECT_NE(bitmap.GetLoadError().find(path), std::string::npos) << bitmap.GetLoadError();
        EXPECT_EQ(bitmap.GetWidth(), 0);
        CImageList images;
        images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 10);
        EXPECT_EQ(images.Add(&bitmap, kGrey), -1);
        EXPECT_EQ(images.GetImageCount(), 0);
    }
    // A strip narrower than one image holds none.
    CBitmap narrow;
    ASSERT_TRUE(narrow.LoadFromFile(folder.Write("narrow.bmp", EncodeBmp(Image(8, 16), 24)).c_str()));
    CImageList images;
    images.Create(16, 16, ILC_COLOR32, 0, 10);
    // A width of 8 divided by 16 gives no whole image, so Add fails although the bitmap itself was
    // read.
    EXPECT_EQ(images.Add(&narrow, kGrey), -1);
}

}  // namespace
