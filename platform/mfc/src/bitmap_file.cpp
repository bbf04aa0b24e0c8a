/*
 * Turns the bytes of an uncompressed BMP into an Image of COLORREF pixels and an Image back into
 * such bytes. Reading runs from ReadBmpFile to ParseBmp, which has ReadLayout check the headers
 * and fill a Layout before it touches the palette or a pixel row. The later steps index the bytes
 * without testing the length again, so every bound they need must be proved in ReadLayout. A
 * refused file gives a ReadResult without an image and with a reason, while EncodeBmp answers a
 * request it cannot meet with an empty string.
 */
#include "mfc/bitmap_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "win32/file_io.h"

namespace pv::bmp {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kCoreHeaderBytes = 12;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
// Toolbar strips and button pictures are small; anything near this is not one of ours
// and would only cost memory.
constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;
constexpr int kMaxSide = 32768;

// Reads a little-endian value; the caller must have checked that at + 1 is inside the bytes. The
// cast to uint8_t comes first because a plain char may be signed, and a byte such as 0x90 would
// then fill the upper bits with ones.
std::uint32_t U16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1]))
                                                      << 8;
}

std::uint32_t U32(std::string_view bytes, std::size_t at) { return U16(bytes, at) | U16(bytes, at + 2) << 16; }

// Takes the bytes in the order a BMP stores them, blue first, so callers can pass three
// neighbouring bytes straight through.
COLORREF Colour(std::uint8_t blue, std::uint8_t green, std::uint8_t red) { return RGB(red, green, blue); }

// A COLORREF keeps red in its lowest byte: 0x00FF8000 has red 0x00, green 0x80 and blue 0xFF.
std::uint8_t Red(COLORREF colour) { return static_cast<std::uint8_t>(colour & 0xFFu); }
std::uint8_t Green(COLORREF colour) { return static_cast<std::uint8_t>((colour >> 8) & 0xFFu); }
std::uint8_t Blue(COLORREF colour) { return static_cast<std::uint8_t>((colour >> 16) & 0xFFu); }

ReadResult Refuse(std::string why) { return {std::nullopt, std::move(why)}; }

// What the headers say; the pixel rows are read from it afterwards.
struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    // Offsets count from the start of the file, not from the end of the headers.
    std::size_t paletteAt = 0;
    std::size_t paletteEntryBytes = 4;
    // Stays 0 for 24 and 32 bits, where the pixels hold their colours themselves.
    std::size_t paletteCount = 0;
    std::size_t pixelsAt = 0;
    // Bytes from one row to the next, padding included.
    std::size_t stride = 0;
};

std::string ReadLayout(std::string_view bytes, Layout& layout) {
    // The 4 bytes beyond the file header are the size field of the next header, so with 18 bytes
    // present the reads at 10 and 14 are both in range.
    if (bytes.size() < kFileHeaderBytes + 4 || bytes[0] != 'B' || bytes[1] != 'M') return "not a bitmap file";
    layout.pixelsAt = U32(bytes, 10);
    const std::size_t headerBytes = U32(bytes, kFileHeaderBytes);
    // The 12-byte header has 16-bit unsigned sides, no compression field and 3-byte palette
    // entries, so it needs its own branch below.
    const bool core = headerBytes == kCoreHeaderBytes;
    // Headers longer than 40 bytes pass, because they begin with the same 40 bytes and only those
    // fields are read.
    if (!core && headerBytes < kInfoHeaderBytes)
        return "unknown bitmap header of " + std::to_string(headerBytes) + " bytes";
    if (bytes.size() < kFileHeaderBytes + headerBytes) return "the bitmap header is cut short";
    const std::size_t at = kFileHeaderBytes;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t compression = kUncompressed;
    std::size_t coloursUsed = 0;
    if (core) {
        width = U16(bytes, at + 4);
        height = U16(bytes, at + 6);
        planes = U16(bytes, at + 8);
        layout.bits = static_cast<int>(U16(bytes, at + 10));
        layout.paletteEntryBytes = 3;
    } else {
        width = static_cast<std::int32_t>(U32(bytes, at + 4));
        height = static_cast<std::int32_t>(U32(bytes, at + 8));
        planes = U16(bytes, at + 12);
        layout.bits = static_cast<int>(U16(bytes, at + 14));
        compression = U32(bytes, at + 16);
        coloursUsed = U32(bytes, at + 32);
    }
    if (planes != 1) return "a bitmap has one colour plane, not " + std::to_string(planes);
    if (layout.bits != 1 && layout.bits != 4 && layout.bits != 8 && layout.bits != 24 && layout.bits != 32)
        return std::to_string(layout.bits) + " bits a pixel are not read (1, 4, 8, 24 or 32)";
    layout.paletteAt = at + headerBytes;
    if (compression == kBitFields && layout.bits == 32) {
        // The masks follow a 40-byte header; later headers hold them.
        const std::size_t masksAt = at + 40;
        if (bytes.size() < masksAt + 12) return "the bitmap's colour masks are cut short";
        // These masks describe the same blue, green, red byte order as an uncompressed pixel, so
        // ParseBmp needs no separate path for them.
        if (U32(bytes, masksAt) != 0x00FF0000u || U32(bytes, masksAt + 4) != 0x0000FF00u ||
            U32(bytes, masksAt + 8) != 0x000000FFu)
            return "only the usual red, green and blue bytes are read as colour masks";
        if (headerBytes == kInfoHeaderBytes) layout.paletteAt += 12;
    } else if (compression != kUncompressed) {
        return "compressed bitmaps are not read (compression " + std::to_string(compression) + ")";
    }
    layout.topDown = height < 0;
    // The sign only gives the row order. The 64-bit type matters here: -2147483648 has no positive
    // 32-bit counterpart, but here it becomes 2147483648 and is refused by the side limit.
    height = std::llabs(height);
    if (width <= 0 || height <= 0) return "the bitmap has no pixels";
    // Both limits apply: 8192 by 8192 is exactly kMaxPixels and passes, while 32768 by 32768
    // passes the side limit and fails on the product.
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
        return "the bitmap is too large (" + std::to_string(width) + " by " + std::to_string(height) + ")";
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    if (layout.bits <= 8) {
        const std::size_t most = std::size_t{1} << layout.bits;
        // A count of 0 stands for the full palette, 16 colours at 4 bits. The 12-byte header has
        // no count, so it takes this way too.
        layout.paletteCount = coloursUsed == 0 ? most : coloursUsed;
        if (layout.paletteCount > most)
            return "a palette of " + std::to_string(layout.paletteCount) + " colours for " +
                   std::to_string(layout.bits) + " bits a pixel";
        if (bytes.size() < layout.paletteAt + layout.paletteCount * layout.paletteEntryBytes)
            return "the palette is cut short";
    }
    // Rows are padded to whole 32-bit units: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 is
    // 8 units, so 32 bytes for 30 bytes of colour.
    layout.stride = (static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.bits) + 31) / 32 * 4;
    // The first test keeps the unsigned subtraction from wrapping round. Dividing by the stride
    // avoids a large product, and the stride is at least 4 because the width is at least 1.
    if (layout.pixelsAt > bytes.size() ||
        (bytes.size() - layout.pixelsAt) / layout.stride < static_cast<std::size_t>(layout.height))
        return "the pixels are cut short";
    return {};
}

// The leftmost pixel sits in the highest bits of its byte. For x = 3 at 4 bits, bit is 12, so byte
// 1 is shifted by 8 - 4 - 4 = 0 and its low half is the index. Depths of 1, 4 and 8 divide a byte
// evenly, so a pixel never spans two bytes.
std::uint32_t PaletteIndex(std::string_view row, int x, int bits) {
    const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
    const auto byte = static_cast<std::uint8_t>(row[bit / 8]);
    const unsigned shift = 8 - bits - static_cast<unsigned>(bit % 8);
    return (byte >> shift) & ((1u << bits) - 1u);
}

}  // namespace

Image::Image(int width, int height, COLORREF fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

// Pixels lie row by row from the top. A point outside gives CLR_NONE, so callers may probe past
// the edges; Set ignores such points.
COLORREF Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return CLR_NONE;
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

void Image::Set(int x, int y, COLORREF colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = colour;
}

ReadResult ParseBmp(std::string_view bytes) {
    Layout layout;
    if (std::string why = ReadLayout(bytes, layout); !why.empty()) return Refuse(std::move(why));
    std::vector<COLORREF> palette;
    for (std::size_t i = 0; i < layout.paletteCount; ++i) {
        const std::size_t at = layout.paletteAt + i * layout.paletteEntryBytes;
        palette.push_back(Colour(static_cast<std::uint8_t>(bytes[at]), static_cast<std::uint8_t>(bytes[at + 1]),
                                 static_cast<std::uint8_t>(bytes[at + 2])));
    }
    Image image(layout.width, layout.height);
    const std::size_t pixelBytes = static_cast<std::size_t>(layout.bits) / 8;
    for (int y = 0; y < layout.height; ++y) {
        // Rows normally run from the bottom up: in a file of height 3, image row 0 is file row 2.
        const int fileRow = layout.topDown ? y : layout.height - 1 - y;
        const std::string_view row =
            bytes.substr(layout.pixelsAt + static_cast<std::size_t>(fileRow) * layout.stride, layout.stride);
        for (int x = 0; x < layout.width; ++x) {
            if (layout.bits <= 8) {
                const std::uint32_t index = PaletteIndex(row, x, layout.bits);
                // A palette may be shorter than the depth allows. With 3 colours at 4 bits the
                // pixel can still say 15, so each index is tested before use.
                if (index >= palette.size())
                    return Refuse("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") names colour " +
                                  std::to_string(index) + " of a palette of " + std::to_string(palette.size()));
                image.Set(x, y, palette[index]);
            } else {
                // At 32 bits the step is 4 bytes but only three are used; the fourth is dropped.
                const std::size_t at = static_cast<std::size_t>(x) * pixelBytes;
                image.Set(x, y,
                          Colour(static_cast<std::uint8_t>(row[at]), static_cast<std::uint8_t>(row[at + 1]),
                                 static_cast<std::uint8_t>(row[at + 2])));
            }
        }
    }
    return {std::move(image), {}};
}

ReadResult ReadBmpFile(const std::string& path) {
    // The largest bitmap read (kMaxPixels at 32 bits) and its headers.
    constexpr std::size_t kMaxFileBytes = 4 * static_cast<std::size_t>(kMaxPixels) + win32::kMiB;
    const win32::FileContents file = win32::ReadWholeFile(path, kMaxFileBytes);
    // A missing file and a failed read are both refused here, before any parsing.
    if (!file.exists || file.error != 0) return Refuse("cannot open " + path + ": " + file.Problem());
    ReadResult result = ParseBmp(file.bytes);
    if (!result.image) result.error = path + ": " + result.error;
    return result;
}

namespace {

void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFFu);
    out += static_cast<char>((value >> 8) & 0xFFu);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFFu);
    Put16(out, value >> 16);
}

}  // namespace

// Accepts the same depths as ReadLayout and writes bottom-up rows after a 40-byte header. Bad
// depths, empty images and too many colours give an empty string.
std::string EncodeBmp(const Image& image, int bits) {
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return {};
    if (image.width <= 0 || image.height <= 0) return {};
    std::vector<COLORREF> palette;
    if (bits <= 8) {
        // Colours enter the palette in order of first appearance, and that position is the index
        // written for each pixel below.
        for (const COLORREF colour : image.pixels)
            if (std::find(palette.begin(), palette.end(), colour) == palette.end()) palette.push_back(colour);
        if (palette.size() > (std::size_t{1} << bits)) return {};
    }
    const std::size_t stride = (static_cast<std::size_t>(image.width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
    // For a two-colour image at 1 bit this is 14 + 40 + 2 * 4 = 62.
    const std::size_t pixelsAt = kFileHeaderBytes + kInfoHeaderBytes + palette.size() * 4;
    const std::size_t total = pixelsAt + stride * static_cast<std::size_t>(image.height);
    std::string out = "BM";
    Put32(out, static_cast<std::uint32_t>(total));
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(pixelsAt));
    Put32(out, kInfoHeaderBytes);
    Put32(out, static_cast<std::uint32_t>(image.width));
    Put32(out, static_cast<std::uint32_t>(image.height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bits));
    Put32(out, kUncompressed);
    Put32(out, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(image.height)));
    Put32(out, 2835);  // 72 dots an inch
    Put32(out, 2835);
    // The real count is written, not the most the depth allows, because a reader places the
    // palette's end by it.
    Put32(out, static_cast<std::uint32_t>(palette.size()));
    Put32(out, 0);
    for (const COLORREF colour : palette) {
        out += static_cast<char>(Blue(colour));
        out += static_cast<char>(Green(colour));
        out += static_cast<char>(Red(colour));
        out += '\0';
    }
    for (int y = image.height - 1; y >= 0; --y) {
        // The zero fill supplies the row padding and the fourth byte of 32-bit pixels, and lets
        // the indexes below be merged in with OR.
        std::string row(stride, '\0');
        for (int x = 0; x < image.width; ++x) {
            const COLORREF colour = image.At(x, y);
            if (bits <= 8) {
                const auto index =
                    static_cast<std::uint32_t>(std::find(palette.begin(), palette.end(), colour) - palette.begin());
                const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
                // The reverse of PaletteIndex: index 5 at x = 2 and 4 bits goes into byte 1
                // shifted by 4, as 0x50.
                row[bit / 8] = static_cast<char>(static_cast<std::uint8_t>(row[bit / 8]) |
                                                 (index << (8 - bits - static_cast<unsigned>(bit % 8))));
            } else {
                const std::size_t at = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits / 8);
                row[at] = static_cast<char>(Blue(colour));
                row[at + 1] = static_cast<char>(Green(colour));
                row[at + 2] = static_cast<char>(Red(colour));
            }
        }
        out += row;
    }
    return out;
}

}  // namespace pv::bmp
