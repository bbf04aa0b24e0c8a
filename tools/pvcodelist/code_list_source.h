#pragma once
// The readable source of the code list: one entry per line, tab-separated
// (list "D" or "Q", code, name, data file); blank lines and lines starting with
// "#" are skipped.

#include <string>
#include <vector>

namespace pv::tools {

struct CodeListEntry {
    bool isBillLibrary = false;  // "Q"; a rate book otherwise ("D")
    std::string code;
    std::string name;
    std::string path;
};

// Parses the source text. On a malformed line or a code repeated within one
// list, returns false with a message naming the line.
bool ParseCodeListSource(const std::string& text, std::vector<CodeListEntry>& entries, std::string& error);

}  // namespace pv::tools
