#pragma once
// The report order of the bills: component classes in the order of the type table,
// calculation items as weight, surface area, exposed area, bolt kinds as the bolt
// table lists them (anchor bolts after every other bolt), every other text in
// natural order. Equal records of the physical quantity summary and the material
// detail are counted on their first record; equal steel classification records
// add up.

#include <algorithm>
#include <vector>

#include "SheetFacts/BillRecords.h"
#include "SheetFacts_export.h"
#include "mfc/arrays.h"

namespace sheetfacts {

// The order number of a large or small component class; 15 for a name the table
// does not hold.
SHEETFACTS_EXPORT int TypeOrder(const CString& className);
// The order of a large class among large classes, so that each one's records stay
// together: a large class of the table by its row; a small class of the table used as a
// large class (檩条, 拉条, 系杆 ...) after its row's large class in the row's order;
// any other name after the table. Names of one order number are told apart by name.
SHEETFACTS_EXPORT int LargeClassOrder(const CString& className);
// "重量" 1, "外表面积" 2, "外露面积" 3, any other 4.
SHEETFACTS_EXPORT int ItemOrder(const CString& itemName);
// The bolt kinds of the vocabulary before "锚栓" in their order, 1 to 5; any other 6.
SHEETFACTS_EXPORT int BoltKindOrder(const CString& boltKind);

// Negative, zero or positive as a sorts before, with or after b.
SHEETFACTS_EXPORT int Compare(const CRecord_SWL& a, const CRecord_SWL& b);
SHEETFACTS_EXPORT int Compare(const CRecord_GCHZ& a, const CRecord_GCHZ& b);
SHEETFACTS_EXPORT int Compare(const CRecord_GJCL& a, const CRecord_GJCL& b);
SHEETFACTS_EXPORT int Compare(const CRecord_LSLM& a, const CRecord_LSLM& b);

// Puts record after the last record that does not sort after it (equal records keep
// their arrival order), found by halving: a bill of thousands of rows is built in
// n log n comparisons. The array takes it over.
template <class Record>
void InsertSorted(std::vector<Record*>& bill, Record* record) {
    const auto at = std::upper_bound(bill.begin(), bill.end(), record,
                                     [](const Record* a, const Record* b) { return Compare(*a, *b) < 0; });
    bill.insert(at, record);
}

// Sorts a gathered bill into the order InsertSorted gives it record by record (equal
// records keep their arrival order), each text converted and ranked once: the way to
// order a whole bill.
SHEETFACTS_EXPORT void SortBill(std::vector<CRecord_SWL*>& bill);
SHEETFACTS_EXPORT void SortBill(std::vector<CRecord_GJCL*>& bill);
SHEETFACTS_EXPORT void SortBill(std::vector<CRecord_LSLM*>& bill);

// The steel classification summary's insertion: an equal record takes the new one's
// quantity, and the new record is deleted. Returns the bill's record that holds the
// quantity.
SHEETFACTS_EXPORT CRecord_GCHZ* InsertMerging(std::vector<CRecord_GCHZ*>& bill, CRecord_GCHZ* record);
// The same for a weight (kg) of a steel given by its section kind name, size and grade.
SHEETFACTS_EXPORT CRecord_GCHZ* InsertMerging(std::vector<CRecord_GCHZ*>& bill, const CString& name,
                                              const CString& size, const CString& material, double weight);

// Whether a record that counts equal records also takes their handles (the report
// program lists them; the component manager shows each record's own handle).
enum class MergedHandles { Join, Keep };

// Counts equal records on the nearest earlier one of the same attribute name: it
// takes their count (and, joined, their handles), they keep count 0.
SHEETFACTS_EXPORT void MergeGathered(std::vector<CRecord_SWL*>& bill, MergedHandles handles = MergedHandles::Join);
SHEETFACTS_EXPORT void MergeGathered(std::vector<CRecord_GJCL*>& bill, MergedHandles handles = MergedHandles::Join);

}  // namespace sheetfacts
