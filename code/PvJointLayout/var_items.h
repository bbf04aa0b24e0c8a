#pragma once
// Walking the node variables of the variable items of one name.

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"

namespace pv::jointlayout {

// Calls visit(variable) for every variable of every item named `itemName`, in order.
template <class Visit>
void ForEachVariableOf(const AcArray<CVarItemDesc*>& items, const CString& itemName, Visit&& visit) {
    for (const CVarItemDesc* item : items) {
        if (item->GetName() != itemName) continue;
        AcArray<CVarDesc*> variables;
        item->GetVarDescArray(variables);
        for (const CVarDesc* variable : variables) visit(*variable);
    }
}

}  // namespace pv::jointlayout
