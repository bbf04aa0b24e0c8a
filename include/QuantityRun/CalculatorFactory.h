#pragma once
// Which calculator computes an object: decided by its component kind alone.

#include <memory>

#include "QuantityRun/Calculator.h"

// A new calculator for an object of the component kind: a member calculator for columns,
// beams, braces, purlins, struts and ties (300 to 307 but 305), a node calculator for
// connection nodes (315); null for every other kind.
QUANTITYRUN_EXPORT std::unique_ptr<CCalculator> CreateCalculator(int kind, const AcDbObjectId& id, int mode);
