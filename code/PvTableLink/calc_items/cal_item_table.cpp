// Rows of a calculation-item table, read from the attribute store.
#include "PvAttribStore/AttData.h"
#include "PvAttribStore/InterItem.h"
#include "PvSysStore/ComPar.h"
#include "PvTableLink/CalItemTable.h"

namespace {

// Walks the rows by position in both directions. With three rows, Next after the last gives index
// 3 and Prev before the first gives -1; IsDone is true at both ends and CurrentItem is then null.
class RowIterator final : public Iterator<CCalItemRecord*> {
public:
    explicit RowIterator(const ObjArrayPtr<CCalItemRecord>& rows) : rows_(rows) {}

    void First() override { index_ = rows_.IsEmpty() ? -1 : 0; }
    void Next() override { ++index_; }
    bool IsDone() const override { return index_ < 0 || index_ >= rows_.GetSize(); }
    CCalItemRecord* CurrentItem() const override { return IsDone() ? nullptr : rows_.GetAt(index_); }
    void Prev() override { --index_; }
    void Last() override { index_ = rows_.GetSize() - 1; }

private:
    // A reference to the table's own array, not a copy: the iterator must not outlive the table.
    const ObjArrayPtr<CCalItemRecord>& rows_;
    INT_PTR index_ = -1;
};

CCalItemRecord* RateRow(const CString& itemPath, const DeItemStruct& rate) {
    auto* row = new CCalItemRecord;
    row->itemPath = itemPath;
    row->formula = rate.info.formula;
    row->deNumber = rate.info.index;
    row->deName = rate.info.name;
    row->deUnit = rate.info.danwei;
    row->deUnitId = rate.info.danweiid;
    row->readAnnex = rate.info.ReadAnnex;
    row->nodeIndex = rate.deId;
    return row;
}

// Leaves the de fields at their defaults. nodeIndex holds the bill's id here but the rate's id in
// RateRow, so it has to be read together with isQdRow.
CCalItemRecord* BillRow(const CString& itemPath, const QdItemStruct& bill) {
    auto* row = new CCalItemRecord;
    row->itemPath = itemPath;
    row->formula = bill.info.formula;
    row->qdCode = bill.info.index;
    row->qdName = bill.info.name;
    row->qdUnit = bill.info.danwei;
    row->qdUnitId = bill.info.danweiid;
    row->isQdRow = 1;
    row->readAnnex = bill.info.ReadAnnex;
    row->nodeIndex = bill.qdId;
    return row;
}

// Adds one row per rate. When a bill is given, its code, name and unit are repeated on each rate
// row, so such a row can be understood without the bill row above it.
void AppendRates(ObjArrayPtr<CCalItemRecord>& rows, const CString& itemPath, int qdId, const QdItemStruct* bill) {
    ObjArrayPtr<DeItemStruct> rates;
    CInterItem::GetAllDeInfo(itemPath, qdId, rates);
    for (const DeItemStruct* rate : rates) {
        if (!rate) continue;
        CCalItemRecord* row = RateRow(itemPath, *rate);
        if (bill) {
            row->qdCode = bill->info.index;
            row->qdName = bill->info.name;
            row->qdUnit = bill->info.danwei;
            row->qdUnitId = bill->info.danweiid;
        }
        rows.Add(row);
    }
}

}  // namespace

bool CCalItemTable::Open(CString path, bool clear) {
    path_ = path;
    // With clear false the new rows follow the present ones, which lets several paths share one
    // table.
    if (clear) Clear();
    // Trims the local copy only: for "\A" the lookup uses "A" while path_ stays "\A".
    path.TrimLeft('\\');
    CStringArray items;
    CIAttData::GetAllItem(path, items);
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const CString& itemPath = items[i];
        if (ComPar.QdDeMode == 1) {
            // In this mode there are no bill rows: rates are asked for with -1 in place of a bill
            // id.
            AppendRates(rows_, itemPath, -1, nullptr);
            continue;
        }
        ObjArrayPtr<QdItemStruct> bills;
        CInterItem::GetAllQdInfo(itemPath, bills);
        for (const QdItemStruct* bill : bills) {
            if (!bill) continue;
            // The bill row goes in before its rates. An item with two bills, of three rates and
            // none, gives five rows: bill, three rates, bill.
            rows_.Add(BillRow(itemPath, *bill));
            AppendRates(rows_, itemPath, bill->qdId, bill);
        }
    }
    return true;
}

Iterator<CCalItemRecord*>* CCalItemTable::CreateIterator() const { return new RowIterator(rows_); }
