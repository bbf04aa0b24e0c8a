// craft_body HOW DRAWING: a drawing made to pass its read with its first body crafted as
// HOW says, every body's checksum written anew:
//   orientation  the orientation of the last sub-shape the body's shape lists (a solid's
//                shell) set to a value that names no orientation, in place. A body ends
//                with that sub-shape's reference (its orientation byte, then two four-byte
//                indexes), the end of the list ('*') and the reference of the shape itself.
//   shared:N     the body's shape under N compounds, each holding the one below twice: a
//                walk of the body visits 2^N copies of its shape
//   nested:N     the body's shape under N compounds, each holding the one below once
//   nan-sphere   a sphere whose surface's centre is not a number
//   huge-cylinder a cylinder whose surface's radius is 1e300
//   needle-cone  a cone of radius 1e-3 and height 1e10
//   long-cone    a cone of radius 1 and height 100 000
//   fat-torus    a torus of radii 40 and 10 whose surface's minor radius is 1e10
//   placed-mesh:N a sphere's fine mesh (to 0.003 of its radius of 25, its faces'
//                triangulations filed) placed N times
// All but the first put bytes of another length in the body's place (the sizes of the record
// holding it set to match). Exits non-zero, the file as it was, when it holds no such body.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include "body_sums.h"
#include "crafted_brep.h"

namespace {

constexpr std::size_t kReference = 1 + 4 + 4;
constexpr std::size_t kLastSubShape = 2 * kReference + 1;
constexpr char kNoOrientation = 0x10;

bool craftOrientation(std::string& drawing, const pv::fuzz::FiledBody& body) {
    const auto& [at, length] = body.blocks.back();
    if (length < kLastSubShape || drawing[at + length - kReference - 1] != '*') return false;
    drawing[at + length - kLastSubShape] = kNoOrientation;
    pv::fuzz::ResumBodies(drawing);
    return true;
}

// The bytes HOW puts in the body's place; empty for none.
std::string craftedBytes(std::string_view how, const std::string& body) {
    const auto count = [&](std::string_view prefix) { return std::atol(how.substr(prefix.size()).data()); };
    using pv::fuzz::BrepBytes, pv::fuzz::WithTableNumber;
    if (how.starts_with("shared:")) return pv::fuzz::UnderCompounds(body, count("shared:"), 2);
    if (how.starts_with("nested:")) return pv::fuzz::UnderCompounds(body, count("nested:"), 1);
    // The surfaces' table holds the one surface of each: a sphere's centre comes first,
    // a cylinder's radius after its placement's twelve numbers.
    if (how == "nan-sphere")
        return WithTableNumber(BrepBytes(BRepPrimAPI_MakeSphere(25).Shape()), "\nSurfaces ", 0,
                               std::numeric_limits<double>::quiet_NaN());
    if (how == "huge-cylinder")
        return WithTableNumber(BrepBytes(BRepPrimAPI_MakeCylinder(40, 500).Shape()), "\nSurfaces ", 12, 1e300);
    if (how == "needle-cone") return BrepBytes(BRepPrimAPI_MakeCone(1e-3, 0, 1e10).Shape());
    if (how == "long-cone") return BrepBytes(BRepPrimAPI_MakeCone(1, 0, 1e5).Shape());
    // A torus's surface files its placement's twelve numbers, its major radius, then its
    // minor radius.
    if (how == "fat-torus")
        return WithTableNumber(BrepBytes(BRepPrimAPI_MakeTorus(40, 10).Shape()), "\nSurfaces ", 13, 1e10);
    if (how.starts_with("placed-mesh:")) return pv::fuzz::PlacedMeshBytes(count("placed-mesh:"), 0.003);
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: craft_body orientation|shared:N|nested:N|nan-sphere|huge-cylinder|needle-cone|long-cone|"
                     "fat-torus|placed-mesh:N DRAWING\n");
        return 2;
    }
    const std::string_view how = argv[1];
    std::string drawing;
    {
        std::ifstream in(argv[2], std::ios::binary);
        drawing.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto bodies = pv::fuzz::FiledBodies(drawing);
    if (bodies.empty()) {
        std::fprintf(stderr, "craft_body: %s holds no body\n", argv[2]);
        return 1;
    }
    bool crafted = false;
    if (how == "orientation") {
        crafted = craftOrientation(drawing, bodies.front());
    } else {
        const std::string bytes = craftedBytes(how, pv::fuzz::BodyBytes(drawing, bodies.front()));
        crafted = !bytes.empty() && pv::fuzz::ReplaceBody(drawing, bodies.front(), bytes);
    }
    if (!crafted) {
        std::fprintf(stderr, "craft_body: the first body of %s cannot be crafted as %s\n", argv[2], argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(drawing.data(), static_cast<std::streamsize>(drawing.size()));
    return out ? 0 : 1;
}
