#pragma once
// The records of the four bills, as rows of texts, for comparing bills.

#include <string>
#include <vector>

namespace pv::test {

using Texts = std::vector<std::string>;

// The physical quantity summary, the steel classification summary, the component
// material detail and the bolt and nut statistics of the bills open now.
std::vector<Texts> SwlRows();
std::vector<Texts> GchzRows();
std::vector<Texts> GjclRows();
std::vector<Texts> LslmRows();

// All four, one after the other.
std::vector<Texts> AllBills();

}  // namespace pv::test
