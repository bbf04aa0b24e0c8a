#pragma once
// The parts a user listed on a node's attribute item, as the node calculator books them.

#include <cctype>
#include <cstdlib>
#include <map>
#include <string>

#include "QuantityRun/Calculator.h"
#include "mfc/cstring.h"

namespace quantityrun {

// One part the user listed on a node's attribute item: its type and its variables by
// name (the later of two equal names wins).
struct UserItem {
    CString type;
    std::map<std::string, CString> values;

    CString Text(const char* name) const {
        const auto found = values.find(name);
        return found == values.end() ? CString() : found->second;
    }
    int Whole(const char* name, int fallback) const {
        const auto found = values.find(name);
        return found == values.end() ? fallback : std::atoi(found->second);
    }
    double Real(const char* name) const { return std::atof(Text(name)); }
    // A steel grade given as its code or, as the attribute store completes it, by its name
    // ("Q235"): the name read as a number would be code 0, another grade.
    int Grade(const char* name) const {
        const auto found = values.find(name);
        if (found == values.end()) return 1;
        const CString& text = found->second;
        const bool numeric = !text.IsEmpty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-');
        return numeric ? std::atoi(text) : SteelGradeCodeOf(text);
    }
};

}  // namespace quantityrun
