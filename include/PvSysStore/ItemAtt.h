#pragma once
// The attribute description and the section information of a component kind.
// Both live under the kinds of the system attribute tree and are copied into a
// project's attribute store.
//
// Attribute list: one stored attribute per entry, named "Att%d" or "Oth%d" (each
// counted from 0) and valued "f1@f2@f3": f1 the key, f2 a second text, f3 the
// value. In memory it is a flat array of groups of four texts: kind ("1" for an
// "Att" entry, "2" for an "Oth" entry), f2, f3, f1. A stored value splits at its
// first and last "@": a value with a single "@" has an empty f2, one without "@"
// is all f3.

#include <cstddef>
#include <cstdint>
#include <span>

#include "PvSysStore_export.h"
#include "XmlNodeStore/XmlNodeStore.h"
#include "mfc/arrays.h"

class PVSYSSTORE_EXPORT CItemAttDesc : public CXMLBase {
    DECLARE_XMLCLASS(CItemAttDesc)

public:
    CItemAttDesc();
    ~CItemAttDesc() override;

    // Appends one group per stored entry, in order.
    void GetAttList(CStringArray& groups) const;
    // The values (f3) of the first entries whose keys (f1) are `keys`, read in one pass
    // without making the list (values[i] for keys[i]; a key without entry leaves its
    // value alone); how many keys were found.
    std::size_t GetAttValues(std::span<const CString> keys, std::span<CString> values) const;
    // Replaces the stored entries by the groups, in order. An array whose size is
    // not a multiple of four changes nothing; an empty one removes every entry.
    void SetAttList(const CStringArray& groups);
};

// The section information of a kind, stored under the attributes of the same names.
struct SectInfoStruct {
    std::int32_t itemtype = 0;
    CString code;
    CString value;  // parameter names and numbers alternating, separated by ","
    CString secttype;
};

class PVSYSSTORE_EXPORT CItemAttSect : public CXMLBase {
    DECLARE_XMLCLASS(CItemAttSect)

public:
    CItemAttSect();
    ~CItemAttSect() override;

    // Texts missing from the node leave those of the record as they were; a
    // missing "itemtype" reads as 0.
    void GetSectInfo(SectInfoStruct& info) const;
    void SetSectInfo(const SectInfoStruct& info);
};
