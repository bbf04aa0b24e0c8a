#pragma once
// The node classes of an equipment library: a tree of equipment categories,
// sub-categories, equipment types and equipment records. A record may hold one
// connection-node type (CNodeTypeDesc) as a child, which node placement uses as a
// library node type. The tree enforces no nesting: any node may be added under
// any CMyComposite.
//
// Every class registers its class index when the library loads, so a document
// creates each element of "PvSteelEquipment.equ" as its own class. The fold type
// tells the kind of node apart (0 root, 1 category, 2 sub-category, 3 type,
// 4 record).

#include "PvDetailData_export.h"
#include "XmlNodeStore/XmlNodeStore.h"

namespace pv::detaildata {

// The common base of the equipment nodes. Another library has a class of the same
// name under the same (empty) class index; the document picks the one of the
// library its tree comes from, and the namespace keeps the two apart at link time.
class PVDETAILDATA_EXPORT CMyComposite : public CXMLComposite {
    DECLARE_XMLCLASS(CMyComposite)

public:
    CMyComposite();
    ~CMyComposite() override;

    // The base without surrounding white space ("新名称" when nothing is left);
    // while a child has the candidate as node name, the next candidate is the base
    // as given (untrimmed) followed by 1, 2, ... up to 999999. The last candidate
    // is returned even when it is taken.
    CString GetUniqueName(const CString& base) const override;
};

}  // namespace pv::detaildata

class PVDETAILDATA_EXPORT CEquipmentRoot : public pv::detaildata::CMyComposite {
    DECLARE_XMLCLASS(CEquipmentRoot)

public:
    CEquipmentRoot();
    ~CEquipmentRoot() override;
};

// An equipment category.
class PVDETAILDATA_EXPORT CEquipmentFold : public pv::detaildata::CMyComposite {
    DECLARE_XMLCLASS(CEquipmentFold)

public:
    CEquipmentFold();
    ~CEquipmentFold() override;
};

// An equipment sub-category.
class PVDETAILDATA_EXPORT CEquipmentFold1 : public pv::detaildata::CMyComposite {
    DECLARE_XMLCLASS(CEquipmentFold1)

public:
    CEquipmentFold1();
    ~CEquipmentFold1() override;
};

// An equipment type; item name "新类型".
class PVDETAILDATA_EXPORT CEquipmentItem : public pv::detaildata::CMyComposite {
    DECLARE_XMLCLASS(CEquipmentItem)

public:
    CEquipmentItem();
    ~CEquipmentItem() override;
};

// An equipment record; item name "新设备". Its first CNodeTypeDesc child is its
// library node type.
class PVDETAILDATA_EXPORT CEquipmentRec : public pv::detaildata::CMyComposite {
    DECLARE_XMLCLASS(CEquipmentRec)

public:
    CEquipmentRec();
    ~CEquipmentRec() override;
};
