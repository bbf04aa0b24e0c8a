// Component items made from a small tree in memory: the pieces each instance stands
// for, its rows, and the calculation items summed from its own and its accessories'.

#include <gtest/gtest.h>

#include <optional>

#include "com_items.h"
#include "fake_tree.h"
#include "win32/message_sink.h"

namespace pv::test {
namespace {

using Fields = std::vector<std::string>;

// The field texts of the items' rows of a kind.
std::vector<Fields> RowsOf(sheetassist::CComItemList& items, int rowKind) {
    std::vector<const IRecordItem*> rows;
    items.Collect(rowKind, rows);
    std::vector<Fields> result;
    for (const IRecordItem* row : rows) {
        CStringArray texts;
        row->GetFields(texts);
        Fields fields;
        for (const CString& text : texts) fields.push_back(text.str());
        result.push_back(fields);
    }
    return result;
}

std::unique_ptr<sheetassist::CComItemList> ItemsOf(const FakeComponent& component,
                                                   MEMBERMODEL::Pieces nodeMultiplier = 1) {
    auto items = std::make_unique<sheetassist::CComItemList>();
    // The items read the place's texts where they lie.
    static const sheetassist::PlaceTexts place{"1", "柱", "钢柱"};
    sheetassist::MakeComItems(component, component, place, nodeMultiplier, *items);
    return items;
}

TEST(SheetAssistItems, InstancesTogetherStandForEveryPiece) {
    using Many = std::vector<MEMBERMODEL::Pieces>;
    struct Case {
        const char* what;
        int instances;
        MEMBERMODEL::Pieces pieces;
        Many instancePieces;
        MEMBERMODEL::Pieces nodeMultiplier;
        std::optional<Many> expected;
    };
    const Case cases[] = {
        {"groups of unequal counts keep their own", 2, 3, {1, 2}, 1, Many{1, 2}},
        {"the folder's count multiplies each group", 2, 3, {1, 2}, 2, Many{2, 4}},
        {"no counts known: the remainder on the first", 3, 7, {}, 1, Many{3, 2, 2}},
        {"counts that do not add up are not trusted", 2, 3, {1, 1}, 2, Many{3, 3}},
        {"no instance, no item", 0, 3, {}, 1, Many{}},
        // Six digits a count: two levels pass 32 bits and are not wrapped.
        {"a folder of 999 999 holding 3 000", 1, 3000, {3000}, 999999, Many{2999997000}},
        {"spread past 32 bits", 2, 3000, {}, 999999, Many{1499998500, 1499998500}},
        {"past what a bill counts", 1, 999999, {999999}, 999999LL * 999999 * 999999, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sheetassist::InstanceMultipliers(c.instances, c.pieces, c.instancePieces, c.nodeMultiplier),
                  c.expected);
    }
}

TEST(SheetAssistItems, SteelRowsOfUnequalGroupsBillEveryPiece) {
    FakeComponent beam(PV_PICCOM, "GL1", {"h1", "h2"}, {1, 2});
    beam.Add<FakeSteel>(10.0);
    const auto rows = RowsOf(*ItemsOf(beam), 1);
    ASSERT_EQ(rows.size(), 2u);
    // Pieces, weight and handle of each instance's row.
    EXPECT_EQ((Fields{rows[0][12], rows[0][14], rows[0][17]}), (Fields{"1", "10.000", "h1"}));
    EXPECT_EQ((Fields{rows[1][12], rows[1][14], rows[1][17]}), (Fields{"2", "20.000", "h2"}));
}

TEST(SheetAssistItems, ShortInstanceListsAreReportedAndTheComponentSkipped) {
    ui::RecordingMessageSink sink;
    ui::ScopedMessageSink scoped(sink);
    // Two instances with one accessory each need four handles; the file gave two.
    FakeComponent column(PV_PICCOM, "GZ1", {"h1", "h2"}, {1, 1}, {"ZJ1"});
    column.Add<FakeSteel>(10.0);
    EXPECT_TRUE(ItemsOf(column)->empty());
    ASSERT_EQ(sink.Texts().size(), 1u);
    EXPECT_NE(sink.Texts()[0].find("GZ1"), std::string::npos);
}

// Calculation items as (item, formula, quantity).
std::vector<Fields> CalcItems(sheetassist::CComItemList& items) {
    std::vector<Fields> result;
    for (const Fields& f : RowsOf(items, 0)) result.push_back({f[3], f[8], f[10]});
    return result;
}

// A member with one steel row of 10 kg and the given accessory components below it,
// each of one steel row: (name, handle, weight).
struct Accessory {
    const char* name;
    const char* handle;
    double weight;
};
void AddMemberRows(FakeComponent& member, const std::vector<Accessory>& accessories) {
    member.Add<FakeSteel>(10.0);
    for (const Accessory& a : accessories)
        member.Add<FakeComponent>(PV_ACCPICCOM, a.name, std::vector<const char*>{a.handle}, std::vector<unsigned>{1})
            .Add<FakeSteel>(a.weight);
}

// The steel rows as (weight, handle, accessory).
std::vector<Fields> SteelWeights(sheetassist::CComItemList& items) {
    std::vector<Fields> steel;
    for (const Fields& f : RowsOf(items, 1)) steel.push_back({f[14], f[17], f[18]});
    return steel;
}

TEST(SheetAssistItems, EveryCalculationItemCountsEveryPieceOfTheItem) {
    // A hand-entered component of four pieces: its exposed area counts four times,
    // like its weight and surface.
    FakeComponent user(PV_USERCOM, "GZ", {"x"}, {4});
    user.Add<FakeSteel>(10.0);
    user.Add<FakeCalcItem>("外露面积", 1.5, "1.5");
    const auto items = ItemsOf(user);
    EXPECT_EQ(CalcItems(*items),
              (std::vector<Fields>{
                  {"重量", "10.000*4", "40.000"}, {"外表面积", "1.000*4", "4.000"}, {"外露面积", "(1.5)*4", "6.000"}}));
    // The handle of a hand-entered component is its GUID; a second collection gives the same.
    EXPECT_EQ(RowsOf(*items, 0)[0][7], "guid-GZ");
    EXPECT_EQ(CalcItems(*items).size(), 3u);
}

TEST(SheetAssistItems, OwnRowsOfDifferentPieceCountsEachCountTheirOwn) {
    FakeComponent user(PV_USERCOM, "GZ", {"x"}, {1});
    user.Add<FakeSteel>(10.0);
    user.Add<FakeNode>(PV_FOLDER, "three of them", 3).Add<FakeSteel>(5.0);
    EXPECT_EQ(CalcItems(*ItemsOf(user))[0], (Fields{"重量", "10.000+5.000*3", "25.000"}));
}

TEST(SheetAssistItems, AccessoriesAddTheirWeightAndExposedArea) {
    FakeComponent column(PV_PICCOM, "GZ1", {"c1", "n1"}, {1}, {"ZJ1"});
    column.Add<FakeSteel>(292.397);
    column.Add<FakeCalcItem>("外露面积", 1.5, "b");
    column.Add<FakeCalcItem>("重量", 999.0, "recomputed");
    auto& node =
        column.Add<FakeComponent>(PV_ACCPICCOM, "ZJ1", std::vector<const char*>{"n1"}, std::vector<unsigned>{1});
    node.Add<FakeSteel>(25.12);
    node.Add<FakeSteel>(0.23079, 4);
    node.Add<FakeCalcItem>("外露面积", 0.5, "a");
    const auto items = ItemsOf(column);
    EXPECT_EQ(CalcItems(*items), (std::vector<Fields>{{"重量", "292.397+26.043", "318.440"},
                                                      {"外表面积", "29.240+2.604", "31.844"},
                                                      {"外露面积", "b + a", "2.000"}}));
    // Steel rows: the member's own, then the accessory's with its handle and name.
    const auto steel = RowsOf(*items, 1);
    ASSERT_EQ(steel.size(), 3u);
    EXPECT_EQ((Fields{steel[0][17], steel[0][18]}), (Fields{"c1", ""}));
    EXPECT_EQ((Fields{steel[2][12], steel[2][17], steel[2][18]}), (Fields{"4", "n1", "ZJ1"}));
}

TEST(SheetAssistItems, InstancesBillTheRowsReadOnceEachForItsOwnPiecesAndAccessory) {
    // Three instances standing for 1, 2 and 1 pieces share the rows read from the tree:
    // each counts its own pieces in its rows and sums, and bills its own accessory.
    FakeComponent beam(PV_PICCOM, "GL1", {"b1", "n1", "b2", "n2", "b3", "n3"}, {1, 2, 1}, {"ZJ1"});
    beam.Add<FakeSteel>(10.0);
    auto& node = beam.Add<FakeComponent>(PV_ACCPICCOM, "ZJ1", std::vector<const char*>{"n1"}, std::vector<unsigned>{1});
    node.Add<FakeSteel>(2.0);
    const auto items = ItemsOf(beam);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ(CalcItems(*items), (std::vector<Fields>{{"重量", "10.000+2.000", "12.000"},
                                                      {"外表面积", "1.000+0.200", "1.200"},
                                                      {"重量", "10.000*2+2.000*2", "24.000"},
                                                      {"外表面积", "1.000*2+0.200*2", "2.400"},
                                                      {"重量", "10.000+2.000", "12.000"},
                                                      {"外表面积", "1.000+0.200", "1.200"}}));
    // Pieces, weight, handle and accessory of each steel row: an instance's own, then its accessory's.
    std::vector<Fields> steel;
    for (const Fields& f : RowsOf(*items, 1)) steel.push_back({f[12], f[14], f[17], f[18]});
    EXPECT_EQ(steel, (std::vector<Fields>{{"1", "10.000", "b1", ""},
                                          {"1", "2.000", "n1", "ZJ1"},
                                          {"2", "20.000", "b2", ""},
                                          {"2", "4.000", "n2", "ZJ1"},
                                          {"1", "10.000", "b3", ""},
                                          {"1", "2.000", "n3", "ZJ1"}}));
}

TEST(SheetAssistItems, InstancesSummedAlikeAndUnlikeEachShowTheirOwnFormulas) {
    // The first two instances stand for two pieces each, the third for one: each
    // instance's weight, surface and exposed area (its own and its accessory's) count
    // its own pieces, whichever instance was summed before it.
    FakeComponent beam(PV_PICCOM, "GL1", {"b1", "n1", "b2", "n2", "b3", "n3"}, {2, 2, 1}, {"ZJ1"});
    beam.Add<FakeSteel>(10.0);
    beam.Add<FakeCalcItem>("外露面积", 1.5, "b");
    auto& node = beam.Add<FakeComponent>(PV_ACCPICCOM, "ZJ1", std::vector<const char*>{"n1"}, std::vector<unsigned>{1});
    node.Add<FakeSteel>(2.0);
    node.Add<FakeCalcItem>("外露面积", 0.5, "a");
    const std::vector<Fields> twoPieces{{"重量", "10.000*2+2.000*2", "24.000"},
                                        {"外表面积", "1.000*2+0.200*2", "2.400"},
                                        {"外露面积", "(b)*2 + (a)*2", "4.000"}};
    const std::vector<Fields> onePiece{
        {"重量", "10.000+2.000", "12.000"}, {"外表面积", "1.000+0.200", "1.200"}, {"外露面积", "b + a", "2.000"}};
    std::vector<Fields> expected = twoPieces;
    expected.insert(expected.end(), twoPieces.begin(), twoPieces.end());
    expected.insert(expected.end(), onePiece.begin(), onePiece.end());
    EXPECT_EQ(CalcItems(*ItemsOf(beam)), expected);
}

TEST(SheetAssistItems, EachAccessoryBillsTheComponentAtItsOwnPlace) {
    // Two accessory components named ZJ1 lie below the member (a beam's end plates on two
    // different columns): each accessory bills its own component's rows, in the sums and
    // in the steel rows.
    FakeComponent beam(PV_PICCOM, "GL1", {"b1", "n1", "n2"}, {1}, {"ZJ1", "ZJ1"});
    AddMemberRows(beam, {{"ZJ1", "n1", 2.0}, {"ZJ1", "n2", 7.0}});
    const auto items = ItemsOf(beam);
    EXPECT_EQ(CalcItems(*items), (std::vector<Fields>{{"重量", "10.000+2.000+7.000", "19.000"},
                                                      {"外表面积", "1.000+0.200+0.700", "1.900"}}));
    EXPECT_EQ(SteelWeights(*items),
              (std::vector<Fields>{{"10.000", "b1", ""}, {"2.000", "n1", "ZJ1"}, {"7.000", "n2", "ZJ1"}}));
}

TEST(SheetAssistItems, AccessoriesOfDamagedListsBillTheirNamesOnceEachOrNothing) {
    // A damaged file lists more accessories than lie below the member, in another order:
    // ZJ2 and the first ZJ1 find theirs by name; the second ZJ1 and ZJ9 find none and
    // add nothing to the sums, so no component is billed twice.
    FakeComponent beam(PV_PICCOM, "GL1", {"b1", "x2", "x1", "x3", "x9"}, {1}, {"ZJ2", "ZJ1", "ZJ1", "ZJ9"});
    AddMemberRows(beam, {{"ZJ1", "x1", 2.0}, {"ZJ2", "x2", 5.0}});
    const auto items = ItemsOf(beam);
    EXPECT_EQ(CalcItems(*items)[0], (Fields{"重量", "10.000+5.000+2.000+0.000+0.000", "17.000"}));
    EXPECT_EQ(SteelWeights(*items),
              (std::vector<Fields>{{"10.000", "b1", ""}, {"5.000", "x2", "ZJ2"}, {"2.000", "x1", "ZJ1"}}));
}

TEST(SheetAssistItems, PiecesPastThirtyTwoBitsAreCountedAndPastABillsReachRefused) {
    // A component of 3 000 pieces in a folder of 999 999 with one plate of 6.28 kg:
    // 2 999 997 000 plates of 18 839 981 160 kg.
    FakeComponent user(PV_USERCOM, "GZ", {"x"}, {3000});
    user.Add<FakeSteel>(6.28);
    const auto items = ItemsOf(user, 999999);
    EXPECT_EQ(CalcItems(*items)[0], (Fields{"重量", "6.280*2999997000", "18839981160.000"}));
    const Fields plate = RowsOf(*items, 1)[0];
    EXPECT_EQ((Fields{plate[12], plate[14]}), (Fields{"2999997000", "18839981160.000"}));

    // A row's own count and a folder inside the component multiply further: past 2^53
    // the component is told by name and billed not at all.
    ui::RecordingMessageSink sink;
    ui::ScopedMessageSink scoped(sink);
    FakeComponent deep(PV_USERCOM, "DEEP", {"x"}, {999999});
    deep.Add<FakeNode>(PV_FOLDER, "inner", 999999).Add<FakeSteel>(6.28, 999999);
    EXPECT_TRUE(ItemsOf(deep, 999)->empty());
    ASSERT_EQ(sink.Texts().size(), 1u);
    EXPECT_NE(sink.Texts()[0].find("DEEP"), std::string::npos);
    EXPECT_NE(sink.Texts()[0].find("超出报表能计的范围"), std::string::npos);
}

TEST(SheetAssistItems, CalculationRowsOutOfOrderAreToldAtEveryCollectionAndHandedOutAsTheyStand) {
    ui::RecordingMessageSink sink;
    ui::ScopedMessageSink scoped(sink);
    // Two exposed-area rows below one member: no sums for either instance, each told.
    FakeComponent beam(PV_PICCOM, "GL1", {"b1", "b2"}, {1, 2});
    beam.Add<FakeSteel>(10.0);
    beam.Add<FakeCalcItem>("外露面积", 1.5, "a");
    beam.Add<FakeCalcItem>("外露面积", 0.5, "b");
    const auto items = ItemsOf(beam);
    const std::vector<Fields> asTheyStand{
        {"外露面积", "a", "1.500"}, {"外露面积", "b", "0.500"}, {"外露面积", "a", "3.000"}, {"外露面积", "b", "1.000"}};
    EXPECT_EQ(CalcItems(*items), asTheyStand);
    EXPECT_EQ(sink.Texts().size(), 2u);
    EXPECT_EQ(CalcItems(*items), asTheyStand);
    ASSERT_EQ(sink.Texts().size(), 4u);
    EXPECT_NE(sink.Texts()[3].find("计算项目统计错误"), std::string::npos);
}

}  // namespace
}  // namespace pv::test
