// The node classes of the display settings.
#include "PvSysStore/AttDispSet.h"
#include "att_disp_set_root.h"

IMPLEMENT_XMLCLASS(CAttDispSetItem, CXMLBase, "D_0_1", -1)
IMPLEMENT_XMLCLASS(CAttDispSetRoot, CXMLComposite, "D_0", -1)

CAttDispSetItem::CAttDispSetItem() { SetItemName("显示设置"); }
CAttDispSetItem::~CAttDispSetItem() = default;

// The data list alternates names and values, so the odd positions are the values. They are
// appended to what the caller passes in.
void CAttDispSetItem::GetAttList(CStringArray& values) const {
    CStringArray nameValues;
    GetDataList(nameValues);
    for (INT_PTR i = 1; i < nameValues.GetSize(); i += 2) values.Add(nameValues[i]);
}

// Stores the second text of each pair under Att0, Att1 and so on, so a value belongs to an
// attribute by position alone. An empty array leaves the stored list unchanged.
void CAttDispSetItem::SetAttList(const CStringArray& pairs) {
    if (pairs.IsEmpty()) return;
    CStringArray nameValues;
    for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2) {
        CString name;
        name.Format("Att%d", static_cast<int>(i / 2));
        nameValues.Add(name);
        nameValues.Add(pairs[i + 1]);
    }
    SetDataList(nameValues);
}

CAttDispSetRoot::CAttDispSetRoot() = default;
CAttDispSetRoot::~CAttDispSetRoot() = default;
