#pragma once
// Bill, rate and feature records to and from the attributes of their nodes.

#include "ObjArrayPtr.h"
#include "PvAttribStore/Records.h"
#include "XmlNodeStore/XmlNodeStore.h"

namespace pv::attribstore {

// "index", "name", "danwei", "formula", "danweiid", "ReadAnnex", in this order.
// A missing text attribute leaves its field as it was; a missing number reads 0.
void ReadItemFields(const CXMLBase& node, ItemInfoFields& fields);
void WriteItemFields(CXMLBase& node, const ItemInfoFields& fields);

// "Result", "SysCode", "Position", "ItemName", in this order.
void ReadQtxmFields(const CXMLBase& node, QtxmFields& fields);
void WriteQtxmFields(CXMLBase& node, const QtxmFields& fields);

// "formula" and the other-item fields only.
void WriteQtxmOtherFields(CXMLBase& node, const QtxmQdInfoStruct& info);

// The node index read as a number: a bill or rate item's number.
int NumberOf(const CXMLBase& node);

// Empties the array, then appends a copy of the record of every bill item
// directly below the node whose index text is the bill code followed by three
// more bytes.
bool CopyBillRecordsOfCode(CXMLBase& node, const CString& qdCode, ObjArrayPtr<QdInfoStruct>& records);

}  // namespace pv::attribstore
