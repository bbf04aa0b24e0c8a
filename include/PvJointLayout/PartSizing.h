#pragma once
// What the plate and link-bar placers compute before they make their entities:
// the material from the node variables, the sizes from the definition's
// expressions, and the checks that refuse a part that cannot be made soundly.

#include "PvJointLayout/GeResolver.h"
#include "PvJointLayout_export.h"
#include "acrx/ac_array.h"

class CPlateDesc;
class CLinkBarDesc;
class CVarItemDesc;

// A part's material: "Name" (shown value) and "Material" (integer) of its item.
struct PVJOINTLAYOUT_EXPORT CPartMaterial {
    void Read(const AcArray<CVarItemDesc*>& items, const CString& itemName);
    CString name;
    int code = 1;
};

// The variable item named by an expression: `suffix` removed everywhere, then the
// leading character dropped when more than one remains ("_K1_Len" names K1).
PVJOINTLAYOUT_EXPORT CString VarItemNameOf(const CString& text, const char* suffix);

// Publishes "_<part>_D", the diameter of a bolt group or of a single bolt
// ("%g"; 0 when its expression does not evaluate).
PVJOINTLAYOUT_EXPORT void AddDiameterToVariable(const CString& partName, const CString& diameterExp,
                                                CGeResolver& resolver);

struct PVJOINTLAYOUT_EXPORT CPlateSizes {
    // The three positioning planes must be mutually perpendicular; otherwise
    // prints "\n板%s的三个定位面不垂直\n" and refuses the plate.
    static bool CheckPlanes(const CString& plateName, const AcGePlane (&planes)[3], CGeResolver& resolver);

    // Material, then length, width and thickness. A size that does not evaluate
    // to a positive value refuses the plate with "\n板%s的尺寸无法计算\n": a plate
    // without a solid is never placed.
    bool Calculate(const CPlateDesc& desc, const AcArray<CVarItemDesc*>& items, CGeResolver& resolver);
    // Publishes "_<plate>_Len", "_<plate>_Width", "_<plate>_Thick"; sizes that do
    // not evaluate publish 0.
    static void AddDimensionToVariable(const CPlateDesc& desc, CGeResolver& resolver);

    CPartMaterial material;
    double length = 0.0;
    double width = 0.0;
    double thick = 0.0;
};

struct PVJOINTLAYOUT_EXPORT CLinkBarSizes {
    // Material from the item its length expression names, then the length; a
    // length that does not evaluate prints "计算型钢长度出错\n" and refuses the
    // link bar.
    bool Calculate(const CLinkBarDesc& desc, const AcArray<CVarItemDesc*>& items, CGeResolver& resolver);

    // The variables a link bar publishes: "_<bar>_Len", then "_<bar>_<key>" for
    // every section parameter (key/value pairs in catalogue order); an angle's
    // thickness "T" is also published as "T1" and "T2" just before it.
    static CStringArray VariableArray(const CString& barName, double length, const CString& sectionType,
                                      const CStringArray& parameters);

    CPartMaterial material;
    double length = 0.0;
};
