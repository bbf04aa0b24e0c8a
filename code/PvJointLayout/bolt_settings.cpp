#include "PvJointLayout/BoltSettings.h"

#include <cstdlib>

#include "PvProjectStore/FloorData.h"
#include "SteelSystem.h"
#include "var_items.h"

namespace {
int ProjectBoltType() {
    CString type, grade;
    CIFloorData::GetGJDJInfo(type, grade);
    return SteelSystem::CodeOf(SteelSystem::kBoltTypes, type.GetString());
}
}  // namespace

CBoltGroupSettings::CBoltGroupSettings() : boltType(ProjectBoltType()) {}

void CBoltGroupSettings::Read(const AcArray<CVarItemDesc*>& items, const CString& itemName) {
    pv::jointlayout::ForEachVariableOf(items, itemName, [this](const CVarDesc& variable) {
        const CString name = variable.GetName();
        if (name == "Name")
            materialName = variable.GetShowValue();
        else if (name == "Len")
            lengthText = variable.GetShowValue();
        else if (name == "BoltType")
            boltType = std::atoi(variable.GetRealValue().GetString());
        else if (name == "BoltGrade")
            boltGrade = std::atoi(variable.GetRealValue().GetString());
    });
}
