#pragma once
// The rows of the five bills for the components picked in the component tree. The
// selection list holds six texts a component: floor, large kind, small kind, component
// name, component id, piece multiplier. Rows are kept in bill order while they are
// made; equal quantity and material rows are then counted on their first row.

#include <deque>
#include <vector>

#include "SheetFacts/BillRecords.h"
#include "bill_source.h"
#include "mfc/arrays.h"
#include "row_blocks.h"

namespace sheetfacts {
class SteelSummary;
}

namespace memberbrowser::bills {

class CBillRowSet {
public:
    explicit CBillRowSet(const IBillSource& source = LoadedModel());
    ~CBillRowSet();
    CBillRowSet(const CBillRowSet&) = delete;
    CBillRowSet& operator=(const CBillRowSet&) = delete;

    void SetSelection(const CStringArray& selection);
    // Clears, then builds every row from the whole selection list.
    void Gather();
    void RemoveAllRows();

    // The rows stay the row set's: the arrays only share them.
    void CopySWL(CTypedPtrArray<CObArray, CRecord_SWL*>& out) const;
    void CopyGCHZ(CTypedPtrArray<CObArray, CRecord_GCHZ*>& out) const;
    void CopyGJCL(CTypedPtrArray<CObArray, CRecord_GJCL*>& out) const;
    void CopyLSLM(CTypedPtrArray<CObArray, CRecord_LSLM*>& out) const;

    const std::vector<CRecord_SWL*>& QuantityRows() const { return quantityRows_; }
    const std::vector<CRecord_GCHZ*>& SteelSummaryRows() const { return steelSummaryRows_; }
    const std::vector<CRecord_GJCL*>& MaterialRows() const { return materialRows_; }
    const std::vector<CRecord_LSLM*>& BoltRows() const { return boltRows_; }

    struct Component;

private:
    // positions: the component's instances' positions.
    void GatherQuantityRows(const Component& component, const CStringArray& positions);
    void GatherMaterialRows(const Component& component, const CStringArray& positions,
                            sheetfacts::SteelSummary& summary);
    void GatherGraphicMaterialRows(const Component& component, const CStringArray& positions,
                                   sheetfacts::SteelSummary& summary);
    void GatherGridMaterialRows(const Component& component, sheetfacts::SteelSummary& summary);
    // The component's bolt rows, read once for the check and the bill.
    void ReadBoltRows(const Component& component, CStringArray& bolts) const;
    // Whether every bolt row's count times the component's pieces stays within what a
    // bill counts.
    static bool BoltsCounted(const Component& component, const CStringArray& bolts);
    void GatherBoltRows(const Component& component, const CStringArray& positions, const CStringArray& bolts);
    std::vector<Component> Components() const;

    const IBillSource& source_;
    CStringArray selection_;
    std::vector<CRecord_SWL*> quantityRows_;
    std::vector<CRecord_GCHZ*> steelSummaryRows_;  // each the steel summary's own allocation
    std::vector<CRecord_GJCL*> materialRows_;
    std::vector<CRecord_LSLM*> boltRows_;
    RowBlocks<CRecord_SWL> quantityBlocks_;
    RowBlocks<CRecord_GJCL> materialBlocks_;
    RowBlocks<CRecord_LSLM> boltBlocks_;
    // The texts the rows read (CBillText) rather than hold a copy of: each component's
    // places and the texts its instances' rows share, kept until the rows go.
    std::deque<CString> kept_;
};

}  // namespace memberbrowser::bills
