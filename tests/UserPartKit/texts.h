#pragma once
// Text lists of the class library as standard vectors, and back, for comparing.

#include <string>
#include <vector>

#include "mfc/arrays.h"

namespace pv::test {

inline std::vector<std::string> Texts(const CStringArray& texts) {
    std::vector<std::string> result;
    for (const CString& text : texts) result.push_back(text.str());
    return result;
}

inline CStringArray Array(const std::vector<std::string>& texts) {
    CStringArray array;
    for (const std::string& text : texts) array.Add(text.c_str());
    return array;
}

}  // namespace pv::test
