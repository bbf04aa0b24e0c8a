#include "section_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "PartSketch/GjdPicture.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProfiles/SteelSecType.h"
#include "ShareFacts/ComData.h"
#include "acdbgeom/polyline.h"
#include "failure.h"
#include "section_labels.h"

namespace pvsysdata {

namespace {

using pv::sketch::Picture;

constexpr double kPi = 3.14159265358979323846;

struct Param {
    std::string name;
    double value = 0;
    std::string place;  // where its label stands (section_labels.h), or "end:..."
};

struct KindSize {
    std::vector<Param> params;  // in label order
    double boxWidth = 0;
    double boxHeight = 0;
    // The sizes the catalogue's types of the kind are measured by, where they name
    // them otherwise (the library's picture); drawn on the same box.
    std::optional<std::vector<Param>> catalogueParams;
};

// A size of a tapered kind that is another size at the section's other end: that end is
// drawn beside the first, to its right, and the label stands on its side.
struct OtherEnd {
    std::string replaces;  // the size it takes the place of
    std::string side;  // a place of section_labels.h on the end's outline
    bool topsAligned = false;  // else the two ends share their middle
};

// "end:<size>:<side>" or "end:<size>:<side>:top".
std::optional<OtherEnd> ReadOtherEnd(const std::string& place) {
    std::vector<std::string> parts;
    std::istringstream split(place);
    for (std::string part; std::getline(split, part, ':');) parts.push_back(part);
    if (parts.size() < 3 || parts.size() > 4 || parts[0] != "end" || parts[1].empty()) return std::nullopt;
    if ((parts.size() == 4 && parts[3] != "top") || !IsLabelPlace(parts[2])) return std::nullopt;
    return OtherEnd{parts[1], parts[2], parts.size() == 4};
}

// Parses one "name=value@place ..." field; false on a size that does not read or has
// no place known for its label.
bool ReadParams(const std::string& field, std::vector<Param>& params) {
    if (field == "-") return true;
    std::istringstream words(field);
    std::string word;
    while (words >> word) {
        const std::size_t equals = word.find('=');
        const std::size_t at = word.find('@');
        if (equals == std::string::npos || equals == 0 || at == std::string::npos || at < equals) return false;
        const std::string number = word.substr(equals + 1, at - equals - 1);
        char* end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        if (number.empty() || *end != '\0' || !(value > 0)) return false;
        Param param{word.substr(0, equals), value, word.substr(at + 1)};
        const bool known =
            param.place.rfind("end:", 0) == 0 ? ReadOtherEnd(param.place).has_value() : IsLabelPlace(param.place);
        if (!known) return false;
        params.push_back(std::move(param));
    }
    return true;
}

// The optional box field, "-" for none.
bool ReadBox(const std::string& field, KindSize& size) {
    if (field == "-") return true;
    return std::sscanf(field.c_str(), "%lf*%lf", &size.boxWidth, &size.boxHeight) == 2 && size.boxWidth > 0 &&
           size.boxHeight > 0;
}

bool ReadSizes(const std::string& path, std::map<int, KindSize>& sizes, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        KindSize size;
        bool good = fields.size() >= 2 && fields.size() <= 4;
        if (good) good = ReadParams(fields[1], size.params);
        if (good && fields.size() >= 3) good = ReadBox(fields[2], size);
        if (good && fields.size() == 4) good = ReadParams(fields[3], size.catalogueParams.emplace());
        if (!good || !sizes.emplace(std::atoi(fields[0].c_str()), size).second) {
            error = path + ": line " + std::to_string(number) + " does not read";
            return false;
        }
    }
    return true;
}

// A polyline's segments: straight ones as lines, bulged ones as counter-clockwise arcs.
void AddOutline(const AcDbPolyline& outline, Picture& picture) {
    const unsigned count = outline.numVerts();
    for (unsigned i = 0; i < count; ++i) {
        if (i + 1 == count && !outline.isClosed()) break;
        AcGePoint2d from;
        AcGePoint2d to;
        double bulge = 0;
        outline.getPointAt(i, from);
        outline.getPointAt((i + 1) % count, to);
        outline.getBulgeAt(i, bulge);
        if (std::fabs(bulge) < 1e-9) {
            picture.lines.push_back({{from.x, from.y}, {to.x, to.y}});
            continue;
        }
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double offset = (1 - bulge * bulge) / (4 * bulge);
        const pv::sketch::Point centre{(from.x + to.x) / 2 - offset * dy, (from.y + to.y) / 2 + offset * dx};
        const double radius = std::hypot(from.x - centre.x, from.y - centre.y);
        double start = std::atan2(from.y - centre.y, from.x - centre.x) * 180 / kPi;
        double end = std::atan2(to.y - centre.y, to.x - centre.x) * 180 / kPi;
        if (bulge < 0) std::swap(start, end);  // clockwise from `from` is counter-clockwise from `to`
        picture.arcs.push_back({centre, radius, start, end});
    }
}

// The catalogue kind's outline of the size; false when the kind draws none.
bool CatalogueOutline(secTypeAttdId kind, const KindSize& size, const PvSecTypeID& node, Picture& picture) {
    PvSteelSecType* type = nullptr;
    if (!HasSecTypeClass(kind) || !PvSteelSecMgr::AddSecType(node, kind, type) || type == nullptr) return false;
    PvSteelSec* steel = nullptr;
    if (!PvSteelSecType::NewSteelSec(steel)) return false;
    for (const Param& param : size.params) steel->SetParamValue(param.name.c_str(), param.value);
    type->InsertSecSize(steel);
    const PvPolylineArray* outlines = nullptr;
    if (!type->GetClosedArea(steel->SectionID().GetSecSizeID(), outlines, true) || outlines == nullptr) return false;
    for (const AcDbPolyline* outline : *outlines)
        if (outline != nullptr) AddOutline(*outline, picture);
    return !picture.lines.empty() || !picture.arcs.empty();
}

void Rectangle(double width, double height, Picture& picture) {
    const pv::sketch::Point corners[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    for (int i = 0; i < 4; ++i) picture.lines.push_back({corners[i], corners[(i + 1) % 4]});
}

// One end of the section: the catalogue's outline, else the box, else the rectangle of
// the second value wide and the first high; false when none can be drawn.
bool DrawEnd(const SecKindEntry& kind, const KindSize& size, const PvSecTypeID& node, Picture& view) {
    if (CatalogueOutline(kind.code, size, node, view)) return true;
    view = Picture();
    if (size.boxWidth > 0)
        Rectangle(size.boxWidth, size.boxHeight, view);
    else if (size.params.size() >= 2)
        Rectangle(size.params[1].value, size.params[0].value, view);
    else
        return false;
    return true;
}

SizeValues ValuesOf(const KindSize& size) {
    SizeValues values;
    for (const Param& param : size.params) values[param.name] = param.value;
    return values;
}

// Writes the size on the picture where the place says, with its dimension line; false
// for a place that is not known.
bool AddLabel(const std::string& name, const std::string& place, const pv::sketch::Bounds& view, double value,
              const SizeValues& sizes, Picture& picture) {
    const std::optional<SizeLabel> label = PlaceLabel(place, view, value, sizes);
    if (!label) return false;
    picture.lines.insert(picture.lines.end(), label->lines.begin(), label->lines.end());
    picture.values.push_back({name, label->at});
    return true;
}

// Draws the other end of a tapered kind to the right of the first (whose outline's box
// is `first`) and labels the size there; false when it cannot be drawn.
bool AddOtherEnd(const SecKindEntry& kind, const KindSize& size, const Param& param, const OtherEnd& end,
                 const PvSecTypeID& node, const pv::sketch::Bounds& first, Picture& picture) {
    KindSize other = size;
    bool replaced = false;
    for (Param& each : other.params)
        if (each.name == end.replaces) {
            each.value = param.value;
            replaced = true;
        }
    Picture view;
    if (!replaced || !DrawEnd(kind, other, node, view)) return false;
    const pv::sketch::Bounds drawn = view.GetBounds();
    const double gap = 0.3 * std::max(first.maxX - first.minX, first.maxY - first.minY);
    const double dx = first.maxX + gap - drawn.minX;
    const double dy =
        end.topsAligned ? first.maxY - drawn.maxY : (first.minY + first.maxY) / 2 - (drawn.minY + drawn.maxY) / 2;
    const auto shifted = [dx, dy](pv::sketch::Point point) { return pv::sketch::Point{point.x + dx, point.y + dy}; };
    for (const pv::sketch::Line& line : view.lines) picture.lines.push_back({shifted(line.from), shifted(line.to)});
    for (pv::sketch::Arc arc : view.arcs) {
        arc.centre = shifted(arc.centre);
        picture.arcs.push_back(arc);
    }
    pv::sketch::Bounds placed;
    placed.Add(shifted({drawn.minX, drawn.minY}));
    placed.Add(shifted({drawn.maxX, drawn.maxY}));
    return AddLabel(param.name, end.side, placed, param.value, ValuesOf(other), picture);
}

// The section's picture with each size written beside what it measures.
bool DrawSection(const SecKindEntry& kind, const KindSize& size, const PvSecTypeID& node, Picture& picture) {
    if (!DrawEnd(kind, size, node, picture)) return false;
    const pv::sketch::Bounds first = picture.GetBounds();
    const SizeValues values = ValuesOf(size);
    for (const Param& param : size.params) {
        if (const std::optional<OtherEnd> end = ReadOtherEnd(param.place)) {
            if (!AddOtherEnd(kind, size, param, *end, node, first, picture)) return false;
            continue;
        }
        if (!AddLabel(param.name, param.place, first, param.value, values, picture)) return false;
    }
    return true;
}

}  // namespace

int SectionPictures(const std::string& sizesFile, const std::string& folder, PictureUse use) {
    std::map<int, KindSize> sizes;
    std::string error;
    if (!ReadSizes(sizesFile, sizes, error)) return Fail(error);
    if (use == PictureUse::kCatalogueTypes) {
        for (auto& [code, size] : sizes)
            if (size.catalogueParams) size.params = *size.catalogueParams;
    }
    // The kinds draw their outlines in a catalogue: an empty one of a scratch folder.
    const std::filesystem::path scratch = std::filesystem::path(folder) / ".catalogue";
    std::filesystem::create_directories(scratch);
    std::filesystem::remove(scratch / "SectionFile.sf");
    CComData::SetComParPrjDir(scratch.c_str());
    PvSteelSecMgr::Load();
    char index = 0;
    if (!PvSteelSecMgr::AddTypeNode(PvSecTypeID(), index)) return Fail("cannot make a scratch catalogue");
    PvSecTypeID node;
    node.SetSecTypeId(0, index);

    for (const SecKindEntry& entry : GetSecKindTable()) {
        Picture picture;
        const auto found = sizes.find(static_cast<int>(entry.code));
        if (found != sizes.end()) {
            if (!DrawSection(entry, found->second, node, picture))
                return Fail(std::string("cannot draw or label the picture of ") + entry.name);
        } else if (entry.code != kSecKindError) {
            return Fail(std::string("no typical size for ") + entry.name);
        }
        const std::filesystem::path file =
            std::filesystem::path(folder) / (GetSecKindPictureName(entry.code).str() + ".GJD");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << pv::sketch::WriteGjd(picture);
        if (!out.flush()) return Fail("cannot write " + file.string());
    }
    PvSteelSecMgr::Clear(nullptr);
    std::filesystem::remove_all(scratch);
    return 0;
}

}  // namespace pvsysdata
