/*
 * Turns the tab-separated source text into code list entries in one pass over its lines, stopping
 * at the first bad line. Entries go to the caller's vector as they are accepted, so after a
 * failure it still holds those from the lines before.
 */
#include "code_list_source.h"

#include <set>
#include <sstream>
#include <utility>

namespace pv::tools {
namespace {

// Keeps empty fields, also at the end: "D", tab, "7", tab, tab gives four fields, the last two
// empty. The field count below depends on this.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

}  // namespace

bool ParseCodeListSource(const std::string& text, std::vector<CodeListEntry>& entries, std::string& error) {
    std::istringstream in(text);
    std::set<std::pair<bool, std::string>> seen;
    std::string line;
    // Skipped lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = SplitTabs(line);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (fields.size() != 4) {
            error = where + "expected 4 tab-separated fields, found " + std::to_string(fields.size());
            return false;
        }
        if (fields[0] != "D" && fields[0] != "Q") {
            error = where + "the list must be D (rate book) or Q (bill library), not \"" + fields[0] + "\"";
            return false;
        }
        if (fields[1].empty()) {
            error = where + "the code is empty";
            return false;
        }
        CodeListEntry entry{fields[0] == "Q", fields[1], fields[2], fields[3]};
        // The key pairs the list with the code, so D and Q may each hold the same code once.
        if (!seen.emplace(entry.isBillLibrary, entry.code).second) {
            error = where + "the code \"" + entry.code + "\" is already in this list";
            return false;
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

}  // namespace pv::tools
