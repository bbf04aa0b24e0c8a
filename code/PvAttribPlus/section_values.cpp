/*
 * Splits the value text in one pass and finds numbers by position alone, without looking at the
 * parameter names.
 */
#include "section_values.h"

#include <cstdlib>

namespace pv::attribplus {

std::vector<CString> SplitSectionValues(const CString& text) {
    std::vector<CString> elements;
    std::string element;
    const std::string& bytes = text.str();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A backslash is special only before a comma: "a\,b,7" gives "a,b" and "7".
        if (bytes[i] == '\\' && i + 1 < bytes.size() && bytes[i + 1] == ',') {
            element += ',';
            ++i;
        } else if (bytes[i] == ',') {
            if (!element.empty()) elements.emplace_back(std::move(element));
            // A moved-from string has no specified content, so it is emptied before reuse.
            element.clear();
        } else {
            element += bytes[i];
        }
    }
    if (!element.empty()) elements.emplace_back(std::move(element));
    return elements;
}

double SectionParameter(const std::vector<CString>& elements, int n) {
    // A last name without a number makes no pair: five elements give two.
    const std::size_t pairs = elements.size() / 2;
    if (n < 0 || static_cast<std::size_t>(n) >= pairs) return 0.0;
    return std::atof(elements[2 * static_cast<std::size_t>(n) + 1]);
}

}  // namespace pv::attribplus
