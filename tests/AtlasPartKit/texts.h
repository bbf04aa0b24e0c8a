#pragma once
// A text array as plain strings, for comparing with a list of expected texts.

#include <string>
#include <vector>

#include "mfc/arrays.h"

namespace atlaspartkit::test {

inline std::vector<std::string> Texts(const CStringArray& array) {
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) texts.push_back(array[i].str());
    return texts;
}

}  // namespace atlaspartkit::test
