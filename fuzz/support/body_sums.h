#pragma once
// Solids' bodies in a drawing file's bytes, found and summed again: a body changed in
// place then passes every check of the read, as in a file made to pass rather than a
// damaged one, and its bytes reach the kernel.

#include <cstddef>
#include <string>
#include <vector>

namespace pv::fuzz {

// Where a body's B-rep bytes lie in a drawing file (each filed in blocks of its own),
// and where its checksum lies after them.
struct FiledBody {
    std::vector<std::pair<std::size_t, std::size_t>> blocks;  // offset and length of each
    std::size_t sumAt = 0;  // the offset of its eight bytes
};

// Every body filed in the drawing's bytes, in file order: found by the kernel's header
// at the start of a block that follows a byte count, its blocks adding up to the count
// and its checksum after them.
std::vector<FiledBody> FiledBodies(const std::string& drawing);
// The body's bytes, taken out of its blocks.
std::string BodyBytes(const std::string& drawing, const FiledBody& body);
// Writes each body's checksum anew from its bytes as they stand; the count of bodies.
std::size_t ResumBodies(std::string& drawing);
// Puts other bytes (not empty) in the body's place, in blocks under their own checksum,
// and sets the sizes ahead of the object's record that holds it to its new length; false,
// the drawing as it was, when no record is found round the body.
bool ReplaceBody(std::string& drawing, const FiledBody& body, const std::string& bytes);

}  // namespace pv::fuzz
