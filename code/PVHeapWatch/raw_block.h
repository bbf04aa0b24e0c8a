#pragma once
// The raw block of a stack file, one per recorded stack:
//
//   "\nstack<n> start\n"
//   "REip=<offset>,module=<name>\n"   (at most 13, innermost frame first)
//   "stack<n> end\n"
//
// <offset> is the frame's address minus the load address of the module holding it, in
// signed decimal of 64 bits; a frame outside every module is written as its absolute
// address with the module "unKnown".

#include <cstdint>
#include <string>
#include <string_view>

namespace pv::heapwatch {

inline constexpr std::string_view kUnknownModule = "unKnown";

struct RawRecord {
    long long offset = 0;
    std::string module;
};

std::string RawBlockStart(int n);
std::string RawBlockEnd(int n);
std::string RawRecordLine(const RawRecord& record);

// Whole-line tests on a line without its line end.
bool IsRawBlockStart(std::string_view line);
bool IsRawBlockEnd(std::string_view line);
bool ParseRawRecord(std::string_view line, RawRecord& record);

}  // namespace pv::heapwatch
