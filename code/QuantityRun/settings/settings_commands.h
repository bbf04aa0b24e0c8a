#pragma once
// The settings commands: "jsxm" the calculation items of each component kind, "gzsz"
// the bill-item options and "jdgz" the node quantity rules of the project.

namespace quantityrun {

void EditCalculationItems();
void EditBillItemRules();
void EditNodeRules();

}  // namespace quantityrun
