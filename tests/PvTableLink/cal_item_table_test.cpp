// Calculation-item tables over a copy of the attribute store's fixture, whose
// main beam GL-1 gets one bill item with two rate items (or, in rate mode, the
// two rate items directly).
#include <memory>
#include <string>
#include <vector>

#include "PvAttribStore/InterItem.h"
#include "PvTableLink/CalItemTable.h"
#include "store_fixture.h"

namespace {

constexpr const char* kBeam = "钢结构\\梁\\主梁\\GL-1";

// The unit id 2 and the formula "ZL" are the same for each rate, and the tests look for them again
// in the table rows.
DeInfoStruct Rate(const char* number, const char* name) {
    DeInfoStruct rate;
    rate.index = number;
    rate.name = name;
    rate.danwei = "t";
    rate.formula = "ZL";
    rate.danweiid = 2;
    return rate;
}

// One text per row: flag, rate number, bill code, item path.
std::vector<std::string> Rows(const CCalItemTable& table) {
    std::vector<std::string> rows;
    // CreateIterator hands over a new iterator that the caller must delete, hence the unique_ptr.
    std::unique_ptr<Iterator<CCalItemRecord*>> it(table.CreateIterator());
    for (it->First(); !it->IsDone(); it->Next()) {
        const CCalItemRecord& row = *it->CurrentItem();
        rows.push_back(std::to_string(row.isQdRow) + " " + row.deNumber.str() + " " + row.qdCode.str() + " " +
                       row.itemPath.str());
    }
    return rows;
}

class CalcItemTables : public pv::test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The manager keeps its tables in static state, so one cached by an earlier test would
        // otherwise answer for the same text with old rows.
        CFaceTableMng::Clear();
        QdInfoStruct bill;
        bill.index = "010606001";
        bill.name = "钢梁";
        bill.danwei = "t";
        // The id returned for the bill item ties the two rates to it. An id below 1 means failure,
        // and the ASSERT then keeps the test body from running.
        const int qdId = CInterItem::AddQdItem(kBeam, bill, "");
        ASSERT_GE(qdId, 1);
        ASSERT_GE(CInterItem::AddDeItem(kBeam, qdId, Rate("6-1", "钢梁制作")), 1);
        ASSERT_GE(CInterItem::AddDeItem(kBeam, qdId, Rate("6-2", "钢梁安装")), 1);
    }
    void TearDown() override { CFaceTableMng::Clear(); }
};

// The bill row has no rate number, which leaves two spaces after its flag. The rate rows repeat
// the code of the bill they belong to.
const std::vector<std::string> kBillModeRows = {
    "1  010606001 钢结构\\梁\\主梁\\GL-1",
    "0 6-1 010606001 钢结构\\梁\\主梁\\GL-1",
    "0 6-2 010606001 钢结构\\梁\\主梁\\GL-1",
};

// The cache key is the text as written, not the path it leads to: the same text returns the same
// table, while a leading backslash builds a second one with equal rows.
TEST_F(CalcItemTables, BillModeListsEachBillFollowedByItsRatesAndCachesByText) {
    CCalItemTable* table = CFaceTableMng::AutoGetTable("钢结构\\梁", "");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Rows(*table), kBillModeRows);
    EXPECT_EQ(table->GetPath(), "\\钢结构\\梁");

    std::unique_ptr<Iterator<CCalItemRecord*>> it(table->CreateIterator());
    it->Last();
    const CCalItemRecord& rate = *it->CurrentItem();
    EXPECT_EQ(rate.deName, "钢梁安装");
    EXPECT_EQ(rate.qdName, "钢梁");
    EXPECT_EQ(rate.deUnitId, 2);
    EXPECT_EQ(rate.formula, "ZL");
    // From the last row two steps back reach the bill row. A third step leaves the table at the
    // front, which counts as done just like running off its end.
    it->Prev();
    it->Prev();
    EXPECT_EQ(it->CurrentItem()->isQdRow, 1);
    it->Prev();
    EXPECT_TRUE(it->IsDone());
    EXPECT_EQ(it->CurrentItem(), nullptr);

    EXPECT_EQ(CFaceTableMng::AutoGetTable("钢结构\\梁", ""), table);
    CCalItemTable* written = CFaceTableMng::AutoGetTable("\\钢结构\\梁", "");
    EXPECT_NE(written, table);
    EXPECT_EQ(Rows(*written), kBillModeRows);

    // Clear drops the entries of both spellings, and GetTableByPath builds nothing by itself, so
    // null comes back.
    CFaceTableMng::Clear();
    EXPECT_EQ(CFaceTableMng::GetTableByPath("钢结构\\梁", ""), nullptr);
    EXPECT_EQ(CFaceTableMng::GetTableByPath("\\钢结构\\梁", ""), nullptr);
}

// A bill id of -1 attaches a rate directly to the component. The bill from SetUp with its own two
// rates is still stored but gets no row in this mode, so two rows remain, with the bill code
// empty.
TEST_F(CalcItemTables, RateModeListsTheItemsOwnRatesWithoutBillFields) {
    ComPar.QdDeMode = 1;
    ASSERT_GE(CInterItem::AddDeItem(kBeam, -1, Rate("6-1", "钢梁制作")), 1);
    ASSERT_GE(CInterItem::AddDeItem(kBeam, -1, Rate("6-2", "钢梁安装")), 1);
    CCalItemTable* table = CFaceTableMng::AutoGetTable("钢结构\\梁\\主梁", "");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Rows(*table),
              (std::vector<std::string>{"0 6-1  钢结构\\梁\\主梁\\GL-1", "0 6-2  钢结构\\梁\\主梁\\GL-1"}));
}

// The paths are opened one after another into one table, and GetPath names the last. 主梁 yields 3
// rows, and naming it twice gives 3 + 3 = 6, as repeats are not merged. A path that is not in the
// store still gives a table, with no rows.
TEST_F(CalcItemTables, CommaListsJoinThePathsAndIgnoreEmptyParts) {
    struct Case {
        const char* text;
        size_t rows;
        const char* lastPath;
    };
    const Case cases[] = {
        {"钢结构\\梁\\主梁,钢结构\\柱", 3, "\\钢结构\\柱"},
        {"钢结构\\梁\\主梁,,钢结构\\梁\\主梁", 6, "\\钢结构\\梁\\主梁"},
        {",钢结构\\梁\\主梁,", 3, "\\钢结构\\梁\\主梁"},
        {"钢结构\\没有", 0, "\\钢结构\\没有"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CCalItemTable* table = CFaceTableMng::AddTableByPath(c.text, "");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(Rows(*table).size(), c.rows);
        EXPECT_EQ(table->GetPath(), c.lastPath);
    }
}

// A text without a path yields null rather than an empty table and leaves no entry, and tables
// cached earlier stay.
TEST_F(CalcItemTables, TextsNamingNoPathBuildNothingAndLeaveTheCache) {
    CCalItemTable* table = CFaceTableMng::AutoGetTable("钢结构\\梁", "");
    for (const char* text : {"", ",", ",,"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CFaceTableMng::AddTableByPath(text, ""), nullptr);
        EXPECT_EQ(CFaceTableMng::GetTableByPath(text, ""), nullptr);
    }
    EXPECT_EQ(CFaceTableMng::GetTableByPath("钢结构\\梁", ""), table);
}

// AddTableByPath builds anew even when the text is cached, where AutoGetTable would return the
// existing table. The old table must outlive its replacement because callers hold plain pointers
// to it.
TEST_F(CalcItemTables, RebuildingATextLeavesTheTableACallerHoldsReadable) {
    CCalItemTable* held = CFaceTableMng::AutoGetTable("钢结构\\梁", "");
    CCalItemTable* rebuilt = CFaceTableMng::AddTableByPath("钢结构\\梁", "");
    EXPECT_NE(rebuilt, held);
    EXPECT_EQ(CFaceTableMng::GetTableByPath("钢结构\\梁", ""), rebuilt);
    EXPECT_EQ(Rows(*held), kBillModeRows);
}

TEST_F(CalcItemTables, AnIteratorOverAnEmptyTableIsDoneAtOnce) {
    CCalItemTable table;
    // Open succeeds on a path that leads to nothing, so success does not promise rows, and
    // CurrentItem has to be checked for null.
    ASSERT_TRUE(table.Open("\\钢结构\\没有", true));
    std::unique_ptr<Iterator<CCalItemRecord*>> it(table.CreateIterator());
    it->First();
    EXPECT_TRUE(it->IsDone());
    EXPECT_EQ(it->CurrentItem(), nullptr);
}

// The return value false tells callers that no result row was touched, even with an empty index
// list.
TEST(ResultRowOperations, AnswerNotDoneBecauseTheyChangeNothing) {
    CStringArray indexes;
    EXPECT_FALSE(CRecordFun::ClearOtherDataInResult(indexes, 0, 0));
    EXPECT_FALSE(CRecordFun::ClearResultByIndex("1", indexes, 0, 0));
}

}  // namespace
