/*
 * Maps a TYPE text to a control through one table that both lookups scan, so a kind added there is
 * at once accepted by Knows and made by Create.
 */
#include "parts_factory.h"

#include "custom_controls.h"
#include "custom_pic.h"

namespace {

// Returning the base pointer gives every maker the same signature, which lets them share one table
// column.
template <class Control>
std::unique_ptr<CCustomPartsBase> Make() {
    return std::make_unique<Control>();
}

const struct {
    const char* type;
    std::unique_ptr<CCustomPartsBase> (*make)();
} kKinds[] = {
    {"SS_EDIT", Make<CCustomEdit>},     {"SS_BTN", Make<CCustomButton>},      {"SS_CHKBOX", Make<CCustomCheckBox>},
    {"SS_STCTXT", Make<CCustomStatic>}, {"SS_GRPBOX", Make<CCustomGroupBox>}, {"SS_PIC", Make<CCustomPic>},
};

}  // namespace

std::unique_ptr<CCustomPartsBase> CPartsFactory::Create(const CString& type) {
    for (const auto& kind : kKinds)
        if (type == kind.type) return kind.make();
    return nullptr;
}

bool CPartsFactory::Knows(const CString& type) {
    for (const auto& kind : kKinds)
        if (type == kind.type) return true;
    return false;
}
