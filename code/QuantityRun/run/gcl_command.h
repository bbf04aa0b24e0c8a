#pragma once
// The command "gcl": opens a fresh calculation dialog over the disabled CAD window;
// its "计算" button runs the calculation and shows how long it took.

namespace quantityrun {

void CalculateQuantities();

// Drops the dialog of the last "gcl" (the module's unload: no window outlives its code).
void DestroyCalculationDialog();

}  // namespace quantityrun
