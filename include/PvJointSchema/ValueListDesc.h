#pragma once
// CValueListDesc: the values offered for a variable. It has no members: every
// attribute of its element is one offered value, in stored order, and is written
// back exactly as read.

#include "PvJointSchema_export.h"
#include "XmlNodeStore/XmlNodeStore.h"
#include "mfc/arrays.h"

class PVJOINTSCHEMA_EXPORT CValueListDesc : public CXMLBase {
    DECLARE_XMLCLASS(CValueListDesc)

public:
    CValueListDesc();
    ~CValueListDesc() override;

    // Appends the value of every attribute in stored order, leaving out the
    // element's bookkeeping ("classtype", "nodename", "nodeindex") and the
    // placeholder value "ValueString". Always true.
    bool GetValueList(CStringArray& values) const;
};
