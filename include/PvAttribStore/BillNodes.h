#pragma once
// Bill items (清单) and rate items (定额) of a component item, kept per bill
// library and per rate book:
//   bill mode: item > CAttQdNode > CAttQdCode (per library) > CAttQdItem >
//              CAttDeNode > CAttDeCode (per rate book) > CAttDeItem
//   rate mode: item > CAttDeNode > CAttDeCode > CAttDeItem
// The same classes form the history. A bill or rate item's number is its node
// index read as a decimal number (0 when empty). List operations append new
// records that the caller's array owns.

#include "ObjArrayPtr.h"
#include "PvAttribStore/Records.h"
#include "PvAttribStore_export.h"
#include "XmlNodeStore/XmlNodeStore.h"

class CAttMarkItem;
class CAttQdCode;
class CAttDeNode;
class CAttQdItem;
class CAttDeItem;
class CAttDeCode;

class PVATTRIBSTORE_EXPORT CAttQdNode : public CXMLComposite {
    DECLARE_XMLCLASS(CAttQdNode)

public:
    CAttQdNode();  // item name "清单"
    ~CAttQdNode() override;

    // The first library node of that code; a missing one is created with that
    // code and appended.
    CAttQdCode* GetQdCodeNode(const CString& qdCode);

    bool GetAllQdInfo(const CString& qdCode, ObjArrayPtr<QdItemStruct>& items);
    bool GetAllQtxmQdInfo(const CString& qdCode, ObjArrayPtr<QtxmQdItemStruct>& items);
    bool GetAllDeInfo(const CString& qdCode, int qdId, const CString& deCode, ObjArrayPtr<DeItemStruct>& items);
    bool GetAllQtxmDeInfo(const CString& qdCode, int qdId, const CString& deCode, ObjArrayPtr<QtxmDeItemStruct>& items);
    CAttQdItem* GetQdItem(const CString& qdCode, int qdId);
    CAttQdItem* GetQdItem(const CString& qdCode, const CString& qdIndex);
    CAttDeItem* GetDeItem(const CString& qdCode, int qdId, const CString& deCode, int deId);
};

class PVATTRIBSTORE_EXPORT CAttQdCode : public CXMLComposite {
    DECLARE_XMLCLASS(CAttQdCode)

public:
    CAttQdCode();  // item name "清单库"
    ~CAttQdCode() override;

    CString GetQdCode() const;  // "QdCode"
    void SetQdCode(const CString& qdCode);

    // The first bill item of that number / index text; null when none.
    CAttQdItem* GetQdItem(int qdId);
    CAttQdItem* GetQdItem(const CString& qdIndex);
    // The first mark item of that bill index (in the mark tree); null when none.
    CAttMarkItem* GetQdMark(const CString& qdIndex);

    // Append one entry per bill item, in document order.
    bool GetAllQdInfo(ObjArrayPtr<QdItemStruct>& items);
    bool GetAllQtxmQdInfo(ObjArrayPtr<QtxmQdItemStruct>& items);
    // Empties the array, then appends a copy of the record of every bill item
    // whose index text is the bill code followed by three more bytes.
    bool GetOneQdInfo(const CString& qdCode, ObjArrayPtr<QdInfoStruct>& records);

    // Through the bill item of that number; false or null when it is missing.
    CAttDeCode* GetDeCodeNode(int qdId, const CString& deCode);
    bool GetAllDeInfo(int qdId, const CString& deCode, ObjArrayPtr<DeItemStruct>& items);
    bool GetAllQtxmDeInfo(int qdId, const CString& deCode, ObjArrayPtr<QtxmDeItemStruct>& items);
    CAttDeItem* GetDeItem(int qdId, const CString& deCode, int deId);
};

class PVATTRIBSTORE_EXPORT CAttQdItem : public CXMLComposite {
    DECLARE_XMLCLASS(CAttQdItem)

public:
    CAttQdItem();  // item name "清单项"
    ~CAttQdItem() override;

    int GetQdId() const;
    CString GetQdIndex() const;  // "index"

    void GetQdInfo(QdInfoStruct& info) const;
    void SetQdInfo(const QdInfoStruct& info);
    void GetQtxmQdInfo(QtxmQdInfoStruct& info) const;
    void SetQtxmQdInfo(const QtxmQdInfoStruct& info);
    // Writes only the formula and the other-item fields; the rest stays.
    void SetQtxmOtherInfo(const QtxmQdInfoStruct& info);

    // The bill item's rate node, created when missing.
    CAttDeNode* GetDeNode();
    bool GetAllDeInfo(const CString& deCode, ObjArrayPtr<DeItemStruct>& items);
    bool GetAllQtxmDeInfo(const CString& deCode, ObjArrayPtr<QtxmDeItemStruct>& items);
    CAttDeItem* GetDeItem(const CString& deCode, int deId);
    // Hands the formula and the other-item fields on to every rate item of the book.
    bool SetQtxmDeOtherInfo(const CString& deCode, const QtxmQdInfoStruct& info);
};

class PVATTRIBSTORE_EXPORT CAttDeNode : public CXMLComposite {
    DECLARE_XMLCLASS(CAttDeNode)

public:
    CAttDeNode();  // item name "定额"
    ~CAttDeNode() override;

    // The first rate book node of that code; a missing one is created with that
    // code and appended.
    CAttDeCode* GetDeCodeNode(const CString& deCode);

    bool GetAllDeInfo(const CString& deCode, ObjArrayPtr<DeItemStruct>& items);
    bool GetAllQtxmDeInfo(const CString& deCode, ObjArrayPtr<QtxmDeItemStruct>& items);
    CAttDeItem* GetDeItem(const CString& deCode, int deId);
    bool SetQtxmDeOtherInfo(const CString& deCode, const QtxmQdInfoStruct& info);
};

class PVATTRIBSTORE_EXPORT CAttDeCode : public CXMLComposite {
    DECLARE_XMLCLASS(CAttDeCode)

public:
    CAttDeCode();  // item name "定额库"
    ~CAttDeCode() override;

    CString GetDeCode() const;  // "DeCode"
    void SetDeCode(const CString& deCode);

    CAttDeItem* GetDeItem(int deId);
    bool GetAllDeInfo(ObjArrayPtr<DeItemStruct>& items);
    bool GetAllQtxmDeInfo(ObjArrayPtr<QtxmDeItemStruct>& items);
    bool SetQtxmDeOtherInfo(const QtxmQdInfoStruct& info);
};

class PVATTRIBSTORE_EXPORT CAttDeItem : public CXMLComposite {
    DECLARE_XMLCLASS(CAttDeItem)

public:
    CAttDeItem();  // item name "定额项"
    ~CAttDeItem() override;

    int GetDeId() const;

    void GetDeInfo(DeInfoStruct& info) const;
    void SetDeInfo(const DeInfoStruct& info);
    void GetQtxmDeInfo(QtxmDeInfoStruct& info) const;
    void SetQtxmDeInfo(const QtxmDeInfoStruct& info);
    // Takes over the bill item's formula and other-item fields; the rest stays.
    void SetQtxmDeOtherInfo(const QtxmQdInfoStruct& info);
};
