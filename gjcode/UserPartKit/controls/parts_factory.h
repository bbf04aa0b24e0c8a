#pragma once
// Makes the control of a page-file element's TYPE.

#include <memory>

#include "custom_parts_base.h"

class CPartsFactory {
public:
    // "SS_EDIT", "SS_BTN", "SS_CHKBOX", "SS_STCTXT", "SS_GRPBOX" or "SS_PIC", compared
    // exactly; null for any other text.
    static std::unique_ptr<CCustomPartsBase> Create(const CString& type);
    // Whether Create makes a control of the type.
    static bool Knows(const CString& type);
};
