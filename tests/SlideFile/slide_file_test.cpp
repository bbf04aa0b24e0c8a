/*
 * Checks slides and slide libraries against their exact bytes, expects damaged input to be
 * refused, and compares drawn pictures dot by dot. The format tests encode a slide and compare or
 * decode the result; the raster tests draw Square() and read its pixels, once directly and once
 * through a PNG read back with libpng. Square() is shared, so changing its size or vectors also
 * changes the damage cases and pixel counts built on it.
 */
#include <gtest/gtest.h>

#include <png.h>

#include "SlideFile/SlideLibrary.h"
#include "SlideFile/SlideRaster.h"
#include "temp_dir.h"

namespace {

using pv::slide::Slide;
using pv::slide::Vector;
using pv::test::Bytes;
using pv::test::Hex;

// The outline keeps a margin of one dot: x runs 1 to 8 of 0 to 9, y 1 to 6 of 0 to 7. Only the
// right side has colour 1, so a test can tell the sides apart.
Slide Square() {
    Slide slide;
    slide.width = 10;
    slide.height = 8;
    slide.vectors = {{1, 1, 8, 1, 7}, {8, 1, 8, 6, 1}, {8, 6, 1, 6, 7}, {1, 6, 1, 1, 7}};
    return slide;
}

// Numbers are little-endian: 300 is 2C 01 and the end x of 299 is 2B 01. The 24 header bytes end
// in four zeros; a vector is four 16-bit coordinates and a colour byte.
TEST(SlideFormat, ASlideIsItsHeaderAndNineBytesAVector) {
    Slide slide;
    slide.width = 300;
    slide.height = 2;
    slide.vectors = {{0, 1, 299, 0, 3}};
    EXPECT_EQ(Hex(pv::slide::Encode(slide)),
              Hex(Bytes("50 76 53 6C 69 64 65 20 31 0D 0A 1A"  // "PvSlide 1" CR LF ^Z
                        "2C 01 02 00 01 00 00 00 00 00 00 00"  // 300 x 2 dots, one vector
                        "00 00 01 00 2B 01 00 00 03")));
}

// A directory entry is a name padded to 32 bytes and a 4-byte address. An entry of zeros closes
// the directory, so one slide takes two entries and starts at 104, or 68 hex.
TEST(SlideFormat, ALibraryIsHeaderDirectoryAndSlidesInOrder) {
    Slide dot;
    dot.width = 1;
    dot.height = 1;
    const std::string bytes = pv::slide::EncodeLibrary({{"12", dot}});
    const std::string slide = pv::slide::Encode(dot);
    std::string expected = "PvSlide Library 1\r\n\x1A";
    expected.resize(32, '\0');
    expected += std::string("12") + std::string(30, '\0') + Bytes("68 00 00 00");  // 32 + 2 * 36
    expected += std::string(36, '\0');
    expected += slide;
    EXPECT_EQ(Hex(bytes), Hex(expected));
}

// The name "3" occurs twice on purpose: both slides must survive, in order. An empty library is
// valid and reads back as no slides, not as a failure.
TEST(SlideFormat, LibrariesReadBackAndWriteBackByteForByte) {
    Slide dot;
    dot.width = 1;
    dot.height = 1;
    const std::vector<pv::slide::NamedSlide> slides = {{"3", Square()}, {"15", dot}, {"3", Square()}};
    const std::string bytes = pv::slide::EncodeLibrary(slides);
    const auto read = pv::slide::DecodeLibrary(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, slides);
    EXPECT_EQ(pv::slide::EncodeLibrary(*read), bytes);
    EXPECT_EQ(pv::slide::DecodeLibrary(pv::slide::EncodeLibrary({}))->size(), 0u);
}

TEST(SlideFormat, DamagedFilesAreRefused) {
    const std::string slide = pv::slide::Encode(Square());
    const std::string library = pv::slide::EncodeLibrary({{"1", Square()}});
    struct Case {
        const char* what;
        std::string slide;
        std::string library;
    };
    // Overwrites as many bytes as it is given, so the length stays right and only the patched
    // field can cause the refusal.
    auto patched = [](std::string bytes, std::size_t at, std::string_view with) {
        return bytes.replace(at, with.size(), with);
    };
    // With one entry and the closing one, the library's slide starts at 32 + 72, so the slide's
    // own offsets are added to that. x = 0A is 10, one past the last dot of a width of 10. The
    // address byte 69 points one past the true 68.
    const Case cases[] = {
        {"cut short", slide.substr(0, slide.size() - 1), library.substr(0, library.size() - 1)},
        {"one byte too many", slide + '\0', library + '\0'},
        {"wrong magic", patched(slide, 0, "Q"), patched(library, 0, "Q")},
        {"a vector outside the area", patched(slide, 24, Bytes("0A 00")),
         patched(library, 32 + 72 + 24, Bytes("0A 00"))},
        {"a zero area", patched(slide, 12, Bytes("00 00")), patched(library, 32 + 72 + 12, Bytes("00 00"))},
        {"bytes set where zeros belong", patched(slide, 20, "x"), patched(library, 32 + 36 + 4, "\1")},
        {"a huge count, a slide off its address", patched(slide, 16, Bytes("FF FF FF FF")),
         patched(library, 32 + 32, Bytes("69"))},
        {"bytes after a name", slide.substr(0, 0), patched(library, 32 + 5, "x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty slide text marks a case that exists for libraries only.
        if (!c.slide.empty()) {
            EXPECT_FALSE(pv::slide::Decode(c.slide).has_value());
        }
        EXPECT_FALSE(pv::slide::DecodeLibrary(c.library).has_value());
    }
}

// The 32-byte name field keeps one byte for the closing zero, hence 31. The explicit length 3
// keeps the zero inside the name, which must be refused.
TEST(SlideFormat, NamesTakeOneToThirtyOneBytes) {
    EXPECT_TRUE(pv::slide::IsValidName("1"));
    EXPECT_TRUE(pv::slide::IsValidName(std::string(31, '9')));
    EXPECT_FALSE(pv::slide::IsValidName(""));
    EXPECT_FALSE(pv::slide::IsValidName(std::string(32, '9')));
    EXPECT_FALSE(pv::slide::IsValidName(std::string("a\0b", 3)));
}

// The last dot is width - 1, so x = 150 is cut to 99. Fractions go to the nearest dot: 10.4 to 10,
// 20.6 to 21. A segment wholly outside gives no vector, nor does an infinite end, which 1e308 * 10
// is.
TEST(SlideFormat, SegmentsAreClippedToTheArea) {
    Slide area;
    area.width = 100;
    area.height = 50;
    EXPECT_EQ(pv::slide::ClippedVector(area, -50, 10, 150, 10, 7), (Vector{0, 10, 99, 10, 7}));
    EXPECT_EQ(pv::slide::ClippedVector(area, 10.4, 20.6, 30, 40, 2), (Vector{10, 21, 30, 40, 2}));
    EXPECT_FALSE(pv::slide::ClippedVector(area, -10, -10, -1, 60, 7).has_value());
    EXPECT_FALSE(pv::slide::ClippedVector(area, 0, 0, 1e308 * 10, 0, 7).has_value());
}

// Raster rows count from the top while slide y counts from the bottom, so dot y lies on row height
// - 1 - y. The vertical sides add 4 dots each, as their corners already belong to the horizontal
// ones.
TEST(SlideRaster, LinesAreDrawnFromTheLowerLeftOnWhite) {
    const pv::slide::Raster raster = pv::slide::Rasterize(Square());
    ASSERT_EQ(raster.width, 10);
    ASSERT_EQ(raster.height, 8);
    int inked = 0;
    for (std::uint32_t pixel : raster.pixels) inked += pixel != pv::slide::kPaper;
    EXPECT_EQ(inked, 2 * 8 + 2 * 4);  // the outline of an 8 x 6 dot square
    EXPECT_EQ(raster.at(1, 8 - 1 - 1), 0u);  // dot (1, 1), black
    EXPECT_EQ(raster.at(8, 8 - 1 - 3), 0xFF0000u);  // on the red side
    EXPECT_EQ(raster.at(4, 4), pv::slide::kPaper);  // inside
}

TEST(SlideRaster, APngHoldsThePicture) {
    pv::test::TempDir dir;
    const std::string path = dir.File("square.png");
    ASSERT_EQ(pv::slide::WritePng(Square(), path), "");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // Set after the header is read, since that call fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width, 10u);
    EXPECT_EQ(image.height, 8u);
    const pv::slide::Raster raster = pv::slide::Rasterize(Square());
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ(pixels[3 * i] << 16 | pixels[3 * i + 1] << 8 | pixels[3 * i + 2], raster.pixels[i]);
    // WritePng reports failure by a non-empty text; here the target folder does not exist.
    EXPECT_NE(pv::slide::WritePng(Square(), dir.File("missing/square.png")), "");
}

}  // namespace
