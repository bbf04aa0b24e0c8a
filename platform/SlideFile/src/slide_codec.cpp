/*
 * Turns slides into file bytes and back, and clips segments to a slide's area. Decode first lets
 * EncodedSize check the header and the length, then reads the vectors and passes the result to
 * IsValid, so a damaged file gives nothing and not a partial slide. ClippedVector makes vectors
 * that satisfy the same area check.
 */
#include <algorithm>
#include <cmath>

#include "SlideFile/Slide.h"
#include "little_endian.h"

namespace pv::slide {

namespace {

using namespace detail;

constexpr std::string_view kSlideMagic{"PvSlide 1\r\n\x1A", 12};
// Header layout: magic at 0, width at 12, height at 14, vector count at 16, a zero field at 20;
// the vectors follow from 24, four 16-bit coordinates and a colour byte each.
constexpr std::size_t kSlideHeaderBytes = 24;
constexpr std::size_t kVectorBytes = 9;

bool Inside(const Slide& slide, int x, int y) { return x >= 0 && y >= 0 && x < slide.width && y < slide.height; }

}  // namespace

bool IsValid(const Slide& slide) {
    if (slide.width < 1 || slide.height < 1 || slide.width > kMaxSide || slide.height > kMaxSide) return false;
    // Dividing the limit gives at most 1864132 vectors, a file of 16777212 bytes, and avoids a
    // product that could overflow.
    if (slide.vectors.size() > (kMaxSlideBytes - kSlideHeaderBytes) / kVectorBytes) return false;
    return std::all_of(slide.vectors.begin(), slide.vectors.end(),
                       [&](const Vector& v) { return Inside(slide, v.x1, v.y1) && Inside(slide, v.x2, v.y2); });
}

std::string Encode(const Slide& slide) {
    std::string out(kSlideMagic);
    PutU16(out, static_cast<std::uint16_t>(slide.width));
    PutU16(out, static_cast<std::uint16_t>(slide.height));
    PutU32(out, static_cast<std::uint32_t>(slide.vectors.size()));
    PutU32(out, 0);
    for (const Vector& v : slide.vectors) {
        PutU16(out, static_cast<std::uint16_t>(v.x1));
        PutU16(out, static_cast<std::uint16_t>(v.y1));
        PutU16(out, static_cast<std::uint16_t>(v.x2));
        PutU16(out, static_cast<std::uint16_t>(v.y2));
        out += static_cast<char>(v.color);
    }
    return out;
}

// Bytes after the slide are allowed here, as DecodeLibrary uses this to find where one slide ends
// and the next begins. A header with 2 vectors gives 24 + 2 * 9 = 42.
std::optional<std::size_t> EncodedSize(std::string_view bytes) {
    if (bytes.size() < kSlideHeaderBytes || bytes.substr(0, kSlideMagic.size()) != kSlideMagic) return std::nullopt;
    if (GetU32(bytes, 20) != 0) return std::nullopt;
    const std::size_t count = GetU32(bytes, 16);
    if (count > (kMaxSlideBytes - kSlideHeaderBytes) / kVectorBytes) return std::nullopt;
    const std::size_t size = kSlideHeaderBytes + count * kVectorBytes;
    if (bytes.size() < size) return std::nullopt;
    return size;
}

std::optional<Slide> Decode(std::string_view bytes) {
    const std::optional<std::size_t> size = EncodedSize(bytes);
    // A slide on its own must fill the bytes exactly. This also bounds the count before memory is
    // reserved for it.
    if (!size || *size != bytes.size()) return std::nullopt;
    Slide slide;
    slide.width = GetU16(bytes, 12);
    slide.height = GetU16(bytes, 14);
    const std::size_t count = GetU32(bytes, 16);
    slide.vectors.reserve(count);
    for (std::size_t i = 0, at = kSlideHeaderBytes; i < count; ++i, at += kVectorBytes) {
        Vector v;
        v.x1 = static_cast<std::int16_t>(GetU16(bytes, at));
        v.y1 = static_cast<std::int16_t>(GetU16(bytes, at + 2));
        v.x2 = static_cast<std::int16_t>(GetU16(bytes, at + 4));
        v.y2 = static_cast<std::int16_t>(GetU16(bytes, at + 6));
        v.color = static_cast<std::uint8_t>(bytes[at + 8]);
        slide.vectors.push_back(v);
    }
    // Stored coordinates from 0x8000 up have become negative by now and are refused here, as are
    // sides over kMaxSide.
    if (!IsValid(slide)) return std::nullopt;
    return slide;
}

std::optional<Vector> ClippedVector(const Slide& area, double x1, double y1, double x2, double y2, std::uint8_t color) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return std::nullopt;
    // Liang-Barsky against the area's dots, widened by half a dot so that rounding
    // keeps the ends inside.
    const double xmin = -0.5, ymin = -0.5, xmax = area.width - 0.5, ymax = area.height - 0.5;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: it is either outside for its whole length or not
        // limited by the edge at all.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment enters across this edge, a positive one that it leaves;
        // t0 keeps the last entry and t1 the first exit. From x = -5 to 15 in an area 10 wide, t0
        // = 4.5 / 20 = 0.225 and t1 = 14.5 / 20 = 0.725.
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    // The clamp is needed at the widened edges: in that example the ends are -0.5 and 9.5, which
    // lround takes to -1 and 10, and the clamp brings them to 0 and 9.
    auto dot = [](double value, int side) {
        return static_cast<std::int16_t>(std::clamp(static_cast<int>(std::lround(value)), 0, side - 1));
    };
    Vector v;
    v.x1 = dot(x1 + t0 * dx, area.width);
    v.y1 = dot(y1 + t0 * dy, area.height);
    v.x2 = dot(x1 + t1 * dx, area.width);
    v.y2 = dot(y1 + t1 * dy, area.height);
    v.color = color;
    return v;
}

}  // namespace pv::slide
