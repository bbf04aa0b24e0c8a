#pragma once
// The installation's default calculation attribute lists, in "SysOptions.xml" of
// the system folder (read once on first use, never written here): which
// attributes of a component count for bill items, rate items and connection
// quantities. A project stores its own options in the same item class.

#include "PvSysStore_export.h"
#include "XmlNodeStore/XmlNodeStore.h"
#include "mfc/arrays.h"

// An option list, stored as an attribute list (see CItemAttDesc): f1 the key,
// f3 the value.
class PVSYSSTORE_EXPORT COptionsCalInfo : public CXMLBase {
    DECLARE_XMLCLASS(COptionsCalInfo)

public:
    COptionsCalInfo();
    ~COptionsCalInfo() override;

    // As CItemAttDesc::GetAttList and SetAttList.
    void GetAttList(CStringArray& groups) const;
    void SetAttList(const CStringArray& groups);

    // The value of the first entry whose key is `key` (exact); false, leaving
    // `value` alone, when there is none.
    bool GetAttValue(const CString& key, CString& value) const;
    // Replaces the value of the first entry whose key is `key`; false, changing
    // nothing, when there is none.
    bool SetAttValue(const CString& key, const CString& value);
};

class PVSYSSTORE_EXPORT CISysOptions {
public:
    CISysOptions() = delete;

    // The list at "清单\计算属性" for 0 (bill items), "定额\计算属性" for 1 (rate
    // items), "节点工程量\统计属性" for any other value (connection quantities);
    // null when there is none. Owned by the document.
    static const COptionsCalInfo* GetCalRuleInfo(int which);
};
