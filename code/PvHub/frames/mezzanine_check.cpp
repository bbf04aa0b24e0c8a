#include "mezzanine_check.h"

#include <cmath>

#include "PvJointSchema/NodeGlobal.h"

namespace pvhub {

namespace {

constexpr double kLengthTolerance = 1e-6;

double Sum(const CString& list) {
    AcArray<double> values;
    if (!list.IsEmpty()) CNodeGlobal::SplitStringToDoubleArray(list, values);
    double sum = 0;
    for (double value : values) sum += value;
    return sum;
}

}  // namespace

const char* MezzanineLengthFault(int type, const CString& list1, const CString& list2, double spanLength) {
    switch (type) {
        case 1:
        case 2: return Sum(list1) > spanLength + kLengthTolerance ? "夹层长度大于跨长，不合法！" : nullptr;
        case 3:
            return Sum(list1) + Sum(list2) > spanLength + kLengthTolerance ? "两边夹层长度大于跨长，不合法！" : nullptr;
        case 4: return std::abs(Sum(list1) - spanLength) > kLengthTolerance ? "夹层长度不等于跨长，不合法！" : nullptr;
        default: return nullptr;
    }
}

}  // namespace pvhub
