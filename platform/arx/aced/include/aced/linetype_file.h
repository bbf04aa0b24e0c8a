#pragma once
// Line-type files (".lin"): plain text, one definition in two lines,
//
//   *NAME,description
//   A,dash,dash,...
//
// where a positive dash is drawn, a negative one left blank and 0 is a dot. Lines
// starting with ";" are comments; lines end with LF or CR LF. Only the alignment "A"
// and plain dashes are taken: a definition with shapes or texts ("[...]"), no
// pattern, or more dashes than a line-type record holds is reported and skipped.

#include <string>
#include <string_view>
#include <vector>

namespace aced {

struct LinetypeDefinition {
    std::string name;
    std::string description;
    std::vector<double> dashes;
};

struct LinetypeFile {
    std::vector<LinetypeDefinition> definitions;
    // One text per skipped definition or stray line: "line 7: ...".
    std::vector<std::string> problems;

    // The definition of that name (ASCII case ignored); null when there is none.
    const LinetypeDefinition* find(std::string_view name) const;
};

LinetypeFile ParseLinetypeFile(std::string_view text);

// The file LINETYPE reads when none is named, found through the support folders.
constexpr const char* kDefaultLinetypeFile = "pv.lin";

// A larger file is refused unread.
constexpr std::size_t kMaxLinetypeFileBytes = std::size_t{1} << 20;

}  // namespace aced
