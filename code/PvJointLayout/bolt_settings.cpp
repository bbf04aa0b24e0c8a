/*
 * Fills bolt settings from variable items and expressions. Read takes a bolt group's names and
 * codes from one item and falls back on the project's bolt type. Calculate takes a bolt's material
 * entries from the item tied to its length expression, evaluates the sizes through the resolver
 * and derives the washer angle from the base placement. Text fields that no variable names keep
 * their earlier values.
 */
#include "PvJointLayout/BoltSettings.h"

#include <cstdlib>

#include "PvJointLayout/GeResolver.h"
#include "PvJointLayout/PartSizing.h"
#include "PvJointSchema/BoltDesc.h"
#include "acge/matrix3d.h"
#include "acge/vector2d.h"

#include "PvProjectStore/FloorData.h"
#include "SteelSystem.h"
#include "ge_support.h"
#include "var_items.h"

namespace {
// Translates the project's bolt type name into its code in `SteelSystem::kBoltTypes`.
int ProjectBoltType() {
    CString type, grade;
    CIFloorData::GetGJDJInfo(type, grade);
    return SteelSystem::CodeOf(SteelSystem::kBoltTypes, type.GetString());
}
}  // namespace

void CBoltGroupSettings::Read(const AcArray<CVarItemDesc*>& items, const CString& itemName) {
    bool typeNamed = false;
    pv::jointlayout::ForEachVariableOf(items, itemName, [this, &typeNamed](const CVarDesc& variable) {
        const CString name = variable.GetName();
        if (name == "Name")
            materialName = variable.GetShowValue();
        else if (name == "Len")
            lengthText = variable.GetShowValue();
        else if (name == "BoltType") {
            // atoi yields 0 for text that does not start with a number.
            boltType = std::atoi(variable.GetRealValue().GetString());
            typeNamed = true;
        } else if (name == "BoltGrade")
            boltGrade = std::atoi(variable.GetRealValue().GetString());
    });
    // A flag is used instead of testing the value, so an explicitly named type of 0 is not
    // replaced by the project's.
    if (!typeNamed) boltType = ProjectBoltType();
}

using pv::jointlayout::ValueOrZero;

// Direction of the placement's y axis seen in the xy plane, in radians from x; its z part is
// dropped. Without a placement this is pi/2, and a quarter turn about z makes it pi.
double CBoltSettings::WasherAngle(const AcGeMatrix3d* basePlacement) {
    AcGeVector3d up = AcGeVector3d::kYAxis;
    if (basePlacement != nullptr) up.transformBy(*basePlacement);
    return AcGeVector2d(up.x, up.y).angle();
}

void CBoltSettings::Calculate(const CBoltDesc& desc, const AcArray<CVarItemDesc*>& items, CGeResolver& resolver,
                              const AcGeMatrix3d* basePlacement) {
    pv::jointlayout::ForEachVariableOf(items, VarItemNameOf(desc.GetLenExp(), "_Len"),
                                       [this](const CVarDesc& variable) {
                                           const CString name = variable.GetName();
                                           if (name == "Name")
                                               materialName = variable.GetShowValue();
                                           else if (name == "Material")
                                               materialCode = std::atoi(variable.GetRealValue().GetString());
                                           else if (name == "DMaterial")
                                               washerMaterialCode = std::atoi(variable.GetRealValue().GetString());
                                       });
    // Unlike the text fields, sizes are overwritten every time: an expression that fails leaves 0,
    // not the former value.
    diameter = ValueOrZero(resolver, desc.GetDiamExp());
    length = ValueOrZero(resolver, desc.GetLenExp());
    washerLength = ValueOrZero(resolver, desc.GetDianBanLenExp());
    washerWidth = ValueOrZero(resolver, desc.GetDianBanWidthExp());
    washerThick = ValueOrZero(resolver, desc.GetDianBanThickExp());
    angle = WasherAngle(basePlacement);
}
