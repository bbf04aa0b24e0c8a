#pragma once
// The calculator of a profiled member (column, beam, brace, purlin, strut or tie): the
// bar's own steel rows and coating area; once stored, the components of its nodes are
// filed under the members the node rules name.

#include <optional>

#include "QuantityRun/Calculator.h"
#include "acdbgeom/line.h"

class QUANTITYRUN_EXPORT CMemberCalculator : public CCalculator {
public:
    using CCalculator::CCalculator;

    bool CalCoatingArea() override;
    // False, nothing added, when the object is no profiled bar or no steel row could be made.
    bool PrepareParts() override;
    bool RunAndStore(AcDbObjectIdArray& ids) override;
    // The nodes the bar lists, once it was calculated (null before, or for an object that
    // is no profiled bar).
    const AcDbObjectIdArray* Nodes() const { return m_nodes ? &*m_nodes : nullptr; }

protected:
    // None for a profiled bar: only nodes are filed under members.
    CString FatherHandle() const override;
    // Reads the bar's centre line once, for its floor, its position and its steel rows.
    void ReadPlace(const PvSteelData& entity, CString& floor, CString& position) override;

private:
    // The nodes the bar lists, read while its steel rows were made (no value before, or
    // when it did not open as a profiled bar).
    std::optional<AcDbObjectIdArray> m_nodes;
    // The bar's centre line, read with its position into a line of the calculator's own
    // (no copy made); m_hasMidLine false when the bar has none.
    AcDbLine m_midLine;
    bool m_hasMidLine = false;
};
