#pragma once
// The calculator of a profiled member (column, beam, brace, purlin, strut or tie): the
// bar's own steel rows and coating area; once stored, the components of its nodes are
// filed under the members the node rules name.

#include "QuantityRun/Calculator.h"

class QUANTITYRUN_EXPORT CMemberCalculator : public CCalculator {
public:
    using CCalculator::CCalculator;

    bool CalCoatingArea() override;
    // False, nothing added, when the object is no profiled bar or no steel row could be made.
    bool PrepareParts() override;
    bool RunAndStore(AcDbObjectIdArray& ids) override;
};

// A new calculator for an object of the component kind; null for a kind that has none
// (305 and every kind outside 300..307 and 315).
QUANTITYRUN_EXPORT std::unique_ptr<CCalculator> CreateCalculator(int kind, const AcDbObjectId& id, int mode);
