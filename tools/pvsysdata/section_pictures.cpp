#include "section_pictures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

namespace pvsysdata {

namespace {

using pv::sketch::Picture;

constexpr double kPi = 3.14159265358979323846;

struct KindSize {
    std::vector<std::pair<std::string, double>> params;  // in label order
    double boxWidth = 0;
    double boxHeight = 0;
};

// Parses one "name=value name=value" field; false on a pair that does not read.
bool ReadParams(const std::string& field, KindSize& size) {
    if (field == "-") return true;
    std::istringstream pairs(field);
    std::string pair;
    while (pairs >> pair) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos || equals == 0) return false;
        char* end = nullptr;
        const double value = std::strtod(pair.c_str() + equals + 1, &end);
        if (*end != '\0' || !(value > 0)) return false;
        size.params.emplace_back(pair.substr(0, equals), value);
    }
    return true;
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
        bool good = fields.size() == 2 || fields.size() == 3;
        if (good) good = ReadParams(fields[1], size);
        if (good && fields.size() == 3)
            good = std::sscanf(fields[2].c_str(), "%lf*%lf", &size.boxWidth, &size.boxHeight) == 2 &&
                   size.boxWidth > 0 && size.boxHeight > 0;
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
    for (const auto& [name, value] : size.params) steel->SetParamValue(name.c_str(), value);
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

// The first name at the left, the second above, the rest down the right side.
void AddLabels(const KindSize& size, Picture& picture) {
    const pv::sketch::Bounds box = picture.GetBounds();
    if (box.empty) return;
    const double width = box.maxX - box.minX;
    const double height = box.maxY - box.minY;
    const double gap = 0.12 * std::max(width, height);
    const double midY = (box.minY + box.maxY) / 2;
    const std::size_t rest = size.params.size() > 2 ? size.params.size() - 2 : 0;
    for (std::size_t i = 0; i < size.params.size(); ++i) {
        pv::sketch::Point at;
        if (i == 0)
            at = {box.minX - gap, midY};
        else if (i == 1)
            at = {(box.minX + box.maxX) / 2, box.maxY + gap};
        else
            at = {box.maxX + gap,
                  box.maxY - height * static_cast<double>(2 * (i - 2) + 1) / static_cast<double>(2 * rest)};
        picture.values.push_back({size.params[i].first, at});
    }
}

}  // namespace

int SectionPictures(const std::string& sizesFile, const std::string& folder) {
    std::map<int, KindSize> sizes;
    std::string error;
    if (!ReadSizes(sizesFile, sizes, error)) return Fail(error);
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
            const KindSize& size = found->second;
            if (!CatalogueOutline(entry.code, size, node, picture)) {
                picture = Picture();
                if (size.boxWidth > 0)
                    Rectangle(size.boxWidth, size.boxHeight, picture);
                else if (size.params.size() >= 2)
                    Rectangle(size.params[1].second, size.params[0].second, picture);
                else
                    return Fail(std::string("no outline and no box for ") + entry.name);
            }
            AddLabels(size, picture);
        } else if (entry.code != kSecKindError) {
            return Fail(std::string("no typical size for ") + entry.name);
        }
        const std::filesystem::path file = std::filesystem::path(folder) / (std::string(entry.name) + ".GJD");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << pv::sketch::WriteGjd(picture);
        if (!out.flush()) return Fail("cannot write " + file.string());
    }
    PvSteelSecMgr::Clear(nullptr);
    std::filesystem::remove_all(scratch);
    return 0;
}

}  // namespace pvsysdata
