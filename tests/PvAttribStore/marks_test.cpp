// Features of bill items: from the ItemAtt database, as tables, and kept when an
// item's attributes change.
#include <string>
#include <vector>

#include "store_fixture.h"

namespace {

using pv::test::kBeam;
using pv::test::StoreTest;
using pv::test::Texts;

// Reads the raw mark records, not the resolved table. GetQdMarkInfo has two overloads: the record
// list gives each feature as stored, where 默认 marks a default, while the CStringArray one gives
// the values that apply to the item.
std::vector<std::string> StoredFeatures(const char* qdIndex) {
    ObjArrayPtr<MarkStruct> records;
    CIAttMark::GetQdMarkInfo(qdIndex, records);
    std::vector<std::string> out;
    for (const MarkStruct* record : records) out.push_back(record->varname.str() + "=" + record->varval.str());
    return out;
}

QdInfoStruct Bill(const char* index) {
    QdInfoStruct bill;
    bill.index = index;
    bill.name = "钢梁";
    return bill;
}

class Marks : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The rows carry nine-digit codes while the tests add twelve-digit bills, so 010606001001
        // must find its features under 010606001. This follows the base SetUp because that
        // releases the databases opened earlier.
        UseItemAttDatabase(
            "INSERT INTO ItemAtt(QDNum, QDAtt, NAME) VALUES ('010606001', '钢材品种', 'Material');"
            "INSERT INTO ItemAtt(QDNum, QDAtt, NAME) VALUES ('010606001', '规格', 'AM_SectSize');"
            "INSERT INTO ItemAtt(QDNum, QDAtt, NAME) VALUES ('010606001', '探伤', 'TanShang');");
    }
};

TEST_F(Marks, NewBillsTakeTheirFeaturesFromTheItemAttDatabase) {
    ASSERT_GE(CInterItem::AddQdItem(kBeam, Bill("010606001001"), ""), 1);
    // Adding a bill stores no attribute values. Each record is "text\name" with 默认, and the beam's
    // value is looked up only when the table is read.
    EXPECT_EQ(StoredFeatures("010606001001"),
              (std::vector<std::string>{"钢材品种\\Material=默认", "规格\\AM_SectSize=默认", "探伤\\TanShang=默认"}));
    EXPECT_EQ(CIAttMark::GetQdMarkAttName("010606001001"), kBeam);
    CStringArray table;
    ASSERT_TRUE(CIAttMark::GetQdMarkInfo("010606001001", table));
    // The table is flat, three texts per feature: attribute text, value, name. The value of
    // feature i is therefore at 3 * i + 1, so table[4] below is the section size. The beam gives
    // no value for TanShang, which reads as an empty text.
    EXPECT_EQ(Texts(table), (std::vector<std::string>{"钢材品种", "Q235", "Material", "规格", "HN300X150",
                                                      "AM_SectSize", "探伤", "", "TanShang"}));
    Reopen();
    ASSERT_TRUE(CIAttMark::GetQdMarkInfo("010606001001", table));
    EXPECT_EQ(table[4], "HN300X150");
}

TEST_F(Marks, TablesStoreValuesThatDifferFromTheDefault) {
    CInterItem::AddQdItem(kBeam, Bill("010606001001"), "");
    CStringArray table;
    // Ten texts make three whole triples with "partial" left over. The incomplete triple must be
    // ignored, neither stored nor a cause of failure.
    for (const char* text :
         {"钢材品种", "Q345", "Material", "规格", "HN300X150", "AM_SectSize", "探伤", "", "TanShang", "partial"})
        table.Add(text);
    ASSERT_TRUE(CIAttMark::SetQdMarkInfo("", "010606001001", table));
    // Only Q345 differs from the beam's Q235, so only it is stored as a value. HN300X150 equals
    // what the beam already has and is stored as 默认 again.
    EXPECT_EQ(StoredFeatures("010606001001"),
              (std::vector<std::string>{"钢材品种\\Material=Q345", "规格\\AM_SectSize=默认", "探伤\\TanShang=默认"}));
    EXPECT_EQ(CIAttMark::GetQdMarkAttName("010606001001"), kBeam);
    EXPECT_FALSE(CIAttMark::SetQdMarkInfo("", "010606001999", table));  // no mark item: nothing created
    EXPECT_TRUE(StoredFeatures("010606001999").empty());
}

TEST_F(Marks, ChangedAttributesKeepTheFeaturesDefaultsAndSupplier) {
    CInterItem::AddQdItem(kBeam, Bill("010606001001"), "");
    CStringArray table;
    CIAttMark::GetQdMarkInfo("010606001001", table);
    table[1] = "Q345";  // the material given its own value
    CIAttMark::SetQdMarkInfo("", "010606001001", table);

    // Changing one attribute of the beam also passes over its mark records, so the supplier and
    // all three features must survive it.
    ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "AM_SectSize", "HN400X200"));
    EXPECT_EQ(CIAttMark::GetQdMarkAttName("010606001001"), kBeam);
    // The material, which had a value of its own, now holds the beam's Q235 written out, while the
    // two features on 默认 keep that marker.
    EXPECT_EQ(StoredFeatures("010606001001"),
              (std::vector<std::string>{"钢材品种\\Material=Q235", "规格\\AM_SectSize=默认", "探伤\\TanShang=默认"}));
    ASSERT_TRUE(CIAttMark::GetQdMarkInfo("010606001001", table));
    // The size is still 默认 in the record, so the table follows the beam to the new section without
    // SetQdMarkInfo being called.
    EXPECT_EQ(table[4], "HN400X200");
}

TEST_F(Marks, ABillTakenFromAnotherTakesItsFeaturesAsDefaults) {
    CInterItem::AddQdItem(kBeam, Bill("010606001001"), "");
    CStringArray table;
    CIAttMark::GetQdMarkInfo("010606001001", table);
    // The source bill gets a value other than the default, so that a plain copy of its records
    // would show up as Q345 in the new bill.
    table[1] = "Q345";
    CIAttMark::SetQdMarkInfo("", "010606001001", table);

    // The third argument names the bill to take from. Its feature list is taken over, but each
    // value starts again at 默认.
    ASSERT_GE(CInterItem::AddQdItem(kBeam, Bill("010606001002"), "010606001001"), 1);
    EXPECT_EQ(StoredFeatures("010606001002"),
              (std::vector<std::string>{"钢材品种\\Material=默认", "规格\\AM_SectSize=默认", "探伤\\TanShang=默认"}));
    ObjArrayPtr<QdItemStruct> remembered;
    ASSERT_TRUE(CIAttHis::GetAllQdInfo(remembered));
    // The attribute history lists both bills, the added one and the one taken from it.
    EXPECT_EQ(remembered.GetSize(), 2);
}

TEST_F(Marks, AMarkItemIsCreatedOnlyByAdding) {
    EXPECT_EQ(CIAttMark::GetQdMarkAttName("010606001001"), "");
    CStringArray table;
    // The old entry proves that a failed lookup empties the caller's array and does not just
    // return false.
    table.Add("stale");
    EXPECT_FALSE(CIAttMark::GetQdMarkInfo("010606001001", table));
    EXPECT_TRUE(table.IsEmpty());
    ASSERT_TRUE(CIAttMark::AddQdMarkInfo("", "XYZ", ""));  // a bill code the database does not know
    // A mark item without features still counts as found: the result is true with an empty table,
    // unlike the missing item above.
    EXPECT_TRUE(CIAttMark::GetQdMarkInfo("XYZ", table));
    EXPECT_TRUE(table.IsEmpty());
}

}  // namespace
