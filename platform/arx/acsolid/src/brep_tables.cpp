#include "brep_tables.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <Standard_Failure.hxx>

namespace acsolid_detail {

namespace {

// The sizes of the kernel's binary values.
constexpr std::uint64_t kReal = 8;
constexpr std::uint64_t kShortReal = 4;
constexpr std::uint64_t kInteger = 4;
constexpr std::uint64_t kExtCharacter = 2;

// The kinds of curve and surface records, as the kernel numbers them.
enum CurveKind { kLine = 1, kCircle, kEllipse, kParabola, kHyperbola, kBezierCurve, kSplineCurve, kTrimmed, kOffset };
enum SurfaceKind {
    kPlane = 1,
    kCylinder,
    kCone,
    kSphere,
    kTorus,
    kExtrusion,
    kRevolution,
    kBezierSurface,
    kSplineSurface,
    kTrimmedSurface,
    kOffsetSurface
};

[[noreturn]] void refuse(const char* what) { throw Standard_Failure(what); }

// Goes through the bytes as the kernel's stream reads them.
class Tables {
public:
    Tables(const std::string& bytes, std::size_t at) : bytes_(bytes), at_(at) {}

    // A table's heading, as the kernel's `>>` into a buffer reads it, and its count of
    // records (each at least a byte), after which the kernel takes one byte (its line end).
    std::uint64_t heading(std::string_view word) {
        skipSpaces();
        const std::size_t start = at_;
        while (at_ < bytes_.size() && !isSpace(bytes_[at_])) ++at_;
        if (std::string_view(bytes_).substr(start, at_ - start) != word)
            refuse("a table's heading is not the kernel's");
        skipSpaces();
        std::uint64_t count = 0;
        const std::size_t digits = at_;
        while (at_ < bytes_.size() && bytes_[at_] >= '0' && bytes_[at_] <= '9' && count <= left()) {
            count = count * 10 + static_cast<std::uint64_t>(bytes_[at_] - '0');
            ++at_;
        }
        if (at_ == digits || count > left()) refuse("a table states more records than its bytes hold");
        skip(1);
        return count;
    }

    int byte() {
        skip(1);
        return static_cast<unsigned char>(bytes_[at_ - 1]);
    }
    bool flag() { return byte() != 0; }
    std::uint64_t extCharacter() {
        std::uint16_t value = 0;
        take(&value, sizeof value);
        return value;
    }
    std::int32_t integer() {
        std::int32_t value = 0;
        take(&value, sizeof value);
        return value;
    }
    // A count of what follows, each of `size` bytes.
    std::uint64_t count(std::uint64_t size) {
        const std::int32_t value = integer();
        if (value < 0) refuse("a count below zero");
        items(static_cast<std::uint64_t>(value), size);
        return static_cast<std::uint64_t>(value);
    }
    // Checks that the bytes left hold `count` items of `size` bytes (not skipped).
    void items(std::uint64_t count, std::uint64_t size) const {
        if (size != 0 && count > left() / size) refuse("a record states more than its bytes hold");
    }
    void skip(std::uint64_t size) {
        if (size > left()) refuse("a record states more than its bytes hold");
        at_ += static_cast<std::size_t>(size);
    }
    void reals(std::uint64_t count) { skip(count * kReal); }

private:
    static bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    void skipSpaces() {
        while (at_ < bytes_.size() && isSpace(bytes_[at_])) ++at_;
    }
    std::uint64_t left() const { return at_ < bytes_.size() ? bytes_.size() - at_ : 0; }
    void take(void* value, std::size_t size) {
        skip(size);
        std::memcpy(value, bytes_.data() + at_ - size, size);
    }

    const std::string& bytes_;
    std::size_t at_;
};

// The poles (with their weights when rational) and knots (each with its multiplicity) of a
// spline of the dimension.
void splineCurve(Tables& in, std::uint64_t dimension) {
    const bool rational = in.flag();
    in.flag();  // periodic
    in.extCharacter();  // degree
    const std::uint64_t pole = (dimension + (rational ? 1 : 0)) * kReal;
    const std::uint64_t poles = in.count(pole);
    const std::uint64_t knots = in.count(kReal + kInteger);
    in.skip(poles * pole);
    in.skip(knots * (kReal + kInteger));
}

void bezierCurve(Tables& in, std::uint64_t dimension) {
    const bool rational = in.flag();
    const std::uint64_t poles = in.extCharacter() + 1;
    in.skip(poles * (dimension + (rational ? 1 : 0)) * kReal);
}

// A curve of the dimension (2: of a surface's parameters, 3: of space), `depth` levels
// below the table.
void curve(Tables& in, std::uint64_t dimension, int depth) {
    if (depth > kDeepestBasis) refuse("curves made from one another too deep");
    // A conic's placement: its centre and two directions in the plane, a third in space.
    const std::uint64_t placement = dimension == 2 ? 6 : 12;
    switch (in.byte()) {
        case kLine: in.reals(2 * dimension); return;
        case kCircle:
        case kParabola: in.reals(placement + 1); return;
        case kEllipse:
        case kHyperbola: in.reals(placement + 2); return;
        case kBezierCurve: bezierCurve(in, dimension); return;
        case kSplineCurve: splineCurve(in, dimension); return;
        case kTrimmed:
            in.reals(2);
            curve(in, dimension, depth + 1);
            return;
        case kOffset:
            in.reals(dimension == 2 ? 1 : 4);  // the offset, and its direction in space
            curve(in, dimension, depth + 1);
            return;
        default: refuse("a curve of no kind");
    }
}

// Rational when either direction is.
bool eitherFlag(Tables& in) {
    const bool u = in.flag();
    const bool v = in.flag();
    return u || v;
}

void splineSurface(Tables& in) {
    const bool rational = eitherFlag(in);
    in.flag();  // periodic in u
    in.flag();  // and in v
    in.extCharacter();
    in.extCharacter();
    const std::uint64_t pole = (3 + (rational ? 1 : 0)) * kReal;
    const std::uint64_t uPoles = in.count(pole);
    const std::uint64_t vPoles = in.count(pole);
    const std::uint64_t uKnots = in.count(kReal + kInteger);
    const std::uint64_t vKnots = in.count(kReal + kInteger);
    in.items(uPoles * vPoles, pole);  // each at most the bytes left: no overflow
    in.skip(uPoles * vPoles * pole);
    in.skip((uKnots + vKnots) * (kReal + kInteger));
}

void surface(Tables& in, int depth) {
    if (depth > kDeepestBasis) refuse("surfaces made from one another too deep");
    constexpr std::uint64_t kPlacement = 12;
    switch (in.byte()) {
        case kPlane: in.reals(kPlacement); return;
        case kCylinder:
        case kSphere: in.reals(kPlacement + 1); return;
        case kCone:
        case kTorus: in.reals(kPlacement + 2); return;
        case kExtrusion:
            in.reals(3);
            curve(in, 3, depth + 1);
            return;
        case kRevolution:
            in.reals(6);
            curve(in, 3, depth + 1);
            return;
        case kBezierSurface: {
            const bool rational = eitherFlag(in);
            const std::uint64_t uPoles = in.extCharacter() + 1;
            const std::uint64_t vPoles = in.extCharacter() + 1;
            in.skip(uPoles * vPoles * (3 + (rational ? 1 : 0)) * kReal);
            return;
        }
        case kSplineSurface: splineSurface(in); return;
        case kTrimmedSurface:
            in.reals(4);
            surface(in, depth + 1);
            return;
        case kOffsetSurface:
            in.reals(1);
            surface(in, depth + 1);
            return;
        default: refuse("a surface of no kind");
    }
}

void polygons3d(Tables& in) {
    for (std::uint64_t n = in.heading("Polygon3D"); n > 0; --n) {
        const std::uint64_t nodes = in.count(3 * kReal);
        const bool parameters = in.flag();
        in.reals(1);  // deflection
        in.skip(nodes * (parameters ? 4 : 3) * kReal);
    }
}

void polygonsOnTriangulations(Tables& in) {
    for (std::uint64_t n = in.heading("PolygonOnTriangulations"); n > 0; --n) {
        const std::uint64_t nodes = in.count(kInteger);
        in.skip(nodes * kInteger);
        in.reals(1);  // deflection
        if (in.flag()) in.skip(nodes * kReal);
    }
}

void triangulations(Tables& in, int format) {
    for (std::uint64_t n = in.heading("Triangulations"); n > 0; --n) {
        const std::uint64_t nodes = in.count(3 * kReal);
        const std::uint64_t triangles = in.count(3 * kInteger);
        const bool uv = in.flag();
        const bool normals = format >= 4 && in.flag();
        in.reals(1);  // deflection
        in.skip(nodes * 3 * kReal);
        if (uv) in.skip(nodes * 2 * kReal);
        in.skip(triangles * 3 * kInteger);
        if (normals) in.skip(nodes * 3 * kShortReal);
    }
}

// The locations' table. A location of the kernel is a list of steps, each an elementary
// location (a datum) to a power; a record of the table is a datum (12 numbers), or a list of
// the numbers of the kernel's locations read before, each with a power, that the kernel
// multiplies together, merging neighbouring steps of one datum. The kernel raises a location
// of several steps to a power by calling itself once for each unit of it, and multiplies by
// calling itself once for each step: a record raising such a location to a power of two
// thousand million, or lists of steps doubled record after record, crashed it or kept it
// multiplying for good. Every step is refused here but one of an elementary location (as the
// kernel writes them), to a power of at most kMostPower either way, in a list of at most
// kMostSteps steps. The kernel numbers only the locations it keeps: a list that multiplies out
// to none, or to a location it holds already, takes no number, as here.
void locations(Tables& in) {
    constexpr std::int64_t kMostPower = 1 << 16;
    constexpr std::size_t kMostSteps = 64;
    using Steps = std::vector<std::pair<std::int32_t, std::int64_t>>;
    std::vector<bool> elementary;  // by the kernel's number of each location
    std::set<Steps> lists;
    for (std::uint64_t n = in.heading("Locations"); n > 0; --n) {
        const int kind = in.byte();
        if (kind == 1) {
            in.reals(12);
            elementary.push_back(true);
            continue;
        }
        if (kind != 2) refuse("a location of no kind");
        Steps steps;
        for (std::int32_t number = in.integer(); number != 0; number = in.integer()) {
            const std::int64_t power = in.integer();
            if (number < 0 || static_cast<std::size_t>(number) > elementary.size() ||
                !elementary[static_cast<std::size_t>(number) - 1])
                refuse("a location made of one that is not elementary");
            if (power < -kMostPower || power > kMostPower) refuse("a location to a power out of reason");
            if (power == 0) continue;
            if (!steps.empty() && steps.back().first == number) {
                steps.back().second += power;
                if (steps.back().second == 0)
                    steps.pop_back();
                else if (steps.back().second < -kMostPower || steps.back().second > kMostPower)
                    refuse("a location to a power out of reason");
            } else {
                steps.emplace_back(number, power);
                if (steps.size() > kMostSteps) refuse("a location of too many steps");
            }
        }
        const bool isElementary = steps.size() == 1 && steps.front().second == 1;
        if (!steps.empty() && !isElementary && lists.insert(steps).second) elementary.push_back(false);
    }
}

}  // namespace

void checkGeometryTables(const std::string& bytes, std::size_t at, int format) {
    Tables in(bytes, at);
    for (std::uint64_t n = in.heading("Curve2ds"); n > 0; --n) curve(in, 2, 0);
    for (std::uint64_t n = in.heading("Curves"); n > 0; --n) curve(in, 3, 0);
    polygons3d(in);
    polygonsOnTriangulations(in);
    for (std::uint64_t n = in.heading("Surfaces"); n > 0; --n) surface(in, 0);
    triangulations(in, format);
    // The shapes' table follows; its heading is read as the others are.
    in.heading("TShapes");
}

void checkHead(const std::string& bytes) {
    // The kernel's versions of its format, as the line after the first (empty) one states
    // them.
    static constexpr std::string_view kVersions[] = {"Open CASCADE Topology V1 (c)", "Open CASCADE Topology V2 (c)",
                                                     "Open CASCADE Topology V3 (c)",
                                                     "Open CASCADE Topology V4, (c) Open Cascade"};
    const std::size_t end = bytes.find('\n', 1);
    if (bytes.empty() || bytes[0] != '\n' || end == std::string::npos) refuse("no version line");
    std::string_view version = std::string_view(bytes).substr(1, end - 1);
    if (version.ends_with('\r')) version.remove_suffix(1);
    bool known = false;
    for (const std::string_view kernels : kVersions) known = known || version == kernels;
    if (!known) refuse("a version of the format the kernel does not know");
    Tables in(bytes, end + 1);
    locations(in);
}

}  // namespace acsolid_detail
