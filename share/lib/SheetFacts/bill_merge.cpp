#include "SheetFacts/BillOrder.h"
#include "mfc/number_text.h"

namespace sheetfacts {
namespace {

template <class Record>
void CountEqualRecords(std::vector<Record*>& bill, MergedHandles handles) {
    for (size_t r = 1; r < bill.size(); ++r) {
        Record& record = *bill[r];
        for (size_t q = r; q-- > 0;) {
            Record& earlier = *bill[q];
            if (earlier.m_nCount <= 0) continue;
            if (SameForCounting(record, earlier)) {
                record.m_nCount = 0;
                ++earlier.m_nCount;
                if (handles == MergedHandles::Join) earlier.m_strHandles += "$" + record.m_strHandles;
                break;
            }
            if (earlier.m_strAttName != record.m_strAttName) break;
        }
    }
}

}  // namespace

void InsertMerging(std::vector<CRecord_GCHZ*>& bill, CRecord_GCHZ* record) {
    auto at = bill.end();
    while (at != bill.begin()) {
        CRecord_GCHZ& existing = **(at - 1);
        const int order = Compare(existing, *record);
        if (order == 0) {
            existing.m_dQuantity += record->m_dQuantity;
            existing.m_strQuantity = pv::mfc::FixedText(existing.m_dQuantity, 3);
            delete record;
            return;
        }
        if (order < 0) break;
        --at;
    }
    bill.insert(at, record);
}

void MergeGathered(std::vector<CRecord_SWL*>& bill, MergedHandles handles) { CountEqualRecords(bill, handles); }
void MergeGathered(std::vector<CRecord_GJCL*>& bill, MergedHandles handles) { CountEqualRecords(bill, handles); }

}  // namespace sheetfacts
