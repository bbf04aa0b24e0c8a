// Bill and rate item nodes: code nodes per library, items, records and lists.
#include "PvAttribStore/BillNodes.h"

#include <memory>

#include "PvAttribStore/HisMarkNodes.h"
#include "record_attributes.h"
#include "store_text.h"
#include "tree_walk.h"

using pv::attribstore::FirstChildOrNew;
using pv::attribstore::NumberOf;
using pv::xmlstore::FirstChildOf;
using pv::xmlstore::ForEachChildOf;

namespace {

// A node lacking the attribute yields an empty text and so compares equal to an empty code.
CString CodeOf(const CXMLBase& node, const char* attribute) {
    CString code;
    node.GetAttText(attribute, code);
    return code;
}

// The first code node of class Code whose code attribute equals the code; a
// missing one is made with the code asked for (not the current library's, which
// would answer with another library's items and add a duplicate per request).
template <class Code>
Code* FindOrAddCodeNode(CXMLComposite& parent, const char* attribute, const CString& code) {
    // Only direct children of the class Code are compared, and the first match wins.
    if (Code* found = FirstChildOf<Code>(parent, [&](const Code& node) { return CodeOf(node, attribute) == code; }))
        return found;
    auto created = std::make_unique<Code>();
    // Set before the adoption, so that the next request for this code finds the node and adds no
    // second one.
    created->SetAttText(attribute, code);
    return pv::attribstore::AdoptChild(parent, std::move(created));
}

// One new entry per item of class Item below the node, filled by fill(item, entry).
template <class Item, class Entry, class Fill>
bool AppendEntries(CXMLBase& node, ObjArrayPtr<Entry>& entries, Fill&& fill) {
    // Entries are added behind those already in the list; clearing is left to the caller, as
    // CIAttHis::GetAllQdInfo does. Children of other classes are skipped.
    return ForEachChildOf<Item>(node, [&](Item& item) {
        auto entry = std::make_unique<Entry>();
        fill(item, *entry);
        // The entry is owned here until it is filled; release() then passes it to the list, which
        // holds plain pointers.
        entries.Add(entry.release());
        return true;
    });
}

}  // namespace

// --- CAttQdNode ---------------------------------------------------------------

IMPLEMENT_XMLCLASS(CAttQdNode, CXMLComposite, "3_1_7", -1)

CAttQdNode::CAttQdNode() { SetItemName("清单"); }
CAttQdNode::~CAttQdNode() = default;

// The bill methods of this class all come through here, so even a query for an unknown library
// leaves an empty code node behind. Null is left for the case that the new node could not be
// adopted.
CAttQdCode* CAttQdNode::GetQdCodeNode(const CString& qdCode) {
    return FindOrAddCodeNode<CAttQdCode>(*this, "QdCode", qdCode);
}

// False means there was no code node to ask or its walk failed; a library node just added simply
// has no bills to contribute.
bool CAttQdNode::GetAllQdInfo(const CString& qdCode, ObjArrayPtr<QdItemStruct>& items) {
    CAttQdCode* code = GetQdCodeNode(qdCode);
    return code && code->GetAllQdInfo(items);
}

bool CAttQdNode::GetAllQtxmQdInfo(const CString& qdCode, ObjArrayPtr<QtxmQdItemStruct>& items) {
    CAttQdCode* code = GetQdCodeNode(qdCode);
    return code && code->GetAllQtxmQdInfo(items);
}

// Two libraries are involved: qdCode selects the bills among which qdId is looked up, deCode the
// rates below the bill found.
bool CAttQdNode::GetAllDeInfo(const CString& qdCode, int qdId, const CString& deCode,
                              ObjArrayPtr<DeItemStruct>& items) {
    CAttQdCode* code = GetQdCodeNode(qdCode);
    return code && code->GetAllDeInfo(qdId, deCode, items);
}

bool CAttQdNode::GetAllQtxmDeInfo(const CString& qdCode, int qdId, const CString& deCode,
                                  ObjArrayPtr<QtxmDeItemStruct>& items) {
    CAttQdCode* code = GetQdCodeNode(qdCode);
    return code && code->GetAllQtxmDeInfo(qdId, deCode, items);
}

// Looks up by number, which is meaningful only together with the library code: another library may
// use the same number for another bill.
CAttQdItem* CAttQdNode::GetQdItem(const CString& qdCode, int qdId) {
    CAttQdCode* code = GetQdCodeNode(qdCode);
    return code ? code->GetQdItem(qdId) : nullptr;
}

// Looks up by the index text of the bill's record, in contrast to the overload that takes the
// number.
CAttQdItem* CAttQdNode::GetQdItem(const CString& qdCode, const CString& qdIndex) {
    CAttQdCode* code = GetQdCodeNode(qdCode);
    return code ? code->GetQdItem(qdIndex) : nullptr;
}

// Passes down one level at a time, from bill library to bill, to rate library, to rate; the first
// level without a match makes the result null.
CAttDeItem* CAttQdNode::GetDeItem(const CString& qdCode, int qdId, const CString& deCode, int deId) {
    CAttQdCode* code = GetQdCodeNode(qdCode);
    return code ? code->GetDeItem(qdId, deCode, deId) : nullptr;
}

// --- CAttQdCode ---------------------------------------------------------------

IMPLEMENT_XMLCLASS(CAttQdCode, CXMLComposite, "3_1_13", -1)

CAttQdCode::CAttQdCode() { SetItemName("清单库"); }
CAttQdCode::~CAttQdCode() = default;

CString CAttQdCode::GetQdCode() const { return CodeOf(*this, "QdCode"); }
void CAttQdCode::SetQdCode(const CString& qdCode) { SetAttText("QdCode", qdCode); }

// A plain search through the children that adds nothing, unlike the lookups of code nodes; the
// caller has to cope with null.
CAttQdItem* CAttQdCode::GetQdItem(int qdId) {
    return FirstChildOf<CAttQdItem>(*this, [&](const CAttQdItem& item) { return item.GetQdId() == qdId; });
}

// An empty index would match the first bill that has none. The history therefore turns empty
// indexes away before it calls this.
CAttQdItem* CAttQdCode::GetQdItem(const CString& qdIndex) {
    return FirstChildOf<CAttQdItem>(*this, [&](const CAttQdItem& item) { return item.GetQdIndex() == qdIndex; });
}

// Bills and mark items are both children of this class of node and both carry an index; the class
// asked for keeps the two apart.
CAttMarkItem* CAttQdCode::GetQdMark(const CString& qdIndex) {
    return FirstChildOf<CAttMarkItem>(*this, [&](const CAttMarkItem& item) { return item.GetQdIndex() == qdIndex; });
}

// Leaves the entry's library code unset, as CIAttHis::GetAllQdInfo supplies it afterwards.
bool CAttQdCode::GetAllQdInfo(ObjArrayPtr<QdItemStruct>& items) {
    return AppendEntries<CAttQdItem>(*this, items, [](const CAttQdItem& item, QdItemStruct& entry) {
        entry.qdId = item.GetQdId();
        item.GetQdInfo(entry.info);
    });
}

// The same walk as GetAllQdInfo, but with the extended record, which includes the plain one.
bool CAttQdCode::GetAllQtxmQdInfo(ObjArrayPtr<QtxmQdItemStruct>& items) {
    return AppendEntries<CAttQdItem>(*this, items, [](const CAttQdItem& item, QtxmQdItemStruct& entry) {
        entry.qdId = item.GetQdId();
        item.GetQtxmQdInfo(entry.info);
    });
}

// The node already stands for one library, so qdCode here is the code of a bill.
bool CAttQdCode::GetOneQdInfo(const CString& qdCode, ObjArrayPtr<QdInfoStruct>& records) {
    return pv::attribstore::CopyBillRecordsOfCode(*this, qdCode, records);
}

// An unknown bill gives null, whereas an unknown rate library below an existing bill is added on
// the spot.
CAttDeCode* CAttQdCode::GetDeCodeNode(int qdId, const CString& deCode) {
    CAttQdItem* item = GetQdItem(qdId);
    CAttDeNode* deNode = item ? item->GetDeNode() : nullptr;
    return deNode ? deNode->GetDeCodeNode(deCode) : nullptr;
}

// For an unknown bill the result is false and the list stays as it was.
bool CAttQdCode::GetAllDeInfo(int qdId, const CString& deCode, ObjArrayPtr<DeItemStruct>& items) {
    CAttQdItem* item = GetQdItem(qdId);
    return item && item->GetAllDeInfo(deCode, items);
}

bool CAttQdCode::GetAllQtxmDeInfo(int qdId, const CString& deCode, ObjArrayPtr<QtxmDeItemStruct>& items) {
    CAttQdItem* item = GetQdItem(qdId);
    return item && item->GetAllQtxmDeInfo(deCode, items);
}

CAttDeItem* CAttQdCode::GetDeItem(int qdId, const CString& deCode, int deId) {
    CAttQdItem* item = GetQdItem(qdId);
    return item ? item->GetDeItem(deCode, deId) : nullptr;
}

// --- CAttQdItem ---------------------------------------------------------------

IMPLEMENT_XMLCLASS(CAttQdItem, CXMLComposite, "3_1_8", -1)

CAttQdItem::CAttQdItem() { SetItemName("清单项"); }
CAttQdItem::~CAttQdItem() = default;

// The number belongs to the node, not to the record: SetQdInfo does not assign it, and
// CIAttHis::AddQdItem clears the node index to rid a clone of its source's number.
int CAttQdItem::GetQdId() const { return NumberOf(*this); }
// Read from the attribute at each call, so a record written by SetQdInfo takes effect in the next
// lookup by index.
CString CAttQdItem::GetQdIndex() const { return CodeOf(*this, "index"); }

void CAttQdItem::GetQdInfo(QdInfoStruct& info) const { pv::attribstore::ReadItemFields(*this, info); }
void CAttQdItem::SetQdInfo(const QdInfoStruct& info) { pv::attribstore::WriteItemFields(*this, info); }

// The extended record embeds the plain one as QdInfo, so it takes two reads: first the embedded
// part, then the fields that exist only in the extended form.
void CAttQdItem::GetQtxmQdInfo(QtxmQdInfoStruct& info) const {
    pv::attribstore::ReadItemFields(*this, info.QdInfo);
    pv::attribstore::ReadQtxmFields(*this, info);
}

// Mirrors GetQtxmQdInfo and has to stay in step with it: a part written here but not read there
// would be lost on the way back.
void CAttQdItem::SetQtxmQdInfo(const QtxmQdInfoStruct& info) {
    pv::attribstore::WriteItemFields(*this, info.QdInfo);
    pv::attribstore::WriteQtxmFields(*this, info);
}

// Writes through WriteQtxmOtherFields alone and leaves out the two writers of SetQtxmQdInfo, so
// info need not hold a complete record.
void CAttQdItem::SetQtxmOtherInfo(const QtxmQdInfoStruct& info) { pv::attribstore::WriteQtxmOtherFields(*this, info); }

// May add the rate node to the bill, so the methods below that go through it can change the tree
// although they only ask.
CAttDeNode* CAttQdItem::GetDeNode() { return FirstChildOrNew<CAttDeNode>(*this); }

bool CAttQdItem::GetAllDeInfo(const CString& deCode, ObjArrayPtr<DeItemStruct>& items) {
    CAttDeNode* deNode = GetDeNode();
    return deNode && deNode->GetAllDeInfo(deCode, items);
}

bool CAttQdItem::GetAllQtxmDeInfo(const CString& deCode, ObjArrayPtr<QtxmDeItemStruct>& items) {
    CAttDeNode* deNode = GetDeNode();
    return deNode && deNode->GetAllQtxmDeInfo(deCode, items);
}

// The rate number is looked up within the library deCode of this bill only.
CAttDeItem* CAttQdItem::GetDeItem(const CString& deCode, int deId) {
    CAttDeNode* deNode = GetDeNode();
    return deNode ? deNode->GetDeItem(deCode, deId) : nullptr;
}

// Does not touch the bill itself: info goes to the rates it holds in the library deCode.
bool CAttQdItem::SetQtxmDeOtherInfo(const CString& deCode, const QtxmQdInfoStruct& info) {
    CAttDeNode* deNode = GetDeNode();
    return deNode && deNode->SetQtxmDeOtherInfo(deCode, info);
}

// --- CAttDeNode ---------------------------------------------------------------

IMPLEMENT_XMLCLASS(CAttDeNode, CXMLComposite, "3_1_11", -1)

CAttDeNode::CAttDeNode() { SetItemName("定额"); }
CAttDeNode::~CAttDeNode() = default;

// The counterpart of CAttQdNode::GetQdCodeNode for rates, with the same effect: an unknown code is
// added, not reported as missing.
CAttDeCode* CAttDeNode::GetDeCodeNode(const CString& deCode) {
    return FindOrAddCodeNode<CAttDeCode>(*this, "DeCode", deCode);
}

bool CAttDeNode::GetAllDeInfo(const CString& deCode, ObjArrayPtr<DeItemStruct>& items) {
    CAttDeCode* code = GetDeCodeNode(deCode);
    return code && code->GetAllDeInfo(items);
}

bool CAttDeNode::GetAllQtxmDeInfo(const CString& deCode, ObjArrayPtr<QtxmDeItemStruct>& items) {
    CAttDeCode* code = GetDeCodeNode(deCode);
    return code && code->GetAllQtxmDeInfo(items);
}

CAttDeItem* CAttDeNode::GetDeItem(const CString& deCode, int deId) {
    CAttDeCode* code = GetDeCodeNode(deCode);
    return code ? code->GetDeItem(deId) : nullptr;
}

// Reaches the rates of one library; those under other rate codes keep their fields.
bool CAttDeNode::SetQtxmDeOtherInfo(const CString& deCode, const QtxmQdInfoStruct& info) {
    CAttDeCode* code = GetDeCodeNode(deCode);
    return code && code->SetQtxmDeOtherInfo(info);
}

// --- CAttDeCode ---------------------------------------------------------------

IMPLEMENT_XMLCLASS(CAttDeCode, CXMLComposite, "3_1_14", -1)

CAttDeCode::CAttDeCode() { SetItemName("定额库"); }
CAttDeCode::~CAttDeCode() = default;

CString CAttDeCode::GetDeCode() const { return CodeOf(*this, "DeCode"); }
void CAttDeCode::SetDeCode(const CString& deCode) { SetAttText("DeCode", deCode); }

// Searches this library node only, so the same number may occur again under another bill or
// another rate code.
CAttDeItem* CAttDeCode::GetDeItem(int deId) {
    return FirstChildOf<CAttDeItem>(*this, [&](const CAttDeItem& item) { return item.GetDeId() == deId; });
}

// Appends one entry per rate in the order of the children, with the number taken from the node and
// the record from its attributes.
bool CAttDeCode::GetAllDeInfo(ObjArrayPtr<DeItemStruct>& items) {
    return AppendEntries<CAttDeItem>(*this, items, [](const CAttDeItem& item, DeItemStruct& entry) {
        entry.deId = item.GetDeId();
        item.GetDeInfo(entry.info);
    });
}

bool CAttDeCode::GetAllQtxmDeInfo(ObjArrayPtr<QtxmDeItemStruct>& items) {
    return AppendEntries<CAttDeItem>(*this, items, [](const CAttDeItem& item, QtxmDeItemStruct& entry) {
        entry.deId = item.GetDeId();
        item.GetQtxmDeInfo(entry.info);
    });
}

// Gives one and the same info to all rate items of this node. Returning true from the callback
// lets the walk go on to the next rate.
bool CAttDeCode::SetQtxmDeOtherInfo(const QtxmQdInfoStruct& info) {
    return ForEachChildOf<CAttDeItem>(*this, [&](CAttDeItem& item) {
        item.SetQtxmDeOtherInfo(info);
        return true;
    });
}

// --- CAttDeItem ---------------------------------------------------------------

IMPLEMENT_XMLCLASS(CAttDeItem, CXMLComposite, "3_1_12", -1)

CAttDeItem::CAttDeItem() { SetItemName("定额项"); }
CAttDeItem::~CAttDeItem() = default;

// Like a bill's number, it comes from the node and is not part of the record that SetDeInfo
// writes.
int CAttDeItem::GetDeId() const { return NumberOf(*this); }

void CAttDeItem::GetDeInfo(DeInfoStruct& info) const { pv::attribstore::ReadItemFields(*this, info); }
void CAttDeItem::SetDeInfo(const DeInfoStruct& info) { pv::attribstore::WriteItemFields(*this, info); }

// Reads the embedded DeInfo and the extended fields separately, as CAttQdItem does for bills.
void CAttDeItem::GetQtxmDeInfo(QtxmDeInfoStruct& info) const {
    pv::attribstore::ReadItemFields(*this, info.DeInfo);
    pv::attribstore::ReadQtxmFields(*this, info);
}

// Both parts are written, so a caller that means to change only some fields should start from a
// record filled by GetQtxmDeInfo.
void CAttDeItem::SetQtxmDeInfo(const QtxmDeInfoStruct& info) {
    pv::attribstore::WriteItemFields(*this, info.DeInfo);
    pv::attribstore::WriteQtxmFields(*this, info);
}

// Takes the bill's structure, not the rate's, because CAttQdItem::SetQtxmDeOtherInfo passes a
// single record down to its rates.
void CAttDeItem::SetQtxmDeOtherInfo(const QtxmQdInfoStruct& info) {
    pv::attribstore::WriteQtxmOtherFields(*this, info);
}
