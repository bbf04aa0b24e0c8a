/*
 * Checks how stored attributes become the values of variable, variable-item and value-list
 * descriptions, and what goes back out. The fixture loads an attribute list into an object, the
 * getters or GetValueList are read, and the variable and item tests then compare the attributes
 * written again. The list tests hand in an array that already holds a text, so they also pin what
 * happens to the caller's data. The tests share no objects and can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PvJointSchema/PvJointSchema.h"
#include "desc_fixture.h"

namespace {

using jointtest::Attributes;
using jointtest::Loaded;
using jointtest::WrittenAttributes;

std::vector<std::string> Texts(const CStringArray& array) {
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) texts.push_back(array[i].str());
    return texts;
}

// With only showvalue "8" stored, the real value becomes 8 as well; an empty showvalue takes the
// stored value "10". A missing or empty type reads as -1 and is left out on writing, while "12ab"
// reads as 12. Of "dx" only the first character is kept as the format, and 'g' stands in when none
// is stored.
TEST(VarDesc, DefaultsOnReadAndWhatIsWrittenBack) {
    const struct {
        Attributes stored;
        const char* showValue;
        const char* realValue;
        int kind;
        char format;
        Attributes written;
    } cases[] = {
        {{{"showvalue", "8"}}, "8", "8", -1, 'g', {{"showvalue", "8"}, {"value", "8"}, {"formattype", "g"}}},
        {{{"showvalue", ""}, {"value", "10"}},
         "10",
         "10",
         -1,
         'g',
         {{"showvalue", "10"}, {"value", "10"}, {"formattype", "g"}}},
        {{{"showvalue", "Q235"}, {"value", "1"}, {"type", "2"}, {"formattype", "d"}},
         "Q235",
         "1",
         2,
         'd',
         {{"showvalue", "Q235"}, {"value", "1"}, {"type", "2"}, {"formattype", "d"}}},
        {{{"type", ""}, {"formattype", "dx"}},
         "",
         "",
         -1,
         'd',
         {{"showvalue", ""}, {"value", ""}, {"formattype", "d"}}},
        {{{"type", "12ab"}}, "", "", 12, 'g', {{"showvalue", ""}, {"value", ""}, {"type", "12"}, {"formattype", "g"}}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CVarDesc> variable(Loaded<CVarDesc>(c.stored));
        EXPECT_EQ(variable->GetShowValue(), c.showValue);
        EXPECT_EQ(variable->GetRealValue(), c.realValue);
        EXPECT_EQ(variable->GetType(), c.kind);
        EXPECT_EQ(variable->GetFormatType(), c.format);
        EXPECT_EQ(WrittenAttributes(*variable), c.written);
    }
}

// The match is case-sensitive: "User" still counts as predefined and is written back as "sys", so
// the stored spelling is lost on writing.
TEST(VarItemDesc, OnlyUserMarksAUserItem) {
    const struct {
        Attributes stored;
        bool predefined;
        const char* writtenDefineBy;
    } cases[] = {
        {{}, true, "sys"},
        {{{"defineby", ""}}, true, "sys"},
        {{{"defineby", "sys"}}, true, "sys"},
        {{{"defineby", "User"}}, true, "sys"},
        {{{"defineby", "user"}}, false, "user"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CVarItemDesc> item(Loaded<CVarItemDesc>(c.stored));
        EXPECT_EQ(item->IsPredefined(), c.predefined);
        EXPECT_EQ(WrittenAttributes(*item), (Attributes{{"type", ""}, {"defineby", c.writtenDefineBy}}));
    }
}

TEST(ValueListDesc, OffersItsAttributeValuesButBookkeepingAndPlaceholder) {
    CValueListDesc valueList;
    jointtest::LoadAttributes(valueList, {{"classtype", "8_11"},
                                          {"nodename", "list"},
                                          {"v0", "Q235"},
                                          {"nodeindex", "1"},
                                          {"v1", "Q345"},
                                          {"v2", "ValueString"}});
    // The text put in beforehand shows that values are appended. Of the six attributes, three are
    // passed over by name and v2 for its value, which leaves two.
    CStringArray values;
    values.Add("kept");
    EXPECT_TRUE(valueList.GetValueList(values));
    EXPECT_EQ(Texts(values), (std::vector<std::string>{"kept", "Q235", "Q345"}));
}

TEST(VarDesc, ValueListComesFromTheFirstListChild) {
    CVarDesc variable;
    CStringArray values;
    values.Add("kept");
    // Without a list child the call fails and must leave the caller's array as it was.
    EXPECT_FALSE(variable.GetValueList(values));
    EXPECT_EQ(Texts(values), (std::vector<std::string>{"kept"}));

    auto* first = new CValueListDesc;
    jointtest::LoadAttributes(*first, {{"a", "10$10"}});
    auto* second = new CValueListDesc;
    jointtest::LoadAttributes(*second, {{"a", "20$20"}});
    variable.Add(first);
    variable.Add(second);
    // Only the text of the first child arrives, whole: the "$" in it does not split it, and the
    // second child adds nothing.
    EXPECT_TRUE(variable.GetValueList(values));
    EXPECT_EQ(Texts(values), (std::vector<std::string>{"kept", "10$10"}));
}

}  // namespace
