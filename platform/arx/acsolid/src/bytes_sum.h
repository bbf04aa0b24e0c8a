#pragma once
// The checksum kept beside a body's B-rep bytes (64-bit FNV-1a, fixed by the drawing
// file). Only this library's sources include it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace acsolid_detail {

// The bytes' checksum is worked out once, where they are made or read: a solid keeps it
// beside them, so that a save of kept bytes does not go over them again.
std::uint64_t shapeBytesSum(const std::string& bytes);
// The sums of count strings, each the one shapeBytesSum gives, worked out side by side:
// several at once take a fraction of the time of one after another.
void shapeBytesSums(const std::string* const* bytes, std::uint64_t* sums, std::size_t count);

}  // namespace acsolid_detail
