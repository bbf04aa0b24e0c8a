#include "mezzanine_check.h"

#include <cmath>
#include <cstdlib>

#include "PvEntities/ModelBound.h"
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

// Why a height or a bay length of that value, shown as `text`, cannot be built; empty
// when it can.
CString ValueFault(const char* what, const char* name, const CString& text, double value) {
    CString fault;
    if (!(value > 0))
        fault.Format("%s%s\"%s\"不是大于0的数值，不合法！", what, name, text.GetString());
    else if (!(value <= pventities::kModelBound))
        fault.Format("%s%s\"%s\"%s，不合法！", what, name, text.GetString(), pventities::kBeyondModelBound);
    return fault;
}

CString HeightFault(const char* name, double height) {
    CString text;
    text.Format("%g", height);
    return ValueFault("夹层高度", name, text, height);
}

// A bay as the frame lines take it (the number the text begins with), when the whole
// text is that number; else none (NaN): an empty piece would be a bay of 0, and
// "1000*3", which the picture takes for a spacing, a single bay of 1000.
double BayOfText(const CString& text) {
    const char* begin = text.GetString();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    while (end != begin && (*end == ' ' || *end == '\t')) ++end;
    return end != begin && *end == '\0' ? value : std::nan("");
}

// Each bay of the list: the texts between commas, as the frame lines split it.
CString BaysFault(const char* name, const CString& list) {
    CStringArray pieces;
    CNodeGlobal::GetSplitStringArray(list, ',', pieces);
    CString what;
    what.Format("夹层长度%s中的", name);
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        const CString fault = ValueFault(what.GetString(), "", pieces[i], BayOfText(pieces[i]));
        if (!fault.IsEmpty()) return fault;
    }
    return {};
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

CString MezzanineFault(const Mezzanine& m, double spanLength) {
    if (m.type < 1 || m.type > 4) return {};
    CString fault = HeightFault("H", m.h);
    if (fault.IsEmpty()) fault = BaysFault(m.type == 2 ? "S" : "D", m.list1);
    if (fault.IsEmpty() && m.type == 3) fault = HeightFault("H1", m.h1);
    if (fault.IsEmpty() && m.type == 3) fault = BaysFault("S", m.list2);
    if (fault.IsEmpty())
        if (const char* lengths = MezzanineLengthFault(m.type, m.list1, m.list2, spanLength)) fault = lengths;
    return fault;
}

}  // namespace pvhub
