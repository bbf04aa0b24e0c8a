// Bill and rate items through the item facade, mirrored into the history.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "store_fixture.h"

namespace {

using pv::test::kBeam;
using pv::test::RateModeStoreTest;
using pv::test::StoreTest;

constexpr const char* kCode = "010606001";

// ReadAnnex is 1 so that a record read from an item, which keeps the flag, can be told from one
// read from the history, which returns 0.
QdInfoStruct Bill(const CString& index, const char* name) {
    QdInfoStruct bill;
    bill.index = index;
    bill.name = name;
    bill.danwei = "t";
    bill.formula = "GCL";
    bill.danweiid = 2;
    bill.ReadAnnex = 1;
    return bill;
}

// Unit, formula and unit id all differ from those in Bill, so a rate record filled from a bill's
// fields by mistake fails the comparison.
DeInfoStruct Rate(const char* index, const char* name) {
    DeInfoStruct rate;
    rate.index = index;
    rate.name = name;
    rate.danwei = "m2";
    rate.formula = "MJ";
    rate.danweiid = 3;
    rate.ReadAnnex = 1;
    return rate;
}

// The expected flag is a separate argument because it depends on where the record was read, not on
// what was stored: callers pass 1 for an item and 0 for the history.
void ExpectSameRecord(const ItemInfoFields& actual, const ItemInfoFields& expected, int readAnnex) {
    EXPECT_EQ(actual.index, expected.index);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.danwei, expected.danwei);
    EXPECT_EQ(actual.formula, expected.formula);
    EXPECT_EQ(actual.danweiid, expected.danweiid);
    EXPECT_EQ(actual.ReadAnnex, readAnnex);
}

std::vector<std::string> BillIndexes(const char* path) {
    ObjArrayPtr<QdItemStruct> bills;
    // The result is ignored, so an item without bills gives an empty list here and no test
    // failure.
    CInterItem::GetAllQdInfo(path, bills);
    std::vector<std::string> indexes;
    for (const QdItemStruct* bill : bills) indexes.push_back(bill->info.index.str());
    return indexes;
}

// Adds a new item to the secondary beams for a test that needs a second item.
CString NewSecondaryBeam() { return "钢结构\\梁\\次梁\\" + CIAttData::AddNewItem("钢结构\\梁\\次梁", "CL-1"); }

using BillItems = StoreTest;

TEST_F(BillItems, AddedBillsAreNumberedChangedAndRemembered) {
    const QdInfoStruct first = Bill(CInterItem::GetNextQdNum(kCode), "钢梁");
    EXPECT_EQ(first.index, "010606001001");
    const int firstId = CInterItem::AddQdItem(kBeam, first, "");
    // The second number must be asked for after the first bill is added. Numbers are counted from
    // the history, and it is the add that records 010606001001 there; asking twice beforehand
    // would give the same number.
    const QdInfoStruct second = Bill(CInterItem::GetNextQdNum(kCode), "钢梁二");
    EXPECT_EQ(second.index, "010606001002");
    const int secondId = CInterItem::AddQdItem(kBeam, second, "");
    ASSERT_GE(firstId, 1);
    ASSERT_GE(secondId, 1);
    EXPECT_NE(firstId, secondId);

    QdInfoStruct changed = first;
    changed.name = "焊接钢梁";
    // The change is made by id on the item but also reaches the history's record of the same
    // index, which the comparison with the remembered bill checks further down.
    ASSERT_TRUE(CInterItem::SetQdInfo(kBeam, firstId, changed));
    EXPECT_FALSE(CInterItem::SetQdInfo(kBeam, 99, changed));
    Reopen();

    ObjArrayPtr<QdItemStruct> bills;
    ASSERT_TRUE(CInterItem::GetAllQdInfo(kBeam, bills));
    ASSERT_EQ(bills.GetSize(), 2);
    EXPECT_EQ(bills[0]->qdCode, "GB2003");
    EXPECT_EQ(bills[0]->path, kBeam);
    EXPECT_EQ(bills[0]->qdId, firstId);
    ExpectSameRecord(bills[0]->info, changed, 1);
    ExpectSameRecord(bills[1]->info, second, 1);
    QdInfoStruct byIndex;
    // The CString makes this the lookup by bill index; the other form of the call takes the
    // numeric id that AddQdItem returned.
    ASSERT_TRUE(CInterItem::GetQdInfo(kBeam, CString("010606001002"), byIndex));
    EXPECT_EQ(byIndex.name, "钢梁二");

    ObjArrayPtr<QdItemStruct> remembered;
    ASSERT_TRUE(CIAttHis::GetAllQdInfo(remembered));
    ASSERT_EQ(remembered.GetSize(), 2);
    EXPECT_EQ(remembered[0]->qdCode, "GB2003");
    ExpectSameRecord(remembered[0]->info, changed, 0);  // the history keeps no read-annex flag
    EXPECT_EQ(CInterItem::GetNextQdNum(kCode), "010606001003");
}

TEST_F(BillItems, NextNumberFollowsTheLargestRemembered) {
    // The next index is the code plus one more than the largest number remembered under that code.
    // With 007 and 012 the answer is 013, and 010606002099 is passed over because it belongs to
    // another code. After 999 the number grows to four digits. The last case needs a numeric
    // comparison: as text 999 sorts after 1000, and 1000 would be handed out a second time.
    const struct {
        std::vector<const char*> remembered;
        const char* next;
    } cases[] = {
        {{}, "010606001001"},
        {{"010606001007", "010606001012", "010606002099"}, "010606001013"},
        {{"010606001999"}, "0106060011000"},
        {{"010606001999", "0106060011000"}, "0106060011001"},  // never an index already remembered
    };
    for (const auto& c : cases) {
        // Each case starts from a newly opened template; otherwise the indexes remembered by the
        // case before would count towards its maximum.
        OpenTemplate();
        for (const char* index : c.remembered) CIAttHis::AddQdItem(Bill(index, "x"), "");
        EXPECT_EQ(CInterItem::GetNextQdNum(kCode), c.next);
    }
}

TEST_F(BillItems, RateItemsOfABillAreMirroredIntoTheHistory) {
    const QdInfoStruct bill = Bill("010606001001", "钢梁");
    const int qdId = CInterItem::AddQdItem(kBeam, bill, "");
    const DeInfoStruct rate = Rate("A7-1", "除锈");
    const int deId = CInterItem::AddDeItem(kBeam, qdId, rate);
    ASSERT_GE(deId, 1);
    // No bill has the id 99, so the rate item has no place to go and the call reports -1 where a
    // success gives an id of at least 1.
    EXPECT_EQ(CInterItem::AddDeItem(kBeam, 99, rate), -1);

    ObjArrayPtr<DeItemStruct> rates;
    ASSERT_TRUE(CInterItem::GetAllDeInfo(kBeam, qdId, rates));
    ASSERT_EQ(rates.GetSize(), 1);
    EXPECT_EQ(rates[0]->qdCode, "GB2003");
    EXPECT_EQ(rates[0]->deCode, "DE2004");
    EXPECT_EQ(rates[0]->path, kBeam);
    EXPECT_EQ(rates[0]->qdId, qdId);
    EXPECT_EQ(rates[0]->deId, deId);
    ExpectSameRecord(rates[0]->info, rate, 1);

    DeInfoStruct changed = rate;
    changed.name = "喷砂除锈";
    ASSERT_TRUE(CInterItem::SetDeItem(kBeam, qdId, deId, changed));
    EXPECT_FALSE(CInterItem::SetDeItem(kBeam, qdId, 99, changed));
    Reopen();
    rates.RemoveAll();  // the history's list appends
    // The history is searched by the bill's index, whereas the item's own list is searched by path
    // and bill id. The changed name shows that SetDeItem wrote to both places.
    ASSERT_TRUE(CIAttHis::GetAllDeInfo("010606001001", rates));
    ASSERT_EQ(rates.GetSize(), 1);
    ExpectSameRecord(rates[0]->info, changed, 0);

    EXPECT_FALSE(CInterItem::DelDeItem(kBeam, qdId, 99));
    // Deleting a rate item also removes it from the remembered bill. This differs from deleting
    // the bill itself, which the history outlives.
    ASSERT_TRUE(CInterItem::DelDeItem(kBeam, qdId, deId));
    // An existing bill without rate items is a success with an empty list, not a failure.
    ASSERT_TRUE(CInterItem::GetAllDeInfo(kBeam, qdId, rates));
    EXPECT_EQ(rates.GetSize(), 0);
    ASSERT_TRUE(CIAttHis::GetAllDeInfo("010606001001", rates));
    EXPECT_EQ(rates.GetSize(), 0);  // the list above emptied the array

    // Deleting the bill leaves the history as it was.
    ASSERT_TRUE(CInterItem::DelQdItem(kBeam, qdId));
    EXPECT_FALSE(CInterItem::DelQdItem(kBeam, qdId));
    EXPECT_TRUE(BillIndexes(kBeam).empty());
    ObjArrayPtr<QdItemStruct> remembered;
    ASSERT_TRUE(CIAttHis::GetAllQdInfo(remembered));
    EXPECT_EQ(remembered.GetSize(), 1);
}

TEST_F(BillItems, ARememberedBillComesWithItsRateItemsAndAFreeNumber) {
    const CString other = NewSecondaryBeam();
    const int a = CInterItem::AddQdItem(kBeam, Bill("010606001001", "A"), "");
    CInterItem::AddDeItem(kBeam, a, Rate("A7-1", "除锈"));
    CInterItem::AddQdItem(kBeam, Bill("010606001002", "B"), "");

    // B's remembered number is free in the other item; A's is taken by C there.
    const int b = CInterItem::AddQdItem(other, Bill("010606001002", "B"), "");
    const int c = CInterItem::AddQdItem(other, Bill("010606002001", "C"), "");
    QdInfoStruct again = Bill("010606001001", "A");
    again.formula = "ZL";
    const int a2 = CInterItem::AddQdItem(other, again, "");
    // A set drops duplicates, so a size of 3 proves that no id was given out twice within the
    // item, even though remembered bills try to bring their own.
    EXPECT_EQ(std::set<int>({b, c, a2}).size(), 3u);

    QdInfoStruct record;
    ASSERT_TRUE(CInterItem::GetQdInfo(other, a2, record));
    EXPECT_EQ(record.index, "010606001001");
    // The history remembered this bill with the formula GCL. ZL was passed in by the caller and
    // must win over it.
    EXPECT_EQ(record.formula, "ZL");  // the caller's formula on the history's record
    ObjArrayPtr<DeItemStruct> rates;
    ASSERT_TRUE(CInterItem::GetAllDeInfo(other, a2, rates));
    // The test adds no rate item to this copy of the bill. The one found here was recorded in the
    // history when A7-1 was added to the first item, and it arrived with the remembered bill.
    ASSERT_EQ(rates.GetSize(), 1);
    EXPECT_EQ(rates[0]->info.name, "除锈");
    ASSERT_TRUE(CInterItem::GetQdInfo(other, c, record));
    EXPECT_EQ(record.name, "C");
}

TEST_F(BillItems, CopyingBillsToAnotherItem) {
    const CString other = NewSecondaryBeam();
    CInterItem::AddQdItem(kBeam, Bill("010606001001", "A"), "");
    CInterItem::AddQdItem(kBeam, Bill("010606002001", "B"), "");
    CInterItem::AddQdItem(other, Bill("010606003001", "old"), "");

    CInterItem::CopyAllQdToDest(kBeam, other, 7);  // no such numbering: nothing changes
    EXPECT_EQ(BillIndexes(other), (std::vector<std::string>{"010606003001"}));

    CInterItem::CopyAllQdToDest(kBeam, other, 1);
    // Numbering 1 keeps the source's indexes. The copy replaces the destination's bills and does
    // not append to them, so 010606003001 is gone.
    EXPECT_EQ(BillIndexes(other), (std::vector<std::string>{"010606001001", "010606002001"}));

    CInterItem::CopyAllQdToDest(kBeam, other, 0);
    // Numbering 0 gives each copy the next free index under its own nine-digit code. 010606001 and
    // 010606002 each had 001 as the largest remembered number, so both copies end in 002.
    EXPECT_EQ(BillIndexes(other), (std::vector<std::string>{"010606001002", "010606002002"}));
    Reopen();
    EXPECT_EQ(BillIndexes(other), (std::vector<std::string>{"010606001002", "010606002002"}));
    EXPECT_EQ(BillIndexes(kBeam), (std::vector<std::string>{"010606001001", "010606002001"}));
}

TEST_F(BillItems, CopiedBillsKeepTheirOwnRecordsWhenTheyShareAnIndex) {
    const CString other = NewSecondaryBeam();
    QdInfoStruct weight = Bill("010606001001", "A");
    weight.formula = "ZL";
    // Both bills carry the same index and differ only in the formula. A copy that looked its
    // record up by index would give both the same formula, so each record has to come from the
    // source bill itself.
    QdInfoStruct area = weight;
    area.formula = "MJ";
    CInterItem::AddQdItem(kBeam, weight, "");
    CInterItem::AddQdItem(kBeam, area, "");  // the same bill again, measured by area

    CInterItem::CopyAllQdToDest(kBeam, other, 1);
    ObjArrayPtr<QdItemStruct> copies;
    ASSERT_TRUE(CInterItem::GetAllQdInfo(other, copies));
    ASSERT_EQ(copies.GetSize(), 2);
    EXPECT_EQ(copies[0]->info.formula, "ZL");
    EXPECT_EQ(copies[1]->info.formula, "MJ");
}

TEST_F(BillItems, CodeNodesAreMadeForTheLibraryAsked) {
    CAttDataItem* item = CInterItem::GetDataItem(kBeam);
    CAttQdCode* other = item->GetQdCodeNode("GB2013");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetQdCode(), "GB2013");
    // The first request makes the node and later requests with the same code return that same
    // node, so asking again creates no duplicate. Rate books below the rate node follow the same
    // rule.
    EXPECT_EQ(item->GetQdCodeNode("GB2013"), other);
    EXPECT_NE(item->GetQdCodeNode("GB2003"), other);
    CAttDeCode* rateBook = item->GetDeNode()->GetDeCodeNode("DE1999");
    ASSERT_NE(rateBook, nullptr);
    EXPECT_EQ(rateBook->GetDeCode(), "DE1999");
    EXPECT_EQ(item->GetDeNode()->GetDeCodeNode("DE1999"), rateBook);
}

TEST_F(BillItems, OtherItemsCarryResultSystemCodeAndPosition) {
    QtxmQdInfoStruct bare;
    bare.Result = "12.5";
    bare.ItemName = "其他";
    bare.SysCode = "S1";
    bare.Position = "3";
    bare.QdInfo.name = "措施";
    const int bareId = CInterItem::AddQtxmQdItem(kBeam, bare, "");
    ASSERT_GE(bareId, 1);
    ObjArrayPtr<QdItemStruct> remembered;
    EXPECT_FALSE(CIAttHis::GetAllQdInfo(remembered));  // an index-less bill is not remembered

    const int qdId = CInterItem::AddQdItem(kBeam, Bill("010606001001", "A"), "");
    const int deId = CInterItem::AddDeItem(kBeam, qdId, Rate("A7-1", "除锈"));
    QtxmQdInfoStruct other = bare;
    // This bill has the index of the remembered one, whose rate item A7-1 will come along. The
    // formula QT is set so that the test can see which fields of that rate item are taken from the
    // new bill.
    other.QdInfo = Bill("010606001001", "A");
    other.QdInfo.formula = "QT";
    const CString second = NewSecondaryBeam();
    const int otherId = CInterItem::AddQtxmQdItem(second, other, "");
    Reopen();

    ObjArrayPtr<QtxmQdItemStruct> bills;
    ASSERT_TRUE(CInterItem::GetAllQtxmQdInfo(kBeam, bills));
    ASSERT_EQ(bills.GetSize(), 2);
    EXPECT_EQ(bills[0]->info.Result, "12.5");
    EXPECT_EQ(bills[0]->info.ItemName, "其他");
    EXPECT_EQ(bills[0]->info.SysCode, "S1");
    EXPECT_EQ(bills[0]->info.Position, "3");
    EXPECT_EQ(bills[0]->info.QdInfo.name, "措施");
    EXPECT_EQ(bills[1]->info.Result, "0");  // a plain bill reads the default result

    ObjArrayPtr<QtxmDeItemStruct> rates;
    ASSERT_TRUE(CInterItem::GetAllQtxmDeInfo(second, otherId, rates));
    // The rate item was not added here by hand. Its name comes from the history, while its formula
    // and SysCode come from the bill it was attached to.
    ASSERT_EQ(rates.GetSize(), 1);
    EXPECT_EQ(rates[0]->info.DeInfo.name, "除锈");  // its own
    EXPECT_EQ(rates[0]->info.DeInfo.formula, "QT");  // the bill's
    EXPECT_EQ(rates[0]->info.SysCode, "S1");

    QtxmDeInfoStruct rate;
    rate.DeInfo = Rate("A7-2", "刷漆");
    rate.Position = "9";
    EXPECT_TRUE(CInterItem::SetQtxmDeItem(kBeam, qdId, deId, rate));
    EXPECT_FALSE(CInterItem::SetQtxmDeItem(kBeam, qdId, 99, rate));  // no such rate item: nothing stored
    ASSERT_TRUE(CInterItem::GetAllQtxmDeInfo(kBeam, qdId, rates));
    ASSERT_EQ(rates.GetSize(), 1);
    EXPECT_EQ(rates[0]->info.Position, "9");
}

TEST_F(BillItems, HistoryNodeListsCopiesOfTheBillItemsDirectlyBelowIt) {
    // This bill matches the code but sits one level deeper, inside a library node. The listing
    // looks only at direct children, so it must not appear.
    CIAttHis::AddQdItem(Bill("010606001001", "in a library node"), "");
    CAttHisNode* history = CAttDataMng::instance()->GetHisNode();
    ASSERT_NE(history, nullptr);
    // Only 010606001002 qualifies. The first index belongs to another code, and 0106060010 begins
    // with the nine digits asked for but has just one digit after them, so a shared prefix is not
    // enough.
    for (const char* index : {"010606002001", "010606001002", "0106060010"}) {
        auto* bill = new CAttQdItem;
        bill->SetQdInfo(Bill(index, "direct"));
        ASSERT_TRUE(history->Add(bill));
    }
    ObjArrayPtr<QdInfoStruct> records;
    records.Add(new QdInfoStruct);  // emptied first
    ASSERT_TRUE(history->GetHisQdInfo(kCode, records));
    ASSERT_EQ(records.GetSize(), 1);
    EXPECT_EQ(records[0]->index, "010606001002");
    EXPECT_EQ(records[0]->name, "direct");

    records[0]->name = "changed";  // a copy: the history keeps its record
    ASSERT_TRUE(history->GetHisQdInfo(kCode, records));
    ASSERT_EQ(records.GetSize(), 1);
    EXPECT_EQ(records[0]->name, "direct");
    // A code without any bills still succeeds and leaves the list empty.
    ASSERT_TRUE(history->GetHisQdInfo("010606009", records));
    EXPECT_EQ(records.GetSize(), 0);
}

TEST_F(BillItems, HistoryRatesOfABillNumberedBelowOneAreListed) {
    CIAttHis::AddQdItem(Bill("010606001001", "A"), "");  // makes the library node
    CAttQdCode* library = CAttDataMng::instance()->GetHisNode()->GetQdCodeNode("GB2003");
    ASSERT_NE(library, nullptr);
    auto* unnumbered = new CAttQdItem;
    // AddQdItem gives out ids from 1 upwards, but a stored node can carry 0. A lookup that took an
    // id below 1 for "not found" would lose this bill, so adding, listing, changing and deleting
    // its rate items are all tried.
    unnumbered->SetNodeIndex("0");
    unnumbered->SetQdInfo(Bill("010606009001", "Z"));
    ASSERT_TRUE(library->Add(unnumbered));

    const int deId = CIAttHis::AddDeItem("010606009001", Rate("A7-1", "除锈"));
    ASSERT_GE(deId, 1);
    ObjArrayPtr<DeItemStruct> rates;
    ASSERT_TRUE(CIAttHis::GetAllDeInfo("010606009001", rates));
    ASSERT_EQ(rates.GetSize(), 1);
    EXPECT_TRUE(CIAttHis::SetDeItem("010606009001", deId, Rate("A7-1", "喷砂")));
    EXPECT_TRUE(CIAttHis::DelDeItem("010606009001", deId));
    EXPECT_EQ(CIAttHis::AddDeItem("", Rate("A7-1", "x")), -1);
}

// An other-item bill: no index, and fields of its own.
QtxmQdInfoStruct OtherBill(const char* name, const char* sysCode) {
    // The name also fills ItemName and sysCode also fills Position, so two such bills differ in
    // those fields and a mix-up shows. The Result is the same 4.5 for both.
    QtxmQdInfoStruct bill;
    bill.QdInfo = Bill("", name);
    bill.Result = "4.5";
    bill.ItemName = name;
    bill.SysCode = sysCode;
    bill.Position = sysCode;
    return bill;
}

// The parameters are the fields that bills and rate items have in common, so one check serves
// both. The index, name, unit and formula are left to ExpectSameRecord.
void ExpectSameOtherFields(const QtxmFields& actual, const QtxmFields& expected) {
    EXPECT_EQ(actual.Result, expected.Result);
    EXPECT_EQ(actual.ItemName, expected.ItemName);
    EXPECT_EQ(actual.SysCode, expected.SysCode);
    EXPECT_EQ(actual.Position, expected.Position);
}

// Index-less bills are never remembered: the history has no library node at all.
void ExpectNothingRemembered() {
    ObjArrayPtr<QdItemStruct> remembered;
    EXPECT_FALSE(CIAttHis::GetAllQdInfo(remembered));
    ObjArrayPtr<MarkStruct> features;
    EXPECT_FALSE(CIAttMark::GetQdMarkInfo("", features));
}

TEST_F(BillItems, CopiedBillsWithoutAnIndexArriveWhole) {
    const QtxmQdInfoStruct scaffold = OtherBill("脚手架", "S1");
    const QtxmQdInfoStruct transport = OtherBill("运输", "S2");
    QtxmDeInfoStruct rate;
    rate.DeInfo = Rate("A1-1", "搭设");
    rate.Position = "7";
    // Both numberings are run because a bill without an index has nothing to keep under 1 and
    // nothing to count from under 0. The outcome must be the same.
    for (const int numbering : {1, 0}) {
        SCOPED_TRACE(numbering);
        OpenTemplate();
        const CString other = NewSecondaryBeam();
        const int scaffoldId = CInterItem::AddQtxmQdItem(kBeam, scaffold, "");
        ASSERT_GE(CInterItem::AddQtxmDeItem(kBeam, scaffoldId, rate), 1);
        CInterItem::AddQtxmQdItem(kBeam, transport, "");
        CInterItem::AddQtxmQdItem(other, OtherBill("旧", "S9"), "");

        CInterItem::CopyAllQdToDest(kBeam, other, numbering);
        Reopen();
        ObjArrayPtr<QtxmQdItemStruct> copies;
        ASSERT_TRUE(CInterItem::GetAllQtxmQdInfo(other, copies));
        ASSERT_EQ(copies.GetSize(), 2);
        ExpectSameRecord(copies[0]->info.QdInfo, scaffold.QdInfo, 1);  // no index made up for it
        ExpectSameOtherFields(copies[0]->info, scaffold);
        ExpectSameRecord(copies[1]->info.QdInfo, transport.QdInfo, 1);
        ExpectSameOtherFields(copies[1]->info, transport);
        ObjArrayPtr<QtxmDeItemStruct> rates;
        // The copy is addressed by the id it has in the destination, which need not be the
        // source's. Since the history remembers nothing here, the rate item can only have come
        // from the source bill.
        ASSERT_TRUE(CInterItem::GetAllQtxmDeInfo(other, copies[0]->qdId, rates));
        ASSERT_EQ(rates.GetSize(), 1);
        ExpectSameRecord(rates[0]->info.DeInfo, rate.DeInfo, 1);
        EXPECT_EQ(rates[0]->info.Position, "7");
        ExpectNothingRemembered();
    }
}

TEST_F(BillItems, BillsWithoutAnIndexAddedDirectlyKeepTheirOwnRecords) {
    const QdInfoStruct scaffold = Bill("", "脚手架");
    QdInfoStruct transport = Bill("", "运输");
    // The two bills share the empty index, so a lookup by index would confuse them. A different
    // name and unit make it visible if the second were given the first one's record.
    transport.danwei = "km";
    const int scaffoldId = CInterItem::AddQdItem(kBeam, scaffold, "");
    const int transportId = CInterItem::AddQdItem(kBeam, transport, "");
    Reopen();

    QdInfoStruct record;
    ASSERT_TRUE(CInterItem::GetQdInfo(kBeam, scaffoldId, record));
    ExpectSameRecord(record, scaffold, 1);
    ASSERT_TRUE(CInterItem::GetQdInfo(kBeam, transportId, record));
    ExpectSameRecord(record, transport, 1);
    // Called directly, the history refuses such a bill with -1, while adding it to an item
    // succeeds and merely skips the history.
    EXPECT_EQ(CIAttHis::AddQdItem(scaffold, ""), -1);
    ExpectNothingRemembered();
}

// A store written before index-less bills were kept out of the history may hold
// a remembered bill without an index, with rate items. Nothing matches it.
TEST_F(BillItems, ARememberedBillWithoutAnIndexIsNeverMatched) {
    CIAttHis::AddQdItem(Bill("010606001001", "A"), "");  // makes the library node
    CAttQdCode* library = CAttDataMng::instance()->GetHisNode()->GetQdCodeNode("GB2003");
    ASSERT_NE(library, nullptr);
    // The bill is put into the library node by hand because CIAttHis::AddQdItem refuses an empty
    // index and could not produce this state.
    auto* stale = new CAttQdItem;
    stale->SetQdInfo(Bill("", "旧"));
    ASSERT_TRUE(library->Add(stale));
    auto* staleRate = new CAttDeItem;
    staleRate->SetDeInfo(Rate("A1-1", "旧定额"));
    ASSERT_TRUE(stale->GetDeNode()->GetDeCodeNode("DE2004")->Add(staleRate));
    Reopen();

    const QdInfoStruct fresh = Bill("", "新");
    const int qdId = CInterItem::AddQdItem(kBeam, fresh, "");
    QdInfoStruct record;
    ASSERT_TRUE(CInterItem::GetQdInfo(kBeam, qdId, record));
    ExpectSameRecord(record, fresh, 1);
    ObjArrayPtr<DeItemStruct> rates;
    ASSERT_TRUE(CInterItem::GetAllDeInfo(kBeam, qdId, rates));
    // If the empty index had matched the stale bill, its rate item 旧定额 would have come along, as
    // it does for a remembered bill with an index.
    EXPECT_EQ(rates.GetSize(), 0);

    EXPECT_FALSE(CIAttHis::GetAllDeInfo("", rates));
    EXPECT_FALSE(CIAttHis::SetQdInfo(fresh));
    QdItemStruct found;
    // The lookup through the manager must treat an empty index as no match too, although a bill
    // with an empty index is really there.
    EXPECT_EQ(CAttDataMng::instance()->GetQdItemInfo("", found), nullptr);
    ObjArrayPtr<QdItemStruct> remembered;
    ASSERT_TRUE(CIAttHis::GetAllQdInfo(remembered));
    ASSERT_EQ(remembered.GetSize(), 2);
    EXPECT_EQ(remembered[1]->info.name, "旧");  // left as it was
}

using RateItems = RateModeStoreTest;

TEST_F(RateItems, RateModeKeepsRatesOnTheItemItself) {
    // A bill with a rate item is first stored with QdDeMode 0 and the mode is then set to 1. This
    // gives the item rates of both kinds, so the test can show that they do not mix.
    const int qdId = [] {
        ComPar.QdDeMode = 0;
        const int id = CInterItem::AddQdItem(kBeam, Bill("010606001001", "A"), "");
        CInterItem::AddDeItem(kBeam, id, Rate("B-1", "bill mode"));
        ComPar.QdDeMode = 1;
        return id;
    }();
    // No bill with the id 5 was added, and the call still succeeds: in mode 1 the bill id plays no
    // part. The later calls pass -1 and reach the same rate item.
    const int deId = CInterItem::AddDeItem(kBeam, 5, Rate("C-1", "rate mode"));
    ASSERT_GE(deId, 1);
    ASSERT_TRUE(CInterItem::SetDeItem(kBeam, -1, deId, Rate("C-1", "changed")));
    Reopen();
    ASSERT_EQ(ComPar.QdDeMode, 1);

    ObjArrayPtr<DeItemStruct> rates;
    ASSERT_TRUE(CInterItem::GetAllDeInfo(kBeam, -1, rates));
    ASSERT_EQ(rates.GetSize(), 1);
    // There is no bill above such a rate item, so the library code reads -1. The rate book is
    // DE2008 here, where the bill mode tests read DE2004.
    EXPECT_EQ(rates[0]->qdCode, "-1");
    EXPECT_EQ(rates[0]->deCode, "DE2008");
    EXPECT_EQ(rates[0]->info.name, "changed");

    // Back in mode 0 the bill's own rate item is found untouched, so switching modes selects a
    // list and does not convert one into the other.
    ComPar.QdDeMode = 0;
    ASSERT_TRUE(CInterItem::GetAllDeInfo(kBeam, qdId, rates));
    ASSERT_EQ(rates.GetSize(), 1);
    EXPECT_EQ(rates[0]->info.name, "bill mode");

    ComPar.QdDeMode = 1;
    const CString other = NewSecondaryBeam();
    CInterItem::AddDeItem(other, -1, Rate("D-1", "replaced"));
    // In mode 1 this copies the item's own rate items instead of bills, and again replaces what
    // the destination had: D-1 is gone afterwards.
    CInterItem::CopyAllQdToDest(kBeam, other, 0);
    ASSERT_TRUE(CInterItem::GetAllDeInfo(other, -1, rates));
    ASSERT_EQ(rates.GetSize(), 1);
    EXPECT_EQ(rates[0]->info.name, "changed");
    ASSERT_TRUE(CInterItem::DelDeItem(other, -1, rates[0]->deId));
    ASSERT_TRUE(CInterItem::GetAllDeInfo(other, -1, rates));
    EXPECT_EQ(rates.GetSize(), 0);
}

TEST_F(RateItems, CopiedOtherRateItemsKeepTheirOwnFields) {
    QtxmDeInfoStruct rate;
    rate.DeInfo = Rate("C-1", "吊装");
    rate.Result = "2";
    rate.ItemName = "机械";
    rate.SysCode = "S3";
    rate.Position = "5";
    // Result, ItemName, SysCode and Position lie outside DeInfo, so a copy that carried only the
    // plain rate record would lose them.
    CInterItem::AddQtxmDeItem(kBeam, -1, rate);
    const CString other = NewSecondaryBeam();
    CInterItem::CopyAllQdToDest(kBeam, other, 0);
    Reopen();

    ObjArrayPtr<QtxmDeItemStruct> copies;
    ASSERT_TRUE(CInterItem::GetAllQtxmDeInfo(other, -1, copies));
    ASSERT_EQ(copies.GetSize(), 1);
    ExpectSameRecord(copies[0]->info.DeInfo, rate.DeInfo, 1);
    ExpectSameOtherFields(copies[0]->info, rate);
}

}  // namespace
