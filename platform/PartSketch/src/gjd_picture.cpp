/*
 * Turns GJD text into a picture and back, and works out the picture's bounds and its fit to a
 * view. ReadGjdFile loads the bytes and has them pass the check on installed files before ParseGjd
 * sees them. Parsing builds the picture line by line and stops at the first bad line, so no
 * partial picture gets out. Numbers that are not finite are refused there, which the bounds and
 * the fit rely on. FitToView takes the box from GetBounds and yields the scale and offsets.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "PartSketch/GjdPicture.h"
#include "win32/file_io.h"
#include "win32/installed_file_check.h"

namespace pv::sketch {

void Bounds::Add(Point point) {
    // The first point sets all four sides; the zeros they start with would otherwise pull the
    // origin into every box.
    if (empty) {
        minX = maxX = point.x;
        minY = maxY = point.y;
        empty = false;
        return;
    }
    minX = std::min(minX, point.x);
    maxX = std::max(maxX, point.x);
    minY = std::min(minY, point.y);
    maxY = std::max(maxY, point.y);
}

namespace {
constexpr double kPi = 3.14159265358979323846;

// Angles are taken modulo 360 before they become radians: a huge angle in degrees
// would overflow to infinity.
Point OnArc(const Arc& arc, double degrees) {
    const double radians = std::fmod(degrees, 360.0) * kPi / 180.0;
    return {arc.centre.x + arc.radius * std::cos(radians), arc.centre.y + arc.radius * std::sin(radians)};
}

// The sweep of an arc in degrees, in (0, 360].
double Sweep(const Arc& arc) {
    // Each angle is reduced before the subtraction, so two huge angles cannot overflow it. From
    // 350 to 10 the difference is -340, which becomes a sweep of 20; from 0 to 360 it is 0, which
    // becomes the full circle.
    double sweep = std::fmod(std::fmod(arc.endDegrees, 360.0) - std::fmod(arc.startDegrees, 360.0), 360.0);
    if (sweep <= 0) sweep += 360.0;
    return sweep;
}
}  // namespace

Bounds Picture::GetBounds() const {
    Bounds bounds;
    for (const Line& line : lines) {
        bounds.Add(line.from);
        bounds.Add(line.to);
    }
    for (const ValueLabel& value : values) bounds.Add(value.at);
    for (const Arc& arc : arcs) {
        // The ends count as well as the axis points, since a short arc may cross no axis: from 10
        // to 80 degrees its ends alone give the box.
        bounds.Add(OnArc(arc, arc.startDegrees));
        bounds.Add(OnArc(arc, arc.endDegrees));
        // The axis directions the arc passes through are its extreme points.
        const double sweep = Sweep(arc);
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            const double axis = quadrant * 90.0;
            // How far the axis lies counter-clockwise from the start. For an arc from 350 to 10,
            // axis 0 gives -350, hence 10, which is within the sweep of 20 and is added; axis 90
            // gives 100 and is left out.
            double along = std::fmod(axis - arc.startDegrees, 360.0);
            if (along < 0) along += 360.0;
            if (along <= sweep) bounds.Add(OnArc(arc, axis));
        }
    }
    return bounds;
}

namespace {
// Reads exactly count numbers from what is left of the line; a further word makes it fail. On
// failure out may be partly filled, so callers must test the result before they use the values.
bool ReadNumbers(std::istringstream& in, double* out, int count) {
    // The classic locale keeps "." as the decimal point whatever global locale the program has
    // set.
    in.imbue(std::locale::classic());
    for (int i = 0; i < count; ++i)
        if (!(in >> out[i]) || !std::isfinite(out[i])) return false;
    std::string rest;
    return !(in >> rest);
}

bool IsValueName(const std::string& name) {
    // The ranges are spelled out so that the locale cannot let other letters in. A name without
    // blanks also stays one word when WriteGjd writes it and ParseGjd reads it back.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
    });
}
}  // namespace

ReadResult ParseGjd(const std::string& text) {
    Picture picture;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool header = false;
    // Captures the counter by reference, so each refusal names the line being read at that moment.
    auto refuse = [&number](const std::string& why) {
        return ReadResult{std::nullopt, "line " + std::to_string(number) + ": " + why};
    };
    while (std::getline(lines, line)) {
        ++number;
        // getline removes only the line feed; the carriage return of a Windows line end would
        // otherwise stick to the last word, so that a header's version would read as "1" plus that
        // character and be refused.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t start = line.find_first_not_of(" \t");
        // Skipped lines have already been counted, so the numbers in messages match those in an
        // editor.
        if (start == std::string::npos || line[start] == ';') continue;
        std::istringstream words(line.substr(start));
        std::string keyword;
        words >> keyword;
        if (!header) {
            std::string version;
            words >> version;
            std::string rest;
            if (keyword != "GJD" || version != "1" || (words >> rest)) return refuse("not a GJD 1 picture");
            header = true;
            continue;
        }
        if (keyword == "LINE") {
            double v[4];
            if (!ReadNumbers(words, v, 4)) return refuse("LINE takes x1 y1 x2 y2");
            picture.lines.push_back({{v[0], v[1]}, {v[2], v[3]}});
        } else if (keyword == "ARC") {
            double v[5];
            // The radius is looked at only after all five numbers were read; v holds nothing
            // usable before that.
            if (!ReadNumbers(words, v, 5) || v[2] <= 0) return refuse("ARC takes cx cy r start end with r > 0");
            // The box round the whole circle must be a box of numbers.
            if (!std::isfinite(v[0] - v[2]) || !std::isfinite(v[0] + v[2]) || !std::isfinite(v[1] - v[2]) ||
                !std::isfinite(v[1] + v[2]))
                return refuse("ARC reaches beyond the largest number");
            picture.arcs.push_back({{v[0], v[1]}, v[2], v[3], v[4]});
        } else if (keyword == "VALUE") {
            std::string name;
            words >> name;
            double v[2];
            if (!IsValueName(name) || !ReadNumbers(words, v, 2))
                return refuse("VALUE takes a name of letters, digits and _ and x y");
            for (const ValueLabel& value : picture.values)
                if (value.name == name) return refuse("VALUE " + name + " is given twice");
            picture.values.push_back({name, {v[0], v[1]}});
        } else {
            return refuse("unknown element " + keyword);
        }
    }
    if (!header) return {std::nullopt, "line " + std::to_string(number) + ": not a GJD 1 picture"};
    return {std::move(picture), {}};
}

ReadResult ReadGjdFile(const std::string& path) {
    // A picture is a few hundred lines of text; a larger file is refused unread.
    const win32::FileContents file = win32::ReadWholeFile(path, kMaxGjdBytes);
    // The third member separates a file that is not there from one that could not be read, as both
    // get the same wording at the start.
    if (!file.exists || file.error != 0)
        return {std::nullopt, "cannot open " + path + ": " + file.Problem(), !file.exists};
    // A value's name decides which dimension a value typed at its place sets.
    if (std::string why = win32::CheckInstalledFile(path, file.bytes); !why.empty())
        return {std::nullopt, path + ": " + why};
    ReadResult result = ParseGjd(file.bytes);
    // The parser knows only line numbers, so the path is put in front here. A good result keeps
    // its empty error.
    if (!result.picture) result.error = path + ": " + result.error;
    return result;
}

namespace {
std::string Number(double value) {
    // The shortest form of a double that reads back exactly takes at most 24 characters, so 32
    // suffice. to_chars writes no closing null, hence the string is built from the end pointer.
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}
}  // namespace

std::string WriteGjd(const Picture& picture) {
    std::string text = "GJD 1\n";
    for (const Line& line : picture.lines)
        text += "LINE " + Number(line.from.x) + ' ' + Number(line.from.y) + ' ' + Number(line.to.x) + ' ' +
                Number(line.to.y) + '\n';
    for (const Arc& arc : picture.arcs)
        text += "ARC " + Number(arc.centre.x) + ' ' + Number(arc.centre.y) + ' ' + Number(arc.radius) + ' ' +
                Number(arc.startDegrees) + ' ' + Number(arc.endDegrees) + '\n';
    for (const ValueLabel& value : picture.values)
        text += "VALUE " + value.name + ' ' + Number(value.at.x) + ' ' + Number(value.at.y) + '\n';
    return text;
}

// With a 200 by 100 view, margin 4 and a box from (0, 0) to (10, 10), the room is 192 by 92 and
// the scales are 19.2 and 9.2. The smaller wins, the offsets become 54 and 96, and the box runs
// from (54, 96) to (146, 4) on the screen.
ViewFit FitToView(const Bounds& bounds, int viewWidth, int viewHeight, int margin) {
    ViewFit fit;
    if (bounds.empty) return fit;
    // Halves, so that a picture spanning the whole range of numbers has a finite size
    // and centre.
    const double halfWidth = bounds.maxX / 2 - bounds.minX / 2;
    const double halfHeight = bounds.maxY / 2 - bounds.minY / 2;
    // At least one pixel of room, so a view smaller than its margins still gets a positive scale.
    const double roomX = std::max(1, viewWidth - 2 * margin);
    const double roomY = std::max(1, viewHeight - 2 * margin);
    // A picture too small for any finite scale gets the largest one.
    auto scaleFor = [](double room, double half) {
        return std::min(room / 2 / half, std::numeric_limits<double>::max());
    };
    // A side without extent is left out, as it would be a division by zero: a horizontal line is
    // scaled by its width alone, and a single point keeps scale 1.
    if (halfWidth > 0 && halfHeight > 0) {
        fit.scale = std::min(scaleFor(roomX, halfWidth), scaleFor(roomY, halfHeight));
    } else if (halfWidth > 0) {
        fit.scale = scaleFor(roomX, halfWidth);
    } else if (halfHeight > 0) {
        fit.scale = scaleFor(roomY, halfHeight);
    }
    const double centreX = bounds.minX / 2 + bounds.maxX / 2;
    const double centreY = bounds.minY / 2 + bounds.maxY / 2;
    // Far from the origin, the scale is kept small enough for finite offsets.
    const double far = std::max(std::abs(centreX), std::abs(centreY));
    // This holds centre times scale to a quarter of the largest double, so the products below
    // cannot overflow. A centre at the origin needs no limit and would divide by zero.
    if (far > 0) fit.scale = std::min(fit.scale, std::numeric_limits<double>::max() / 4 / far);
    fit.offsetX = viewWidth / 2.0 - centreX * fit.scale;
    // The sign differs from the line above because y is flipped: subtracting centreY * scale again
    // puts the centre at half the view's height.
    fit.offsetY = viewHeight / 2.0 + centreY * fit.scale;
    return fit;
}

}  // namespace pv::sketch
