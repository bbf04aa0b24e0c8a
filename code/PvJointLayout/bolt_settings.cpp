#include "PvJointLayout/BoltSettings.h"

#include <cstdlib>

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "PvProjectStore/FloorData.h"
#include "SteelSystem.h"

namespace {
int ProjectBoltType() {
    CString type, grade;
    CIFloorData::GetGJDJInfo(type, grade);
    return SteelSystem::CodeOf(SteelSystem::kBoltTypes, type.GetString());
}
}  // namespace

CBoltGroupSettings::CBoltGroupSettings() : boltType(ProjectBoltType()) {}

void CBoltGroupSettings::Read(const AcArray<CVarItemDesc*>& items, const CString& itemName) {
    for (const CVarItemDesc* item : items) {
        if (item->GetName() != itemName)
            continue;
        AcArray<CVarDesc*> variables;
        item->GetVarDescArray(variables);
        for (const CVarDesc* variable : variables) {
            const CString name = variable->GetName();
            if (name == "Name")
                materialName = variable->GetShowValue();
            else if (name == "Len")
                lengthText = variable->GetShowValue();
            else if (name == "BoltType")
                boltType = std::atoi(variable->GetRealValue().GetString());
            else if (name == "BoltGrade")
                boltGrade = std::atoi(variable->GetRealValue().GetString());
        }
    }
}
