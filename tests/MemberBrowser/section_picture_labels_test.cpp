// Each size written on a shipped section picture stands beside what it measures: nearer
// to that part of the drawn section than to the part any other size of the picture
// measures, and close to it. The parts are taken from the sections' geometry, on the
// box of the drawn outline (of each end, for a tapered kind drawn at both ends).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PartSketch/GjdPicture.h"
#include "PvProfiles/SectionKinds.h"

namespace memberbrowser {
namespace {

using pv::sketch::Bounds;
using pv::sketch::Point;

const std::string kPictureFolder = std::string(PV_SYSDATA_DIR) + "/sys16/GjData/SteelSec/";

struct Segment {
    Point a;
    Point b;
};

using Sizes = std::map<std::string, double>;

// The box of each end drawn, left to right; first and last are the same for one end.
struct Ends {
    Bounds first;
    Bounds last;
};

using Part = std::function<Segment(const Ends&, const Sizes&)>;

double MidX(const Bounds& box) { return (box.minX + box.maxX) / 2; }
double MidY(const Bounds& box) { return (box.minY + box.maxY) / 2; }

// Parts of a section, on the first end's box unless said.
Segment LeftSide(const Ends& e, const Sizes&) { return {{e.first.minX, e.first.minY}, {e.first.minX, e.first.maxY}}; }
Segment TopSide(const Ends& e, const Sizes&) { return {{e.first.minX, e.first.maxY}, {e.first.maxX, e.first.maxY}}; }
Segment BottomSide(const Ends& e, const Sizes&) { return {{e.first.minX, e.first.minY}, {e.first.maxX, e.first.minY}}; }
Segment LastRightSide(const Ends& e, const Sizes&) { return {{e.last.maxX, e.last.minY}, {e.last.maxX, e.last.maxY}}; }
Segment LastTopSide(const Ends& e, const Sizes&) { return {{e.last.minX, e.last.maxY}, {e.last.maxX, e.last.maxY}}; }
// The right end of the top plate of thickness `t`.
Part TopPlateEnd(std::string t) {
    return [t](const Ends& e, const Sizes& s) {
        return Segment{{e.first.maxX, e.first.maxY - s.at(t)}, {e.first.maxX, e.first.maxY}};
    };
}
// The right face of the plate of thickness `t` standing in the middle, between plates of
// thickness `top` and `bottom` ("" for none).
Part MiddlePlate(std::string t, std::string top, std::string bottom) {
    return [=](const Ends& e, const Sizes& s) {
        const double x = MidX(e.first) + s.at(t) / 2;
        return Segment{{x, e.first.minY + (bottom.empty() ? 0 : s.at(bottom))},
                       {x, e.first.maxY - (top.empty() ? 0 : s.at(top))}};
    };
}
// The inner face of the plate of thickness `t` along the left side, between plates of
// thickness `ends` at top and bottom ("" for none; "bottom:<name>" for the bottom only).
Part LeftPlate(std::string t, std::string ends) {
    return [=](const Ends& e, const Sizes& s) {
        const bool bottomOnly = ends.rfind("bottom:", 0) == 0;
        const double cut = ends.empty() ? 0 : s.at(bottomOnly ? ends.substr(7) : ends);
        const double x = e.first.minX + s.at(t);
        return Segment{{x, e.first.minY + cut}, {x, e.first.maxY - (bottomOnly ? 0 : cut)}};
    };
}
// Across the wall of thickness `t` on the right, at mid-height.
Part RightWall(std::string t) {
    return [t](const Ends& e, const Sizes& s) {
        const double y = MidY(e.first);
        return Segment{{e.first.maxX - s.at(t), y}, {e.first.maxX, y}};
    };
}

// The top face of a Z's top flange, from the web's face.
Segment ZTopFlange(const Ends& e, const Sizes& s) {
    const double from = MidX(e.first) - s.at("T") / 2;
    return {{from, e.first.maxY}, {from + s.at("B"), e.first.maxY}};
}

struct Shape {
    std::vector<int> codes;
    std::vector<std::pair<std::string, Part>> parts;
};

std::vector<Shape> Shapes() {
    const Part iWeb = MiddlePlate("Tw", "Tf", "Tf");
    return {
        {{0, 1, 2, 11, 13, 22, 23, 24}, {{"H", LeftSide}, {"B", TopSide}, {"Tf", TopPlateEnd("Tf")}, {"Tw", iWeb}}},
        {{3, 25, 26},
         {{"H", LeftSide}, {"B", TopSide}, {"Tf", TopPlateEnd("Tf")}, {"Tw", MiddlePlate("Tw", "Tf", "")}}},
        {{12, 28}, {{"H", LeftSide}, {"B", TopSide}, {"Tf", TopPlateEnd("Tf")}, {"Tw", LeftPlate("Tw", "Tf")}}},
        {{4},
         {{"H", LeftSide},
          {"B", BottomSide},
          {"T2", LeftPlate("T2", "bottom:T1")},
          {"T1",
           [](const Ends& e, const Sizes& s) {
               const double y = e.first.minY + s.at("T1");
               return Segment{{e.first.minX + s.at("T2"), y}, {e.first.maxX, y}};
           }}}},
        {{5, 6},
         {{"H1", LeftSide},
          {"H2", LastRightSide},
          {"B", TopSide},
          {"T", TopPlateEnd("T")},
          {"Tw", MiddlePlate("Tw", "T", "T")}}},
        {{7, 27}, {{"D", LeftSide}, {"T", RightWall("T")}}},
        {{8}, {{"D", LeftSide}}},
        {{9}, {{"H", LeftSide}, {"B", TopSide}, {"A", TopPlateEnd("A")}, {"T", LeftPlate("T", "T")}}},
        {{10}, {{"H", LeftSide}, {"B", ZTopFlange}, {"A", TopPlateEnd("A")}, {"T", MiddlePlate("T", "", "")}}},
        {{19},
         {{"H", LeftSide},
          {"B", ZTopFlange},
          {"A",
           [](const Ends& e, const Sizes& s) {
               const double run = s.at("A") / std::sqrt(2.0);
               return Segment{{e.first.maxX - run, e.first.maxY}, {e.first.maxX, e.first.maxY - run}};
           }},
          {"T", MiddlePlate("T", "T", "T")}}},
        {{14}, {{"B", BottomSide}, {"T", LeftPlate("T", "bottom:T")}}},
        {{15}, {{"B", LeftSide}, {"b", BottomSide}, {"T", LeftPlate("T", "bottom:T")}}},
        {{16}, {{"B", TopSide}, {"T", RightWall("T")}}},
        {{17}, {{"H", LeftSide}, {"B", TopSide}, {"T", RightWall("T")}}},
        {{18}, {{"B", LeftSide}}},
        {{20},
         {{"H", LeftSide},
          {"B", TopSide},
          {"T1", TopPlateEnd("T1")},
          {"T2",
           [](const Ends& e, const Sizes& s) {
               const double x = e.first.maxX - 0.1 * s.at("B") - s.at("T2");
               return Segment{{x, e.first.minY + s.at("T1")}, {x, e.first.maxY - s.at("T1")}};
           }}}},
        {{21},
         {{"H", LeftSide},
          {"B",
           [](const Ends& e, const Sizes& s) {
               const double half = s.at("B") / 2;
               return Segment{{MidX(e.first) - half, e.first.maxY}, {MidX(e.first) + half, e.first.maxY}};
           }},
          {"Tf",
           [](const Ends& e, const Sizes& s) {
               const double x = MidX(e.first) + s.at("B") / 2;
               return Segment{{x, e.first.maxY - s.at("Tf")}, {x, e.first.maxY}};
           }},
          {"Tw",
           [](const Ends& e, const Sizes& s) {
               const double x = MidX(e.first) + s.at("Tw") / 2;
               return Segment{{x, MidY(e.first) + s.at("Tw") / 2}, {x, e.first.maxY - s.at("Tf")}};
           }}}},
        {{29, 32, 33, 34}, {{"B", LeftSide}, {"Tw", TopSide}}},
        {{30}, {{"H1", LeftSide}, {"H2", TopSide}, {"Tw", LastTopSide}}},
        {{31}, {{"d", LeftSide}, {"b", TopSide}}},
    };
}

// The typical sizes the pictures are drawn at, by kind code.
std::map<int, Sizes> TypicalSizes() {
    std::map<int, Sizes> sizes;
    std::ifstream in(PV_SECTION_PICTURE_SIZES);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string code;
        std::string field;
        std::getline(fields, code, '\t');
        std::getline(fields, field, '\t');
        Sizes& kind = sizes[std::atoi(code.c_str())];
        std::istringstream words(field);
        for (std::string word; words >> word;) {
            const std::size_t equals = word.find('=');
            if (equals != std::string::npos) kind[word.substr(0, equals)] = std::atof(word.c_str() + equals + 1);
        }
    }
    return sizes;
}

double Distance(Point p, const Segment& s) {
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

Point ArcEnd(const pv::sketch::Arc& arc, double degrees) {
    const double radians = degrees * 3.14159265358979323846 / 180;
    return {arc.centre.x + arc.radius * std::cos(radians), arc.centre.y + arc.radius * std::sin(radians)};
}

// The section's outline: the closed strokes of the picture. Dimension lines and their
// extension lines end in the open, and are left out stroke by stroke.
std::vector<pv::sketch::Picture> Outline(const pv::sketch::Picture& picture) {
    struct Stroke {
        pv::sketch::Picture piece;
        Point from;
        Point to;
        bool closed = false;
    };
    std::vector<Stroke> strokes;
    for (const auto& line : picture.lines) strokes.push_back({{{line}, {}, {}}, line.from, line.to});
    for (const auto& arc : picture.arcs) {
        const bool circle = std::fabs(std::fmod(arc.endDegrees - arc.startDegrees, 360.0)) < 1e-9;
        strokes.push_back({{{}, {arc}, {}}, ArcEnd(arc, arc.startDegrees), ArcEnd(arc, arc.endDegrees), circle});
    }
    const auto same = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; };
    for (bool pruned = true; pruned;) {
        pruned = false;
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            if (strokes[i].closed) continue;
            const auto joined = [&](Point end) {
                for (std::size_t j = 0; j < strokes.size(); ++j)
                    if (j != i && (same(end, strokes[j].from) || same(end, strokes[j].to))) return true;
                return false;
            };
            if (joined(strokes[i].from) && joined(strokes[i].to)) continue;
            strokes.erase(strokes.begin() + static_cast<std::ptrdiff_t>(i));
            pruned = true;
            break;
        }
    }
    std::vector<pv::sketch::Picture> pieces;
    for (const Stroke& stroke : strokes) pieces.push_back(stroke.piece);
    return pieces;
}

// The boxes of the drawn ends: strokes of the outline whose spans across overlap belong
// to one end.
Ends EndsOf(const pv::sketch::Picture& picture) {
    std::vector<Bounds> boxes;
    for (const auto& piece : Outline(picture)) boxes.push_back(piece.GetBounds());
    std::sort(boxes.begin(), boxes.end(), [](const Bounds& a, const Bounds& b) { return a.minX < b.minX; });
    std::vector<Bounds> ends;
    for (const Bounds& box : boxes) {
        if (!ends.empty() && box.minX <= ends.back().maxX + 1e-9) {
            ends.back().Add({box.minX, box.minY});
            ends.back().Add({box.maxX, box.maxY});
        } else {
            ends.push_back(box);
        }
    }
    return {ends.front(), ends.back()};
}

TEST(SectionPictureLabels, EachSizeStandsBesideWhatItMeasures) {
    const std::map<int, Sizes> typical = TypicalSizes();
    std::map<int, const Shape*> shapeOf;
    const std::vector<Shape> shapes = Shapes();
    for (const Shape& shape : shapes)
        for (int code : shape.codes) shapeOf[code] = &shape;
    for (const SecKindEntry& kind : GetSecKindTable()) {
        const auto sizes = typical.find(static_cast<int>(kind.code));
        if (sizes == typical.end() || sizes->second.empty()) continue;  // no sizes written on it
        SCOPED_TRACE(std::to_string(kind.code) + " " + kind.name);
        ASSERT_TRUE(shapeOf.count(kind.code)) << "what its sizes measure is not known";
        const pv::sketch::ReadResult read = pv::sketch::ReadGjdFile(kPictureFolder + kind.name + ".GJD");
        ASSERT_TRUE(read.picture) << read.error;
        const Ends ends = EndsOf(*read.picture);
        const double span = std::max(ends.first.maxX - ends.first.minX, ends.first.maxY - ends.first.minY);
        std::map<std::string, Segment> measured;
        for (const auto& [name, part] : shapeOf[kind.code]->parts) measured[name] = part(ends, sizes->second);
        ASSERT_EQ(read.picture->values.size(), measured.size());
        for (const pv::sketch::ValueLabel& value : read.picture->values) {
            SCOPED_TRACE(value.name);
            ASSERT_TRUE(measured.count(value.name));
            const double own = Distance(value.at, measured[value.name]);
            EXPECT_LE(own, 0.2 * span) << "too far from what it measures";
            for (const auto& [other, segment] : measured) {
                if (other == value.name) continue;
                EXPECT_LT(own, Distance(value.at, segment)) << "nearer to what " << other << " measures";
            }
        }
    }
}

}  // namespace
}  // namespace memberbrowser
