/*
 * Supplies the node classes of the equipment tree, each registered with its own key text and
 * number, on a common base that can find a free name among a node's children. A node's item name,
 * where it has one, is set on construction; its node name and index are set later, when AddNewType
 * places it under a parent.
 */
#include "PvDetailData/EquipmentNodes.h"

#include <string>
#include <unordered_set>

#include "XmlNodeStore/xml_iterator.h"

namespace pv::detaildata {

IMPLEMENT_XMLCLASS(CMyComposite, CXMLComposite, "", -1)

CMyComposite::CMyComposite() = default;
CMyComposite::~CMyComposite() = default;

// With children "A" and "A1", base "A" fails, "A1" fails and "A2" is returned. The comparison is
// exact, so "a" would be free.
CString CMyComposite::GetUniqueName(const CString& base) const {
    // One pass over the children instead of a sibling walk per candidate.
    std::unordered_set<std::string> taken;
    for (int i = 0; i < GetChildCount(); ++i) taken.insert(GetChildAt(i)->GetNodeName().str());

    CString candidate = base;
    candidate.Trim();
    if (candidate.IsEmpty()) candidate = "新名称";
    // Numbered candidates keep the base as given: "  " becomes "新名称", then "  1".
    for (int counter = 1; taken.contains(candidate.str()) && counter < 1000000; ++counter) {
        candidate.Format("%s%d", base, counter);
    }
    return candidate;
}

}  // namespace pv::detaildata

using pv::detaildata::CMyComposite;

IMPLEMENT_XMLCLASS(CEquipmentRoot, CMyComposite, "4_0", 0)
IMPLEMENT_XMLCLASS(CEquipmentFold, CMyComposite, "4_1", 1)
IMPLEMENT_XMLCLASS(CEquipmentFold1, CMyComposite, "4_2", 2)
IMPLEMENT_XMLCLASS(CEquipmentItem, CMyComposite, "4_3", 3)
IMPLEMENT_XMLCLASS(CEquipmentRec, CMyComposite, "4_4", 4)

CEquipmentRoot::CEquipmentRoot() = default;
CEquipmentRoot::~CEquipmentRoot() = default;

CEquipmentFold::CEquipmentFold() = default;
CEquipmentFold::~CEquipmentFold() = default;

CEquipmentFold1::CEquipmentFold1() = default;
CEquipmentFold1::~CEquipmentFold1() = default;

// AddNewType keeps this item name, because its own default replaces only an empty one.
CEquipmentItem::CEquipmentItem() { SetItemName("新类型"); }
CEquipmentItem::~CEquipmentItem() = default;

CEquipmentRec::CEquipmentRec() { SetItemName("新设备"); }
CEquipmentRec::~CEquipmentRec() = default;
