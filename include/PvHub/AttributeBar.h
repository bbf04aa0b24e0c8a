#pragma once
// The attribute bar as the modelling module sees it: the bar shows a big type with
// its small kinds, can be limited to some small kinds, and tells the chosen system
// code and attribute name path. The bar's module registers its implementation when
// it loads and unregisters it when it unloads; while none is registered the module
// works as if nothing were chosen and its requests to the bar go nowhere.

#include "PvHub_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace pvhub {

class AttributeBar {
public:
    virtual ~AttributeBar() = default;
    // The bar shows the big type with these small kinds in this order (null: the
    // big type's own), the first as default.
    virtual void BarSetCurObj(const CString& bigType, const CStringArray* smallTypes) = 0;
    // Only these small kinds can be chosen; an empty array lifts the restriction.
    virtual void SetEnableSmalls(const CStringArray& smallTypes) = 0;
    // The chosen system code; empty when none.
    virtual CString CurSysCode() = 0;
    // The chosen attribute name path; empty when none.
    virtual CString BarGetCurAttname() = 0;
};

// Registers the bar (not owned); null unregisters it.
PVHUB_EXPORT void SetAttributeBar(AttributeBar* bar);
// The registered bar; null when none.
PVHUB_EXPORT AttributeBar* GetAttributeBar();

}  // namespace pvhub
