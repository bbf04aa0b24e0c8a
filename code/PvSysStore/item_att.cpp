// The attribute description and section information of a component kind.
#include "PvSysStore/ItemAtt.h"

#include "att_list.h"
#include "decimal_text.h"

IMPLEMENT_XMLCLASS(CItemAttDesc, CXMLBase, "3_1_5", -1)
IMPLEMENT_XMLCLASS(CItemAttSect, CXMLBase, "3_1_6", -1)

CItemAttDesc::CItemAttDesc() = default;
CItemAttDesc::~CItemAttDesc() = default;

// Adds to whatever `groups` already holds; an entry "Att0" valued "k@s@v" adds "1", "s", "v", "k".
void CItemAttDesc::GetAttList(CStringArray& groups) const { pv::sysstore::AppendAttList(*this, groups); }

// `values` must be at least as long as `keys`, since the value for keys[i] is written to
// values[i].
std::size_t CItemAttDesc::GetAttValues(std::span<const CString> keys, std::span<CString> values) const {
    return pv::sysstore::FindAttValues(*this, keys, values);
}

// Rewrites the whole list and renumbers the names from 0 per kind; an array that is not a multiple
// of four leaves the node as it was.
void CItemAttDesc::SetAttList(const CStringArray& groups) { pv::sysstore::StoreAttList(*this, groups); }

CItemAttSect::CItemAttSect() = default;
CItemAttSect::~CItemAttSect() = default;

void CItemAttSect::GetSectInfo(SectInfoStruct& info) const {
    // A missing or non-numeric "itemtype" gives 0.
    info.itemtype = pv::sysstore::DecimalAttribute(*this, "itemtype");
    GetAttText("code", info.code);
    GetAttText("value", info.value);
    GetAttText("secttype", info.secttype);
}

void CItemAttSect::SetSectInfo(const SectInfoStruct& info) {
    CString itemType;
    // Written in decimal so that GetSectInfo reads the same number back.
    itemType.Format("%d", info.itemtype);
    SetAttText("itemtype", itemType);
    SetAttText("code", info.code);
    SetAttText("value", info.value);
    SetAttText("secttype", info.secttype);
}
