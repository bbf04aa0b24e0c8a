#include "parts_factory.h"

#include "custom_controls.h"
#include "custom_pic.h"

std::unique_ptr<CCustomPartsBase> CPartsFactory::Create(const CString& type) {
    if (type == "SS_EDIT") return std::make_unique<CCustomEdit>();
    if (type == "SS_BTN") return std::make_unique<CCustomButton>();
    if (type == "SS_CHKBOX") return std::make_unique<CCustomCheckBox>();
    if (type == "SS_STCTXT") return std::make_unique<CCustomStatic>();
    if (type == "SS_GRPBOX") return std::make_unique<CCustomGroupBox>();
    if (type == "SS_PIC") return std::make_unique<CCustomPic>();
    return nullptr;
}
