#pragma once
// The two subtrees every component item of a project shares:
//   history: CAttHisNode ("3_2") > CAttQdCode (per bill library) > CAttQdItem (a
//            bill item used before, with its rate items), offered again when the
//            same bill is added to another item;
//   marks:   CAttMarkNode ("3_3") > CAttQdCode > CAttMarkItem ("3_3_1", the
//            features of one bill index) > CAttMarkVal ("3_3_2", one feature).

#include "ObjArrayPtr.h"
#include "PvAttribStore/Records.h"
#include "PvAttribStore_export.h"
#include "XmlNodeStore/XmlNodeStore.h"

class CAttQdCode;
class CAttDeNode;
class CAttDeCode;

class PVATTRIBSTORE_EXPORT CAttHisNode : public CXMLComposite {
    DECLARE_XMLCLASS(CAttHisNode)

public:
    CAttHisNode();
    ~CAttHisNode() override;

    // The first library node of that code; null when none (nothing is created).
    CAttQdCode* GetQdCodeNode(const CString& qdCode);
    // The history's own rate node ("定额"), created when missing.
    CAttDeNode* GetDeNode();
    // The rate book node of the remembered bill item with that index under the
    // current bill library, created below that bill item when missing; null when
    // the index is empty or not remembered.
    CAttDeCode* GetDeCodeNode(const CString& qdIndex, const CString& deCode);
    // Empties the array, then appends a copy of the record of every bill item
    // directly below this node whose index is the code and three more bytes.
    bool GetHisQdInfo(const CString& qdCode, ObjArrayPtr<QdInfoStruct>& records);
};

class PVATTRIBSTORE_EXPORT CAttMarkNode : public CXMLComposite {
    DECLARE_XMLCLASS(CAttMarkNode)

public:
    CAttMarkNode();
    ~CAttMarkNode() override;

    // The first library node of that code; null when none.
    CAttQdCode* GetQdCodeNode(const CString& qdCode);
};

class PVATTRIBSTORE_EXPORT CAttMarkItem : public CXMLComposite {
    DECLARE_XMLCLASS(CAttMarkItem)

public:
    CAttMarkItem();  // item name and node name "特征项"
    ~CAttMarkItem() override;

    CString GetQdIndex() const;  // "index"
    void SetQdIndex(const CString& qdIndex);
    // "LastAttName": the item whose attributes supply the values marked "默认".
    CString GetLastAttName() const;
    void SetLastAttName(const CString& path);

    // Appends one record per feature, in document order.
    bool GetMarkInfo(ObjArrayPtr<MarkStruct>& records);
    // Appends one feature per non-null record, after the existing ones.
    void SetMarkInfo(const ObjArrayPtr<MarkStruct>& records);
};

class PVATTRIBSTORE_EXPORT CAttMarkVal : public CXMLBase {
    DECLARE_XMLCLASS(CAttMarkVal)

public:
    CAttMarkVal();  // item name and node name "特征值"
    ~CAttMarkVal() override;

    void GetMarkInfo(MarkStruct& record) const;
    void SetMarkInfo(const MarkStruct& record);
};
