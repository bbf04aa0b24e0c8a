#pragma once
// Section pictures (".GJD"): a small text format of lines and arcs in picture units.
//
//   GJD 1                              first line that is not blank or a comment
//   ; a comment                        lines starting with ";" and blank lines are skipped
//   LINE x1 y1 x2 y2                   a straight segment
//   ARC cx cy r start end              an arc of radius r > 0 about (cx, cy), running
//                                      counter-clockwise from angle start to angle end,
//                                      in degrees; end <= start wraps once round
//   VALUE name x y                     a named value shown at (x, y): the place where a
//                                      dimension's number is written and edited; the name
//                                      is one word of letters, digits and "_" and is given
//                                      once in a picture
//
// Numbers are decimal in the "C" locale; keywords are upper case. A file that breaks
// these rules is refused as a whole, with the number of the offending line.

#include <optional>
#include <string>
#include <vector>

namespace pv::sketch {

struct Point {
    double x = 0;
    double y = 0;
};

struct Line {
    Point from;
    Point to;
};

struct Arc {
    Point centre;
    double radius = 0;
    double startDegrees = 0;
    double endDegrees = 0;
};

// A named value of the picture; the number itself is not part of the picture, whoever
// shows the picture hands it in under the name.
struct ValueLabel {
    std::string name;
    Point at;
};

struct Bounds {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    bool empty = true;
    void Add(Point point);
};

struct Picture {
    std::vector<Line> lines;
    std::vector<Arc> arcs;
    std::vector<ValueLabel> values;  // in the order of the file
    // The smallest box holding every line, arc and value place (an arc's extreme points
    // included).
    Bounds GetBounds() const;
};

struct ReadResult {
    std::optional<Picture> picture;
    std::string error;  // "line 3: ..." when refused; "cannot open ..." when the file is missing
    bool missing = false;  // no file at the path
};

ReadResult ParseGjd(const std::string& text);
// Reads a picture file; one of the installation's whose bytes are not those recorded
// for it is refused ("<path>: <why>"), as the check set on installed files says
// (win32/installed_file_check.h).
ReadResult ReadGjdFile(const std::string& path);
// The largest picture text read.
constexpr std::size_t kMaxGjdBytes = 16u * 1024u * 1024u;

// The picture as a GJD 1 text that reads back to the same numbers: lines, then arcs,
// then values, each number in its shortest exact form.
std::string WriteGjd(const Picture& picture);

// How a picture fits a view: picture point p shows at (offsetX + p.x * scale,
// offsetY - p.y * scale), y growing downwards on the screen; the picture is centred and
// leaves `margin` pixels free on the tighter side.
struct ViewFit {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;
};
ViewFit FitToView(const Bounds& bounds, int viewWidth, int viewHeight, int margin = 4);

}  // namespace pv::sketch
