#pragma once
// The calculator of a profiled member (column, beam, brace, purlin, strut or tie): the
// bar's own steel rows and coating area; once stored, the components of its nodes are
// filed under the members the node rules name.

#include <memory>

#include "QuantityRun/Calculator.h"
#include "acdbgeom/curve.h"

class QUANTITYRUN_EXPORT CMemberCalculator : public CCalculator {
public:
    using CCalculator::CCalculator;

    bool CalCoatingArea() override;
    // False, nothing added, when the object is no profiled bar or no steel row could be made.
    bool PrepareParts() override;
    bool RunAndStore(AcDbObjectIdArray& ids) override;

protected:
    // Keeps the bar's centre line for its steel rows.
    void ReadPosition(const PvSteelData& entity, CString& position) override;

private:
    std::unique_ptr<AcDbCurve> m_midCurve;  // the bar's centre line, read with its position
};
