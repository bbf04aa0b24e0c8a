// The report order of the bills: the natural order of texts, the class, item and
// bolt-kind tables, and the merging of equal records.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SheetFacts/BillOrder.h"
#include "SheetFacts/SteelSummary.h"
#include "bill_keys.h"
#include "mfc/natural_order.h"

namespace pv::test {
namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(SheetFactsOrder, TextsCompareNaturally) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"H300*10", "H300*8", 1}, {"L50-5", "L50", 1}, {"12", "12a", -1}, {"Q235", "Q235", 0}, {"H2", "H10", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(Sign(pv::mfc::CompareNatural(c.a, c.b)), c.sign);
    }
}

TEST(SheetFactsOrder, ClassesItemsAndBoltKindsFollowTheirTables) {
    struct Case {
        int actual;
        int expected;
    };
    const Case cases[] = {
        {sheetfacts::TypeOrder("柱"), 1},
        {sheetfacts::TypeOrder("平台柱"), 3},
        // 支撑 names the large class first and keeps its number as a small class.
        {sheetfacts::TypeOrder("支撑"), 3},
        {sheetfacts::TypeOrder("柱间支撑"), 2},
        {sheetfacts::TypeOrder("其它"), 14},
        {sheetfacts::TypeOrder("用户的文件夹"), 15},
        {sheetfacts::ItemOrder("外露面积"), 3},
        {sheetfacts::ItemOrder("涂料"), 4},
        {sheetfacts::BoltKindOrder("扭剪型高强度螺栓"), 5},
        {sheetfacts::BoltKindOrder("锚栓"), 6},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].actual, cases[i].expected);
    }
}

CRecord_SWL* Swl(const char* attName, const char* handle, const char* quantity = "10.000") {
    auto* record = new CRecord_SWL;
    record->m_strFloor = "1层";
    record->m_strLargeClass = "柱";
    record->m_strSmallClass = "钢柱";
    record->m_strItemName = "重量";
    record->m_strUnit = "kg";
    record->m_strAttName = attName;
    record->m_strPosition = "_0~4800";
    record->m_strQuantity = quantity;
    record->m_strFormula = quantity;
    record->m_strHandles = handle;
    return record;
}

struct Bill {
    std::vector<CRecord_SWL*> records;
    ~Bill() {
        for (auto* record : records) delete record;
    }
    std::vector<std::pair<int, std::string>> CountsAndHandles() const {
        std::vector<std::pair<int, std::string>> result;
        for (auto* record : records) result.emplace_back(record->m_nCount, record->m_strHandles.str());
        return result;
    }
};

TEST(SheetFactsOrder, EqualRecordsAreCountedOnTheFirst) {
    Bill three;
    for (const char* handle : {"a", "b", "c"}) sheetfacts::InsertSorted(three.records, Swl("GZ1", handle));
    sheetfacts::MergeGathered(three.records);
    EXPECT_EQ(three.CountsAndHandles(), (std::vector<std::pair<int, std::string>>{{3, "a$b$c"}, {0, "b"}, {0, "c"}}));

    // Another attribute name between two equal records keeps them apart.
    Bill apart;
    apart.records = {Swl("GZ1", "a"), Swl("GZ2", "b"), Swl("GZ1", "c")};
    sheetfacts::MergeGathered(apart.records);
    EXPECT_EQ(apart.CountsAndHandles(), (std::vector<std::pair<int, std::string>>{{1, "a"}, {1, "b"}, {1, "c"}}));

    // Records of the same name but another quantity between equal ones do not: each
    // group of equal records is counted on its own first record.
    Bill mixed;
    mixed.records = {Swl("GZ2", "p"), Swl("GZ2", "q"),           Swl("GZ1", "a"), Swl("GZ1", "b", "20.000"),
                     Swl("GZ1", "c"), Swl("GZ1", "d", "20.000"), Swl("GZ1", "e")};
    sheetfacts::MergeGathered(mixed.records);
    EXPECT_EQ(mixed.CountsAndHandles(),
              (std::vector<std::pair<int, std::string>>{
                  {2, "p$q"}, {0, "q"}, {3, "a$c$e"}, {2, "b$d"}, {0, "c"}, {0, "d"}, {0, "e"}}));

    // Equal members at another height are a row of their own: a counted row shows one
    // position, true for every member it counts.
    Bill storeys;
    storeys.records = {Swl("GL1", "a"), Swl("GL1", "b"), Swl("GL1", "c"), Swl("GL1", "d")};
    storeys.records[1]->m_strPosition = storeys.records[3]->m_strPosition = "_6900~7200";
    sheetfacts::MergeGathered(storeys.records);
    EXPECT_EQ(storeys.CountsAndHandles(),
              (std::vector<std::pair<int, std::string>>{{2, "a$c"}, {2, "b$d"}, {0, "c"}, {0, "d"}}));
}

// Many groups of equal records under one name (more than the counting table first holds),
// then the same quantities under another name and back: each group counts on its own first
// record of its run, never on a record of a run before.
TEST(SheetFactsOrder, ManyGroupsOfOneNameAreEachCountedOnTheirFirst) {
    constexpr int kGroups = 40;
    Bill bill;
    std::vector<std::string> quantities;
    for (int k = 0; k < kGroups; ++k) quantities.push_back(std::to_string(k) + ".000");
    for (const char* name : {"GZ1", "GZ2", "GZ1"})
        for (int pass = 0; pass < 2; ++pass)
            for (const std::string& quantity : quantities) bill.records.push_back(Swl(name, "h", quantity.c_str()));
    sheetfacts::MergeGathered(bill.records, sheetfacts::MergedHandles::Keep);
    for (std::size_t at = 0; at < bill.records.size(); ++at) {
        const bool firstOfItsRun = at % (2 * kGroups) < kGroups;
        EXPECT_EQ(bill.records[at]->m_nCount, firstOfItsRun ? 2 : 0) << at;
    }
}

// A project's own large classes 檩条, 拉条 and 系杆 (small classes of 杆件 in the type
// table, where 檩条 ranks as 柱 does) keep their records together, after 杆件's place,
// in the table's order; a name the table does not hold comes last. Weights and areas of
// one large class never interleave with another's.
TEST(SheetFactsOrder, EachLargeClassKeepsItsRecordsTogether) {
    const std::pair<const char*, const char*> classes[] = {{"系杆", "撑杆"}, {"檩条", "檩条"}, {"其它构件", "楼梯"},
                                                           {"柱", "钢柱"},   {"拉条", "拉条"}, {"梁", "主梁"}};
    Bill inserted;
    Bill sorted;
    for (const char* item : {"外表面积", "重量"})
        for (const auto& [large, small] : classes)
            for (Bill* bill : {&inserted, &sorted}) {
                auto* record = Swl("X-1", large);
                record->m_strLargeClass = large;
                record->m_strSmallClass = small;
                record->m_strItemName = item;
                if (bill == &inserted)
                    sheetfacts::InsertSorted(bill->records, record);
                else
                    bill->records.push_back(record);
            }
    sheetfacts::SortBill(sorted.records);
    const std::vector<std::string> expected = {"柱",   "柱",   "梁",   "梁",   "檩条",     "檩条",
                                               "拉条", "拉条", "系杆", "系杆", "其它构件", "其它构件"};
    for (const Bill* bill : {&inserted, &sorted}) {
        std::vector<std::string> order;
        for (const CRecord_SWL* record : bill->records) order.push_back(record->m_strLargeClass.str());
        EXPECT_EQ(order, expected);
        EXPECT_EQ(bill->records[0]->m_strItemName, "重量");
    }
}

TEST(SheetFactsOrder, InsertionKeepsReportOrderAndArrivalOrderOfEquals) {
    Bill bill;
    auto* column = Swl("GZ1", "a");
    auto* brace = Swl("ZC1", "b");
    brace->m_strLargeClass = "支撑";
    brace->m_strSmallClass = "支撑";
    auto* bayBrace = Swl("ZC2", "c");
    bayBrace->m_strLargeClass = "支撑";
    bayBrace->m_strSmallClass = "柱间支撑";
    auto* second = Swl("GZ1", "d");
    second->m_strPosition = column->m_strPosition;
    for (auto* record : {brace, bayBrace, second, column}) sheetfacts::InsertSorted(bill.records, record);
    EXPECT_EQ(bill.records, (std::vector<CRecord_SWL*>{second, column, bayBrace, brace}));
}

// A whole bill sorted at once comes out as insertion record by record puts it: texts
// by their code page 936 bytes (啊 before 一, unlike their UTF-8 bytes), numbers by
// value ("01" equals "1", so arrival order decides), separators last. Positions that
// many records share and positions nearly every record holds its own of (the sort
// compares those only where the earlier keys tie) both keep that order.
TEST(SheetFactsOrder, SortingAWholeBillGivesTheOrderOfInsertion) {
    const char* const floors[] = {"10层", "2层", "1层"};
    const char* const names[] = {"一", "啊", "GZ10", "GZ2", "GZ01", "GZ1"};
    const char* const positions[] = {"A-10", "A-2", "A_1", "A.1", "A1", "A01", ""};
    for (const bool ownPositions : {false, true}) {
        SCOPED_TRACE(ownPositions ? "positions of their own" : "shared positions");
        Bill inserted;
        Bill sorted;
        int arrival = 0;
        for (const char* position : positions)
            for (const char* name : names)
                for (const char* floor : floors) {
                    const std::string handle = std::to_string(arrival++);
                    for (Bill* bill : {&inserted, &sorted}) {
                        auto* record = Swl(name, handle.c_str());
                        record->m_strFloor = floor;
                        record->m_strPosition =
                            ownPositions ? (position + std::to_string(arrival % 40)).c_str() : position;
                        if (arrival % 3 == 0) record->m_strItemName = "外露面积";
                        if (arrival % 5 == 0) {
                            record->m_strLargeClass = "支撑";
                            record->m_strSmallClass = arrival % 2 ? "支撑" : "柱间支撑";
                        }
                        if (bill == &inserted)
                            sheetfacts::InsertSorted(bill->records, record);
                        else
                            bill->records.push_back(record);
                    }
                }
        sheetfacts::SortBill(sorted.records);
        EXPECT_EQ(sorted.CountsAndHandles(), inserted.CountsAndHandles());
    }
}

// A bill sorted by the texts its records were made from, where many records share their
// text objects (as a merged component's instances do) and equal texts also lie at other
// places ("1层" twice, "A01" equal to "A1" in natural order), comes out as the records
// sorted by their own copies: records of equal keys in arrival order, wherever their
// texts lie.
TEST(SheetFactsOrder, SortingByTheRecordsTextsKeepsArrivalOrderAcrossSharedTexts) {
    const CString floors[] = {"2层", "1层", "1层"};
    const CString names[] = {"GZ2", "GZ10", "GZ2"};
    const CString positions[] = {"A1", "A-10", "A01", "A1"};
    const CString items[] = {"外露面积", "重量"};
    const CString units[] = {"kg", "m2"};
    const CString quantities[] = {"1.000", "2.000"};
    const CString large = "柱";
    const CString small = "钢柱";
    std::vector<sheetfacts::QuantityTexts> texts;
    Bill byTexts;
    Bill byCopies;
    for (int arrival = 0; arrival < 300; ++arrival) {
        const std::size_t item = static_cast<std::size_t>(arrival % 2);
        texts.push_back({floors[arrival / 7 % 3], large, small, units[item], quantities[arrival / 5 % 2],
                         quantities[arrival / 11 % 2], names[arrival / 13 % 3], positions[arrival / 3 % 4],
                         items[item]});
        for (Bill* bill : {&byTexts, &byCopies}) {
            auto* record = new CRecord_SWL;
            const sheetfacts::QuantityTexts& made = texts.back();
            record->m_strFloor = made.m_strFloor;
            record->m_strLargeClass = made.m_strLargeClass;
            record->m_strSmallClass = made.m_strSmallClass;
            record->m_strUnit = made.m_strUnit;
            record->m_strQuantity = made.m_strQuantity;
            record->m_strFormula = made.m_strFormula;
            record->m_strAttName = made.m_strAttName;
            record->m_strPosition = made.m_strPosition;
            record->m_strItemName = made.m_strItemName;
            record->m_strHandles = std::to_string(arrival).c_str();
            bill->records.push_back(record);
        }
    }
    sheetfacts::SortBill(byTexts.records, texts);
    sheetfacts::SortBill(byCopies.records);
    EXPECT_EQ(byTexts.CountsAndHandles(), byCopies.CountsAndHandles());
}

// The records' arrival numbers, kept in a field the order does not look at, in bill order.
template <class Record, class Text>
std::vector<std::string> Arrivals(const std::vector<Record*>& bill, Text Record::*arrival) {
    std::vector<std::string> order;
    for (const Record* record : bill) order.push_back((record->*arrival).str());
    return order;
}

// The material detail's keys after the position (handle lists, a member's own parts
// before its accessories', the single-piece mark, part names and sizes) decide between
// records of one position, whether the positions are shared or nearly all distinct, and
// whether a position holds a few members or hundreds (whose handle lists are ordered by
// their bytes): hexadecimal handles, handles that tie only after their first eight bytes
// or not at all ("m-00012-b7" and "m-12-b07"), and handles without a byte key.
TEST(SheetFactsOrder, SortingAMaterialDetailGivesTheOrderOfInsertion) {
    struct Case {
        int records;
        int positionCount;
        int handleCount;
        const char* handleFormat;
    };
    const Case cases[] = {{40, 4, 4, "h%d"},
                          {40, 30, 4, "h%d"},
                          {600, 1, 500, "%X"},
                          {600, 2, 500, "m-%05d-b%d"},
                          {600, 1, 500, "构件%d"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.handleFormat << " " << c.positionCount);
        std::vector<std::unique_ptr<CRecord_GJCL>> owned;
        std::vector<CRecord_GJCL*> inserted;
        std::vector<CRecord_GJCL*> sorted;
        for (int arrival = 0; arrival < c.records; ++arrival) {
            // Members in a shuffled order, some of them twice with other zeros.
            const int member = arrival * 7919 % c.handleCount;
            for (auto* bill : {&inserted, &sorted}) {
                auto& record = *owned.emplace_back(std::make_unique<CRecord_GJCL>());
                record.m_strFloor = "1层";
                record.m_strLargeClass = "柱";
                record.m_strSmallClass = "钢柱";
                record.m_strAttName = arrival % 3 ? "GZ1" : "GZ2";
                record.m_strPosition = ("A-" + std::to_string(arrival % c.positionCount)).c_str();
                if (std::string_view(c.handleFormat) == "m-%05d-b%d")
                    record.m_strHandles.Format(arrival % 5 ? "m-%05d-b%d" : "m-%d-b0%d", member / 3, member % 3);
                else
                    record.m_strHandles.Format(c.handleFormat, member);
                record.m_strRemark = arrival % 5 ? record.m_strHandles : CString("acc");
                record.m_bSinglePiece = arrival % 2 == 0;
                record.m_strPartName = arrival % 7 ? "腹板" : "翼缘";
                record.m_strSize = (std::to_string(6 + arrival % 6) + "*200").c_str();
                record.m_strComSize = std::to_string(arrival).c_str();
                if (bill == &inserted)
                    sheetfacts::InsertSorted(*bill, &record);
                else
                    bill->push_back(&record);
            }
        }
        sheetfacts::SortBill(sorted);
        EXPECT_EQ(Arrivals(sorted, &CRecord_GJCL::m_strComSize), Arrivals(inserted, &CRecord_GJCL::m_strComSize));
    }
}

// The material detail sorted by the texts its records were made from, where the parts of
// a component's instances share their texts and equal texts also lie at other places
// ("1层" twice, "A01" equal to "A1"), comes out as the records sorted by their own copies.
TEST(SheetFactsOrder, SortingAMaterialDetailByItsTextsKeepsArrivalOrderAcrossSharedTexts) {
    const CString floors[] = {"2层", "1层", "1层"};
    const CString names[] = {"GZ2", "GZ10", "GZ2"};
    const CString positions[] = {"A1", "A-10", "A01", "A1"};
    const CString handles[] = {"h2", "h10", "h02", "acc"};
    const CString parts[] = {"翼缘", "腹板"};
    const CString large = "柱";
    const CString small = "钢柱";
    const CString none;
    std::vector<sheetfacts::MaterialTexts> texts;
    std::vector<std::unique_ptr<CRecord_GJCL>> owned;
    std::vector<CRecord_GJCL*> byTexts;
    std::vector<CRecord_GJCL*> byCopies;
    for (int arrival = 0; arrival < 300; ++arrival) {
        const CString& handle = handles[arrival / 2 % 3];
        texts.push_back({floors[arrival / 17 % 3], large, small, names[arrival / 13 % 3], positions[arrival / 7 % 4],
                         handle, parts[arrival % 2], none, none, none, none, none, none, arrival % 3 == 0,
                         arrival % 5 ? handle : handles[3]});
        const sheetfacts::MaterialTexts& made = texts.back();
        for (auto* bill : {&byTexts, &byCopies}) {
            auto& record = *owned.emplace_back(std::make_unique<CRecord_GJCL>());
            record.m_strFloor = made.m_strFloor;
            record.m_strLargeClass = made.m_strLargeClass;
            record.m_strSmallClass = made.m_strSmallClass;
            record.m_strAttName = made.m_strAttName;
            record.m_strPosition = made.m_strPosition;
            record.m_strHandles = made.m_strHandles;
            record.m_strPartName = made.m_strPartName;
            record.m_bSinglePiece = made.m_bSinglePiece;
            record.m_strRemark = made.m_strRemark;
            record.m_strComSize = std::to_string(arrival).c_str();
            bill->push_back(&record);
        }
    }
    sheetfacts::SortBill(byTexts, texts);
    sheetfacts::SortBill(byCopies);
    EXPECT_EQ(Arrivals(byTexts, &CRecord_GJCL::m_strComSize), Arrivals(byCopies, &CRecord_GJCL::m_strComSize));
}

CRecord_GCHZ* Gchz(const char* name, const char* size, double weight) {
    auto* record = new CRecord_GCHZ;
    record->m_strMaterial = "Q235";
    record->m_strName = name;
    record->m_strSize = size;
    record->m_strUnit = "kg";
    record->m_dQuantity = weight;
    record->m_strQuantity.Format("%.3f", weight);
    return record;
}

TEST(SheetFactsOrder, SteelClassificationAddsNumbersAndFormatsTheSumOnce) {
    std::vector<CRecord_GCHZ*> bill;
    sheetfacts::InsertMerging(bill, Gchz("热轧普通工字钢", "I20a", 10));
    sheetfacts::InsertMerging(bill, Gchz("钢板", "6*70", 0.23079));
    sheetfacts::InsertMerging(bill, Gchz("热轧普通工字钢", "I20a", 5));
    for (int i = 0; i < 3; ++i) sheetfacts::InsertMerging(bill, Gchz("钢板", "6*70", 0.23079));
    ASSERT_EQ(bill.size(), 2u);
    // Four washers of 0.23079 kg: 0.923, not four rounded 0.231.
    EXPECT_EQ(bill[0]->m_strQuantity, "0.923");
    EXPECT_EQ(bill[1]->m_strQuantity, "15.000");
    for (auto* record : bill) delete record;
}

// The summary built row by row gives the same records, their texts written for the
// whole sums once it is done: texts that differ but are equal in report order ("6*070")
// go to the same record.
TEST(SheetFactsOrder, SteelSummaryWritesEachSumOnceDone) {
    std::vector<CRecord_GCHZ*> bill;
    {
        sheetfacts::SteelSummary summary(bill);
        summary.Add(std::string_view("热轧普通工字钢"), "I20a", "Q235", 10);
        summary.Add(std::string_view("钢板"), "6*70", "Q235", 0.23079);
        summary.Add(std::string_view("热轧普通工字钢"), "I20a", "Q235", 5);
        summary.Add(std::string_view("钢板"), "6*070", "Q235", 0.23079);
        for (int i = 0; i < 2; ++i) summary.Add(std::string_view("钢板"), "6*70", "Q235", 0.23079);
    }
    ASSERT_EQ(bill.size(), 2u);
    EXPECT_EQ(bill[0]->m_strSize, "6*70");
    EXPECT_EQ(bill[0]->m_strQuantity, "0.923");
    EXPECT_EQ(bill[1]->m_strQuantity, "15.000");
    for (auto* record : bill) delete record;
}

// Rows whose texts stay where they are go to their records by the texts' places: the
// same places again, equal texts at other places and texts equal only in report order
// all give the bill (and the exact sums) that reading every row's bytes gives.
TEST(SheetFactsOrder, SteelSummaryOfKeptTextsGivesTheSummaryOfTheirBytes) {
    const char* const beam = "热轧普通工字钢";
    const char* const plate = "钢板";
    const CString sizes[] = {"I20a", "6*70", "6*070", "I20a"};  // the last equal to the first, elsewhere
    const CString grades[] = {"Q235", "Q345", "Q235"};
    struct Row {
        const char* name;
        int size;
        int grade;
        double weight;
    };
    const Row rows[] = {{beam, 0, 0, 10},  {plate, 1, 0, 0.23079}, {beam, 0, 0, 5},        {plate, 2, 0, 0.23079},
                        {beam, 3, 2, 0.1}, {plate, 1, 1, 2.5},     {plate, 1, 0, 0.23079}, {beam, 0, 2, 7}};
    const auto summarise = [&](bool kept) {
        std::vector<CRecord_GCHZ*> bill;
        {
            sheetfacts::SteelSummary summary(bill);
            for (const Row& row : rows) {
                if (kept)
                    summary.AddKept(row.name, sizes[row.size], grades[row.grade], row.weight);
                else
                    summary.Add(CString(row.name), CString(sizes[row.size]), CString(grades[row.grade]), row.weight);
            }
        }
        return bill;
    };
    const std::vector<CRecord_GCHZ*> read = summarise(false);
    const std::vector<CRecord_GCHZ*> kept = summarise(true);
    ASSERT_EQ(read.size(), 3u);
    ASSERT_EQ(kept.size(), read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i]->m_strName, read[i]->m_strName);
        EXPECT_EQ(kept[i]->m_strSize, read[i]->m_strSize);
        EXPECT_EQ(kept[i]->m_strMaterial, read[i]->m_strMaterial);
        EXPECT_EQ(kept[i]->m_strQuantity, read[i]->m_strQuantity);
        EXPECT_EQ(kept[i]->m_dQuantity, read[i]->m_dQuantity);
    }
    for (auto* bill : {&read, &kept})
        for (auto* record : *bill) delete record;
}

// The texts of a bolt record where the record holds them.
sheetfacts::BoltTexts TextsOf(const CRecord_LSLM& record) {
    return {record.m_strFloor,     record.m_strLargeClass, record.m_strSmallClass, record.m_strAttName,
            record.m_strPosition,  record.m_strDiameter,   record.m_strLength,     record.m_strBoltKind,
            record.m_strBoltGrade, record.m_strMaterial};
}

// A bolt bill whose keys take so many values that their numbers no longer fit in one
// word together: the keys after the last that fits are compared as they are between
// the records the others leave tied (groups of four here). With few diameters those
// keys start at the attribute name, a text; with as many diameters as lengths they start
// at the large class, a number from the type table, which the records of a group do not
// share. The positions mix short plain texts, long ones and Chinese ones, which the tied
// records compare in different ways, and numbers with and without leading zeros, which
// the natural order holds equal (arrival order decides).
TEST(SheetFactsOrder, SortingABoltBillOfManyDistinctKeysGivesTheOrderOfInsertion) {
    const char* const kinds[] = {"锚栓", "普通C级六角头", "扭剪型高强度螺栓"};
    const char* const positions[] = {"A-7", "A-07", "A_7", "轴线A-7", "A-7/B-12 between the two bays", "A7"};
    constexpr int kGroups = 2100;  // each of five keys takes this many values: 12 bits each
    for (const bool manyDiameters : {false, true}) {
        SCOPED_TRACE(manyDiameters ? "tied from the large class on" : "tied from the attribute name on");
        std::vector<std::unique_ptr<CRecord_LSLM>> owned;
        std::vector<CRecord_LSLM*> inserted;
        std::vector<CRecord_LSLM*> sorted;
        for (int arrival = 0; arrival < 4 * kGroups; ++arrival) {
            const int group = arrival / 4;
            const auto spread = [group](int step) { return group * step % kGroups; };  // steps prime to kGroups
            for (auto* bill : {&inserted, &sorted}) {
                auto& record = *owned.emplace_back(std::make_unique<CRecord_LSLM>());
                record.m_strBoltKind = kinds[group % 3];
                record.m_strDiameter.Format("M%d", 12 + (manyDiameters ? spread(29) : group / 700));
                record.m_strLength.Format("%d", 40 + spread(11));
                record.m_strBoltGrade.Format("%d.8", spread(13));
                record.m_strMaterial.Format("Q%04d", spread(17));
                record.m_strFloor.Format("%d层", spread(19));
                if (manyDiameters)
                    record.m_strLargeClass = arrival % 3 ? "支撑" : "柱";
                else
                    record.m_strLargeClass = group % 5 ? "框架节点" : "门刚节点";
                record.m_strSmallClass = group % 2 ? "梁柱节点" : "柱脚节点";
                record.m_strAttName.Format("JD-%d", spread(23));
                record.m_strPosition = positions[(arrival + group) % 6];
                record.m_strUnit = std::to_string(arrival).c_str();
                if (bill == &inserted)
                    sheetfacts::InsertSorted(*bill, &record);
                else
                    bill->push_back(&record);
            }
        }
        // The same records ordered through their texts, as the report program makes them.
        std::vector<sheetfacts::BoltTexts> texts;
        for (const CRecord_LSLM* record : sorted) texts.push_back(TextsOf(*record));
        std::vector<CRecord_LSLM*> byTexts;
        for (const std::size_t at : sheetfacts::ReportOrder(texts)) byTexts.push_back(sorted[at]);
        sheetfacts::SortBill(sorted);
        EXPECT_EQ(Arrivals(sorted, &CRecord_LSLM::m_strUnit), Arrivals(inserted, &CRecord_LSLM::m_strUnit));
        EXPECT_EQ(Arrivals(byTexts, &CRecord_LSLM::m_strUnit), Arrivals(inserted, &CRecord_LSLM::m_strUnit));
    }
}

// Bolt records ordered through the texts they are made from, where records share their
// texts by address and equal texts also lie at other places ("M20" twice, "A01" equal to
// "A1" in natural order), come out as the records sorted by their own copies: equal keys
// in arrival order, whichever texts they read.
TEST(SheetFactsOrder, BoltRecordsOrderedByTheirTextsKeepArrivalOrderAcrossSharedTexts) {
    const CString floors[] = {"2层", "1层", "1层"};
    const CString diameters[] = {"M20", "M16", "M20"};
    const CString kinds[] = {"锚栓", "扭剪型高强度螺栓", "普通C级六角头"};
    const CString positions[] = {"A1", "A-10", "A01", "A1"};
    const CString large = "框架节点";
    const CString small = "梁柱节点";
    const CString name = "JD-1";
    const CString length = "60";
    const CString grade = "10.9";
    const CString none;
    std::vector<sheetfacts::BoltTexts> texts;
    std::vector<std::unique_ptr<CRecord_LSLM>> owned;
    std::vector<CRecord_LSLM*> byCopies;
    for (int arrival = 0; arrival < 300; ++arrival) {
        texts.push_back({floors[arrival / 17 % 3], large, small, name, positions[arrival / 7 % 4],
                         diameters[arrival / 5 % 3], length, kinds[arrival / 11 % 3], grade, none});
        auto& record = *owned.emplace_back(std::make_unique<CRecord_LSLM>());
        const sheetfacts::BoltTexts& made = texts.back();
        record.m_strFloor = made.m_strFloor;
        record.m_strLargeClass = made.m_strLargeClass;
        record.m_strSmallClass = made.m_strSmallClass;
        record.m_strAttName = made.m_strAttName;
        record.m_strPosition = made.m_strPosition;
        record.m_strDiameter = made.m_strDiameter;
        record.m_strLength = made.m_strLength;
        record.m_strBoltKind = made.m_strBoltKind;
        record.m_strBoltGrade = made.m_strBoltGrade;
        record.m_strUnit = std::to_string(arrival).c_str();
        byCopies.push_back(&record);
    }
    std::vector<CRecord_LSLM*> byTexts;
    for (const std::size_t at : sheetfacts::ReportOrder(texts)) byTexts.push_back(byCopies[at]);
    sheetfacts::SortBill(byCopies);
    EXPECT_EQ(Arrivals(byTexts, &CRecord_LSLM::m_strUnit), Arrivals(byCopies, &CRecord_LSLM::m_strUnit));
}

TEST(SheetFactsOrder, AnchorBoltsComeAfterEveryOtherBolt) {
    CRecord_LSLM anchor;
    anchor.m_strBoltKind = "锚栓";
    anchor.m_strDiameter = "M12";
    CRecord_LSLM bolt;
    bolt.m_strBoltKind = "扭剪型高强度螺栓";
    bolt.m_strDiameter = "M30";
    EXPECT_GT(sheetfacts::Compare(anchor, bolt), 0);
    EXPECT_LT(sheetfacts::Compare(bolt, anchor), 0);
}

}  // namespace
}  // namespace pv::test
