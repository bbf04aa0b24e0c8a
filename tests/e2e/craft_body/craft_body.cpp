// craft_body DRAWING: a drawing made to pass its read with a body the kernel's walks
// would crash on. The first body filed in the file has the orientation of the last
// sub-shape its shape lists (a solid's shell) set to a value that names no orientation,
// and every body's checksum is written anew. A body ends with that sub-shape's reference
// (its orientation byte, then two four-byte indexes), the end of the list ('*') and the
// reference of the shape itself. Exits non-zero, the file as it was, when it holds no
// such body.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "body_sums.h"

namespace {
constexpr std::size_t kReference = 1 + 4 + 4;
constexpr std::size_t kLastSubShape = 2 * kReference + 1;
constexpr char kNoOrientation = 0x10;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: craft_body DRAWING\n");
        return 2;
    }
    std::string drawing;
    {
        std::ifstream in(argv[1], std::ios::binary);
        drawing.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto bodies = pv::fuzz::FiledBodies(drawing);
    if (bodies.empty() || bodies.front().blocks.back().second < kLastSubShape) {
        std::fprintf(stderr, "craft_body: %s holds no body\n", argv[1]);
        return 1;
    }
    const auto& [at, length] = bodies.front().blocks.back();
    if (drawing[at + length - kReference - 1] != '*') {
        std::fprintf(stderr, "craft_body: the first body of %s does not end as a shape's list does\n", argv[1]);
        return 1;
    }
    drawing[at + length - kLastSubShape] = kNoOrientation;
    pv::fuzz::ResumBodies(drawing);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(drawing.data(), static_cast<std::streamsize>(drawing.size()));
    return out ? 0 : 1;
}
