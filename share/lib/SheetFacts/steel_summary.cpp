#include "SheetFacts/SteelSummary.h"

#include "SheetFacts/BillOrder.h"
#include "mfc/number_text.h"

namespace sheetfacts {

SteelSummary::~SteelSummary() {
    for (const auto& [key, record] : recordOf_) record->m_strQuantity = pv::mfc::FixedText(record->m_dQuantity, 3);
}

void SteelSummary::Add(std::string_view name, const CString& size, const CString& material, double weight) {
    // No text holds a unit separator.
    key_.assign(name).append(1, '\x1f').append(size.str()).append(1, '\x1f').append(material.str());
    if (const auto found = recordOf_.find(key_); found != recordOf_.end()) {
        // Its text is written when the summary is done: a text per row would be dropped
        // by the next row of that steel.
        found->second->m_dQuantity += weight;
        return;
    }
    // Texts that differ may still be equal in report order ("6*070" and "6*70").
    recordOf_.emplace(key_, InsertMerging(bill_, CString(name), size, material, weight));
}

}  // namespace sheetfacts
