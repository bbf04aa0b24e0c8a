/*
 * Parses the text of a line-type file into definitions and a list of problems. A header line
 * starting with "*" opens a definition and the next pattern line completes it, so the parser
 * carries one open header from line to line. A bad entry is reported with its line number and
 * skipped, and the rest of the file is still read.
 */
#include "aced/linetype_file.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "acdb/linetype_table.h"
#include "text_util.h"

namespace aced {

const LinetypeDefinition* LinetypeFile::find(std::string_view name) const {
    for (const LinetypeDefinition& definition : definitions)
        if (equalNoCase(definition.name, name)) return &definition;
    return nullptr;
}

namespace {

// A whole item as a finite number ("C" locale, as every number of the suite).
std::optional<double> parseNumber(const std::string& item) {
    const std::string text = trim(item);
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The dashes of a pattern line, or the reason it is refused.
std::optional<std::vector<double>> parsePattern(const std::string& line, std::string& reason) {
    const std::vector<std::string> items = splitAt(line, ',');
    if (!equalNoCase(trim(items.front()), "A")) {
        reason = "the pattern does not start with the alignment \"A\"";
        return std::nullopt;
    }
    std::vector<double> dashes;
    // Starts after the alignment field: "A,.5,-.25" gives the dashes 0.5 and -0.25.
    for (std::size_t i = 1; i < items.size(); ++i) {
        // Tested before the number, so that an embedded shape gets its own reason instead of "not
        // a dash length".
        if (items[i].find('[') != std::string::npos) {
            reason = "shapes and texts in a pattern are not supported";
            return std::nullopt;
        }
        const std::optional<double> dash = parseNumber(items[i]);
        if (!dash) {
            reason = "\"" + trim(items[i]) + "\" is not a dash length";
            return std::nullopt;
        }
        dashes.push_back(*dash);
    }
    // The limit is the number of dashes a line-type table record can hold. A bare "A" is refused
    // too, since it leaves no dashes.
    if (dashes.empty() || dashes.size() > static_cast<std::size_t>(AcDbLinetypeTableRecord::kMaxDashes)) {
        reason = "a pattern holds 1 to " + std::to_string(AcDbLinetypeTableRecord::kMaxDashes) + " dashes";
        return std::nullopt;
    }
    return dashes;
}

}  // namespace

LinetypeFile ParseLinetypeFile(std::string_view text) {
    LinetypeFile file;
    std::optional<LinetypeDefinition> open;  // a header waiting for its pattern
    std::size_t openLine = 0;
    auto problem = [&file](std::size_t line, const std::string& what) {
        file.problems.push_back("line " + std::to_string(line) + ": " + what);
    };
    std::size_t lineNumber = 0;
    for (std::string line : splitAt(text, '\n')) {
        ++lineNumber;
        // Splitting at the newline leaves the carriage return of a CRLF file at the end of each
        // line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = trim(line);
        if (trimmed.empty() || trimmed.front() == ';') continue;
        if (trimmed.front() == '*') {
            // Two headers in a row: the earlier one is reported under its own line number, not the
            // current one.
            if (open) problem(openLine, "line type \"" + open->name + "\" has no pattern");
            const std::size_t comma = trimmed.find(',');
            LinetypeDefinition definition;
            // The count leaves out the asterisk: in "*DASHED,Long dashes" the comma is at 7, so
            // six characters from position 1 give "DASHED". Without a comma the rest of the line
            // is the name and the description stays empty.
            definition.name = trim(trimmed.substr(1, comma == std::string::npos ? std::string::npos : comma - 1));
            if (comma != std::string::npos) definition.description = trim(trimmed.substr(comma + 1));
            // Dropped before the new name is checked; otherwise the pattern below a refused header
            // would be attached to the previous definition.
            open.reset();
            if (!acdbIsValidSymbolName(definition.name.c_str())) {
                problem(lineNumber, "\"" + definition.name + "\" is not a line-type name");
                continue;
            }
            open = std::move(definition);
            openLine = lineNumber;
            continue;
        }
        if (!open) {
            problem(lineNumber, "a pattern without a line-type name");
            continue;
        }
        std::string reason;
        if (std::optional<std::vector<double>> dashes = parsePattern(trimmed, reason)) {
            open->dashes = std::move(*dashes);
            // The first definition of a name counts, as a search of the file finds it.
            if (file.find(open->name) == nullptr) file.definitions.push_back(std::move(*open));
        } else {
            problem(lineNumber, "line type \"" + open->name + "\" skipped: " + reason);
        }
        // The header is used up whether its pattern was good or not, so a second pattern line is
        // reported as having no name.
        open.reset();
    }
    // A header on the last lines has no later line to reveal its missing pattern, so it is checked
    // once more here.
    if (open) problem(openLine, "line type \"" + open->name + "\" has no pattern");
    return file;
}

}  // namespace aced
