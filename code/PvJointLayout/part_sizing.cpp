/*
 * Evaluates the sizes and material of plates and link bars and publishes them as named variables.
 * A Calculate method fills the fields of its object through the resolver and reports a size it
 * cannot use. The variable builders write name/value text pairs under an underscore and the part's
 * name, so that expressions evaluated later can refer to a part's dimensions. CheckPlanes stands
 * apart and only tests the three planes that locate a plate.
 */
#include "PvJointLayout/PartSizing.h"

#include <cstdio>
#include <cstdlib>

#include "PvJointLayout/PlaceGlobal.h"
#include "PvJointSchema/LinkBarDesc.h"
#include "PvJointSchema/PlateDesc.h"
#include "acrx/acut.h"
#include "ge_support.h"
#include "var_items.h"

using namespace pv::jointlayout;

namespace {

CString Formatted(double value) {
    char text[64];
    // %g keeps six significant digits and drops trailing zeros: 12.50 becomes "12.5" and 1234.5678
    // becomes "1234.57".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

// The name comes from the shown value, the code from the real value. A field whose variable does
// not turn up keeps what it held before.
void CPartMaterial::Read(const AcArray<CVarItemDesc*>& items, const CString& itemName) {
    ForEachVariableOf(items, itemName, [this](const CVarDesc& variable) {
        if (variable.GetName() == "Name")
            name = variable.GetShowValue();
        else if (variable.GetName() == "Material")
            code = std::atoi(variable.GetRealValue().GetString());
    });
}

// "_P1_Len" with suffix "_Len" becomes "_P1" and then "P1". Replace takes out the suffix wherever
// it occurs, not just at the end, and a single remaining character is kept.
CString VarItemNameOf(const CString& text, const char* suffix) {
    CString name = text;
    name.Replace(suffix, "");
    if (name.GetLength() > 1) name.Delete(0);
    return name;
}

void AddDiameterToVariable(const CString& partName, const CString& diameterExp, CGeResolver& resolver) {
    CStringArray pair;
    pair.Add("_" + partName + "_D");
    pair.Add(Formatted(ValueOrZero(resolver, diameterExp)));
    resolver.AddVariableArray(pair);
}

bool CPlateSizes::CheckPlanes(const CString& plateName, const AcGePlane (&planes)[3], CGeResolver& resolver) {
    for (int i = 1; i < 3; ++i) {
        // Runs through the pairs (1,0), (2,0) and (2,1), so each pair is tested once.
        for (int j = 0; j < i; ++j) {
            if (!planes[i].isPerpendicularTo(planes[j], CPlaceGlobal::GetGeTol())) {
                Report(resolver, "\n板" + plateName + "的三个定位面不垂直\n");
                return false;
            }
        }
    }
    return true;
}

bool CPlateSizes::Calculate(const CPlateDesc& desc, const AcArray<CVarItemDesc*>& items, CGeResolver& resolver) {
    material.Read(items, desc.GetVarItemName());
    // Zeroed first because && stops at the first expression that fails, and the sizes after it are
    // then never evaluated.
    length = width = thick = 0.0;
    const bool evaluated = resolver.CalValue(desc.GetLenExp(), length) &&
                           resolver.CalValue(desc.GetWidthExp(), width) && resolver.CalValue(desc.GetThickExp(), thick);
    if (!evaluated || length <= 0 || width <= 0 || thick <= 0) {
        Report(resolver, "\n板" + desc.GetName() + "的尺寸无法计算\n");
        return false;
    }
    return true;
}

// Evaluates the expressions afresh instead of using the fields, so it does not depend on an
// earlier Calculate.
void CPlateSizes::AddDimensionToVariable(const CPlateDesc& desc, CGeResolver& resolver) {
    const CString prefix = "_" + desc.GetName();
    CStringArray pairs;
    pairs.Add(prefix + "_Len");
    pairs.Add(Formatted(ValueOrZero(resolver, desc.GetLenExp())));
    pairs.Add(prefix + "_Width");
    pairs.Add(Formatted(ValueOrZero(resolver, desc.GetWidthExp())));
    pairs.Add(prefix + "_Thick");
    pairs.Add(Formatted(ValueOrZero(resolver, desc.GetThickExp())));
    resolver.AddVariableArray(pairs);
}

bool CLinkBarSizes::Calculate(const CLinkBarDesc& desc, const AcArray<CVarItemDesc*>& items, CGeResolver& resolver) {
    // A bar's variable item is found through its length expression: "_B1_Len" leads to the item
    // "B1".
    material.Read(items, VarItemNameOf(desc.GetLenExp(), "_Len"));
    length = 0.0;
    if (!resolver.CalValue(desc.GetLenExp(), length) || length <= 0) {
        Report(resolver, "计算型钢长度出错\n");
        return false;
    }
    return true;
}

CStringArray CLinkBarSizes::VariableArray(const CString& barName, double length, const CString& sectionType,
                                          const CStringArray& parameters) {
    const CString prefix = "_" + barName + "_";
    // For these two angle sections a "T" is also published as T1 and T2. Bar B1 of length 1200
    // with parameters B, 100, T, 10 gives _B1_Len 1200, _B1_B 100, _B1_T1 10, _B1_T2 10 and _B1_T
    // 10.
    const bool angle = sectionType == "热轧等边角钢" || sectionType == "热轧不等边角钢";
    CStringArray pairs;
    const auto add = [&pairs, &prefix](const CString& key, const CString& value) {
        pairs.Add(prefix + key);
        pairs.Add(value);
    };
    add("Len", Formatted(length));
    // Parameters alternate name and value; a last name without a value is left out.
    for (INT_PTR i = 0; i + 1 < parameters.GetSize(); i += 2) {
        if (angle && parameters[i] == "T") {
            add("T1", parameters[i + 1]);
            add("T2", parameters[i + 1]);
        }
        add(parameters[i], parameters[i + 1]);
    }
    return pairs;
}
