#include "SheetFacts/SteelSummary.h"

#include <cstdint>

#include "SheetFacts/BillOrder.h"
#include "mfc/number_text.h"

namespace sheetfacts {

SteelSummary::~SteelSummary() {
    for (const auto& [key, record] : recordOf_) record->m_strQuantity = pv::mfc::FixedText(record->m_dQuantity, 3);
}

void SteelSummary::Add(std::string_view name, const CString& size, const CString& material, double weight) {
    RecordOf(name, size, material, weight);
}

void SteelSummary::AddKept(const char* name, const CString& size, const CString& material, double weight) {
    const auto place = [](const void* text) { return reinterpret_cast<std::uintptr_t>(text); };
    const std::uintptr_t mixed = place(name) ^ (place(&size) >> 3) ^ (place(&material) >> 6);
    KeptSlot& slot = kept_[(mixed ^ (mixed >> 12)) % kKeptSlots];
    if (slot.name == name && slot.size == &size && slot.material == &material) {
        slot.record->m_dQuantity += weight;
        return;
    }
    slot = {name, &size, &material, RecordOf(name, size, material, weight)};
}

CRecord_GCHZ* SteelSummary::RecordOf(std::string_view name, const CString& size, const CString& material,
                                     double weight) {
    // No text holds a unit separator.
    key_.assign(name).append(1, '\x1f').append(size.str()).append(1, '\x1f').append(material.str());
    if (const auto found = recordOf_.find(key_); found != recordOf_.end()) {
        // Its text is written when the summary is done: a text per row would be dropped
        // by the next row of that steel.
        found->second->m_dQuantity += weight;
        return found->second;
    }
    // Texts that differ may still be equal in report order ("6*070" and "6*70").
    return recordOf_.emplace(key_, InsertMerging(bill_, CString(name), size, material, weight)).first->second;
}

}  // namespace sheetfacts
