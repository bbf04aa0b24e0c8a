/*
 * Turns text arrays into vectors that one expectation can compare with a TextList, and builds
 * arrays from literals in the order given.
 */
#pragma once
// Comparing text arrays in tests.

#include <initializer_list>
#include <vector>

#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace pv::test {

inline std::vector<CString> Texts(const CStringArray& array) { return {array.begin(), array.end()}; }

inline CStringArray MakeArray(std::initializer_list<const char*> texts) {
    CStringArray array;
    for (const char* text : texts) array.Add(text);
    return array;
}

using TextList = std::vector<CString>;

}  // namespace pv::test
