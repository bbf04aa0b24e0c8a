/*
 * Turns block markers and frame records into text lines and recognises them again. The writing
 * functions put the newline in the text, while the reading functions work on a line from which it
 * has been removed.
 */
#include "raw_block.h"

#include <charconv>

namespace pv::heapwatch {
namespace {

// "stack<digits><suffix>", the whole line.
bool IsStackLine(std::string_view line, std::string_view suffix) {
    constexpr std::string_view prefix = "stack";
    if (!line.starts_with(prefix) || !line.ends_with(suffix)) return false;
    const std::string_view digits = line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
    // Refuses a marker without a number: "stack start" leaves no digits, while "stack12 start"
    // leaves "12".
    if (digits.empty() || digits.size() + prefix.size() + suffix.size() != line.size()) return false;
    return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string RawBlockStart(int n) { return "\nstack" + std::to_string(n) + " start\n"; }
std::string RawBlockEnd(int n) { return "stack" + std::to_string(n) + " end\n"; }

std::string RawRecordLine(const RawRecord& record) {
    return "REip=" + std::to_string(record.offset) + ",module=" + record.module + "\n";
}

bool IsRawBlockStart(std::string_view line) { return IsStackLine(line, " start"); }
bool IsRawBlockEnd(std::string_view line) { return IsStackLine(line, " end"); }

bool ParseRawRecord(std::string_view line, RawRecord& record) {
    constexpr std::string_view prefix = "REip=";
    if (!line.starts_with(prefix)) return false;
    line.remove_prefix(prefix.size());
    // The offset is stored as soon as the number parses, so a false return further down can still
    // leave it changed.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), record.offset);
    if (error != std::errc()) return false;
    // In "4096,module=libA.so" the number ends at the comma and the last '=' is at index 11, so
    // the module is "libA.so".
    const std::size_t equals = line.rfind('=');
    if (equals == std::string_view::npos || line.data() + equals < end) return false;
    record.module = std::string(line.substr(equals + 1));
    return true;
}

}  // namespace pv::heapwatch
