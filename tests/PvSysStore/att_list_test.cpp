// The "Att%d"/"Oth%d" attribute lists of attribute descriptions and option lists.
#include <gtest/gtest.h>

#include "PvSysStore/ItemAtt.h"
#include "PvSysStore/SysOptions.h"
#include "test_texts.h"

namespace {

using pv::test::MakeArray;
using pv::test::TextList;
using pv::test::Texts;

// Gives the entries as they are stored, names and values alternating, so tests can check the
// joined text rather than the split groups.
TextList StoredEntries(const CXMLBase& node) {
    CStringArray nameValues;
    node.GetDataList(nameValues);
    return Texts(nameValues);
}

TEST(AttList, StoredValuesSplitAtTheFirstAndLastAt) {
    const struct {
        const char* stored;
        TextList group;  // kind, f2, f3, f1
    } cases[] = {
        {"a@b@c", {"1", "b", "c", "a"}},     {"a@c", {"1", "", "c", "a"}}, {"whole", {"1", "", "whole", ""}},
        {"k@x@y@v", {"1", "x@y", "v", "k"}}, {"", {"1", "", "", ""}},
    };
    // In "k@x@y@v" the first @ ends the key k and the last one starts the value v, leaving "x@y"
    // between them. With a single @ both are the same and the middle is empty; with none the whole
    // text is the value and the key is empty.
    for (const auto& c : cases) {
        CItemAttDesc description;
        description.SetDataList(MakeArray({"Att0", c.stored}));
        CStringArray groups;
        description.GetAttList(groups);
        EXPECT_EQ(Texts(groups), c.group) << "stored \"" << c.stored << "\"";
    }
}

TEST(AttList, GroupsAreNamedPerKindAndJoinedKeyFirst) {
    CItemAttDesc description;
    // Twelve texts make three groups of four. Each kind counts from 0 by itself, so the third
    // group becomes Att1 although an Oth0 stands before it. An empty middle part still writes both
    // separators, giving "k@@v".
    description.SetAttList(MakeArray({"1", "b", "c", "a",  //
                                      "2", "材质", "Q235", "Material", "1", "", "v", "k"}));
    EXPECT_EQ(StoredEntries(description), (TextList{"Att0", "a@b@c", "Oth0", "Material@材质@Q235", "Att1", "k@@v"}));

    // Read back, every entry keeps its kind, so writing the list again changes nothing.
    CStringArray groups;
    description.GetAttList(groups);
    EXPECT_EQ(Texts(groups), (TextList{"1", "b", "c", "a", "2", "材质", "Q235", "Material", "1", "", "v", "k"}));
    // Setting replaces the old entries; if it appended, six names and values would turn into
    // twelve.
    description.SetAttList(groups);
    EXPECT_EQ(StoredEntries(description), (TextList{"Att0", "a@b@c", "Oth0", "Material@材质@Q235", "Att1", "k@@v"}));
}

TEST(AttList, OnlyWholeGroupsReplaceTheList) {
    COptionsCalInfo options;
    options.SetDataList(MakeArray({"Att0", "a@b@c"}));

    // Seven texts are one group and three left over. The call changes nothing at all, not even for
    // the complete first group.
    options.SetAttList(MakeArray({"1", "b", "c", "a", "1", "x", "y"}));
    EXPECT_EQ(StoredEntries(options), (TextList{"Att0", "a@b@c"}));

    // No texts count as zero whole groups, so this is a valid list and clears the entries.
    options.SetAttList(CStringArray());
    EXPECT_EQ(StoredEntries(options), TextList{});
}

TEST(AttList, OptionValuesAreFoundByTheirExactKey) {
    COptionsCalInfo options;
    // Len occurs twice and the earlier entry wins, giving 1 and not 9. The entry without an @ has
    // an empty key, so asking for "" finds "bare".
    options.SetDataList(MakeArray({"Att0", "Len@长度@1", "Att1", "Single@2", "Att2", "Len@again@9", "Att3", "bare"}));
    const struct {
        const char* key;
        bool found;
        const char* value;
    } cases[] = {{"Len", true, "1"}, {"Single", true, "2"}, {"len", false, "untouched"}, {"", true, "bare"}};
    for (const auto& c : cases) {
        // A key that is not found must leave the caller's text alone; "len" shows that case
        // matters.
        CString value = "untouched";
        EXPECT_EQ(options.GetAttValue(c.key, value), c.found) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
}

// Keys asked for together are each given the first entry of theirs, whatever order they
// are asked in, however many, and a key asked twice gets the same value twice.
TEST(AttList, KeysAskedTogetherGetTheirFirstEntries) {
    CItemAttDesc description;
    // Material occurs under both kinds with different values, so the result shows that the first
    // stored entry wins across kinds.
    description.SetDataList(MakeArray({"Att0", "Material@材质@Q345$x",
                                       "Att1", "bare",
                                       "Att2", "AM_SectType@@H",
                                       "Oth0", "Material@again@Q235",
                                       "Att3", "AM_SectSize@截面@HN300*150",
                                       "Att4", "a@1",
                                       "Att5", "b@2",
                                       "Att6", "c@3",
                                       "Att7", "d@4",
                                       "Att8", "e@5"}));
    const struct {
        TextList keys;
        TextList values;  // "?" for a value left alone
        // Counts the keys that were answered, not the distinct entries: Material asked twice and
        // the empty key make 3, while "missing" adds nothing.
        std::size_t found;
    } cases[] = {
        {{"AM_SectSize", "Material", "AM_SectType"}, {"HN300*150", "Q345$x", "H"}, 3},
        {{"Material", "missing", "Material", ""}, {"Q345$x", "?", "Q345$x", "bare"}, 3},
        {{"e", "d", "c", "b", "a", "AM_SectSize", "AM_SectType", "Material", "missing", "e"},
         {"5", "4", "3", "2", "1", "HN300*150", "H", "Q345$x", "?", "5"},
         9},
        {{}, {}, 0},
    };
    for (const auto& c : cases) {
        // The results are filled by position, so there is one slot for each key before the call.
        TextList values(c.keys.size(), CString("?"));
        EXPECT_EQ(description.GetAttValues(c.keys, values), c.found) << c.keys.size() << " keys";
        EXPECT_EQ(values, c.values);
    }
}

TEST(AttList, SettingAnOptionValueKeepsEveryEntryAndItsKind) {
    COptionsCalInfo options;
    options.SetDataList(MakeArray({"Att0", "AM_SectType@截面类型@1", "Oth0", "Material@材质@0", "Att1", "Len@长度@1"}));

    // Only the part after the last @ changes; the key, the middle text, the Oth0 name and the
    // place in the list stay.
    EXPECT_TRUE(options.SetAttValue("Material", "1"));
    EXPECT_EQ(StoredEntries(options),
              (TextList{"Att0", "AM_SectType@截面类型@1", "Oth0", "Material@材质@1", "Att1", "Len@长度@1"}));

    // An unknown key is refused and not added as a new entry.
    EXPECT_FALSE(options.SetAttValue("Missing", "1"));
    EXPECT_EQ(StoredEntries(options),
              (TextList{"Att0", "AM_SectType@截面类型@1", "Oth0", "Material@材质@1", "Att1", "Len@长度@1"}));
}

TEST(SectInfo, WritesTheItemTypeAsDecimalAndReadsItBack) {
    CItemAttSect section;
    section.SetSectInfo({-3, "H", "H,300,B,150", "H型钢"});
    CStringArray nameValues;
    section.GetDataList(nameValues);
    EXPECT_EQ(Texts(nameValues),
              (TextList{"itemtype", "-3", "code", "H", "value", "H,300,B,150", "secttype", "H型钢"}));

    SectInfoStruct info;
    section.GetSectInfo(info);
    EXPECT_EQ(info.itemtype, -3);
    EXPECT_EQ(info.code, "H");
    EXPECT_EQ(info.value, "H,300,B,150");
    EXPECT_EQ(info.secttype, "H型钢");

    // Missing texts leave the record's own.
    CItemAttSect empty;
    // The starting values differ from any default, so it shows which members are overwritten: the
    // absent number reads as 0, while the absent code leaves "c" in place.
    SectInfoStruct kept{5, "c", "v", "t"};
    empty.GetSectInfo(kept);
    EXPECT_EQ(kept.itemtype, 0);
    EXPECT_EQ(kept.code, "c");
}

}  // namespace
