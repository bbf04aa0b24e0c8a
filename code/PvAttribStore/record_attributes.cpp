/*
 * Copies record fields to and from node attributes, one read function matching each write function
 * by attribute name. Numbers travel as decimal text through ReadNumber and NumberText.
 * CopyBillRecordsOfCode instead collects whole records from the child nodes whose bill code
 * matches.
 */
#include "record_attributes.h"

#include <memory>

#include "PvAttribStore/BillNodes.h"
#include "store_text.h"

namespace pv::attribstore {
namespace {

int ReadNumber(const CXMLBase& node, const char* name) {
    // Starts empty, so an absent attribute reaches DecimalInt as an empty text and reads 0.
    CString text;
    node.GetAttText(name, text);
    return DecimalInt(text);
}

CString NumberText(int number) {
    CString text;
    text.Format("%d", number);
    return text;
}

}  // namespace

void ReadItemFields(const CXMLBase& node, ItemInfoFields& fields) {
    node.GetAttText("index", fields.index);
    node.GetAttText("name", fields.name);
    node.GetAttText("danwei", fields.danwei);
    node.GetAttText("formula", fields.formula);
    fields.danweiid = ReadNumber(node, "danweiid");
    fields.ReadAnnex = ReadNumber(node, "ReadAnnex");
}

// The names must stay equal to those in ReadItemFields; a name changed on one side only would lose
// that field on the next read.
void WriteItemFields(CXMLBase& node, const ItemInfoFields& fields) {
    node.SetAttText("index", fields.index);
    node.SetAttText("name", fields.name);
    node.SetAttText("danwei", fields.danwei);
    node.SetAttText("formula", fields.formula);
    node.SetAttText("danweiid", NumberText(fields.danweiid));
    node.SetAttText("ReadAnnex", NumberText(fields.ReadAnnex));
}

void ReadQtxmFields(const CXMLBase& node, QtxmFields& fields) {
    node.GetAttText("Result", fields.Result);
    node.GetAttText("SysCode", fields.SysCode);
    node.GetAttText("Position", fields.Position);
    node.GetAttText("ItemName", fields.ItemName);
}

void WriteQtxmFields(CXMLBase& node, const QtxmFields& fields) {
    node.SetAttText("Result", fields.Result);
    node.SetAttText("SysCode", fields.SysCode);
    node.SetAttText("Position", fields.Position);
    node.SetAttText("ItemName", fields.ItemName);
}

void WriteQtxmOtherFields(CXMLBase& node, const QtxmQdInfoStruct& info) {
    // The formula comes from the nested QdInfo, while the four other attributes come from the
    // QtxmFields part of info.
    node.SetAttText("formula", info.QdInfo.formula);
    WriteQtxmFields(node, info);
}

int NumberOf(const CXMLBase& node) { return DecimalInt(node.GetNodeIndex()); }

bool CopyBillRecordsOfCode(CXMLBase& node, const CString& qdCode, ObjArrayPtr<QdInfoStruct>& records) {
    records.RemoveAll();
    return pv::xmlstore::ForEachChildOf<CAttQdItem>(node, [&](const CAttQdItem& item) {
        // Index "ABC001" has the code "ABC" and matches only that. An index of three bytes or
        // fewer has an empty code, so it matches only an empty qdCode.
        if (BillCodeOf(item.GetQdIndex()) != qdCode) return;
        // Each match gets a newly allocated record, whose pointer is handed over to the array.
        auto record = std::make_unique<QdInfoStruct>();
        item.GetQdInfo(*record);
        records.Add(record.release());
    });
}

}  // namespace pv::attribstore
