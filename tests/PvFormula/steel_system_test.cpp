/*
 * Holds the steel tables to the rules that lookups depend on. An entry's code is its index, TextOf
 * and CodeOf translate between code and text, and whatever they can't find becomes the "other"
 * entry of that table. The layer tables are checked by size and by a few sampled fields.
 */
#include "SteelSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace SteelSystem;

TEST(SteelSystem, CodesAreTablePositions) {
    // An entry put in the middle moves those behind it, so their codes have to be renumbered with
    // it or this loop fails.
    for (int i = 0; i < static_cast<int>(std::size(kMaterials)); ++i) EXPECT_EQ(kMaterials[i].code, i);
    for (int i = 0; i < static_cast<int>(std::size(kBoltGrades)); ++i) EXPECT_EQ(kBoltGrades[i].code, i);
    for (int i = 0; i < static_cast<int>(std::size(kBoltTypes)); ++i) EXPECT_EQ(kBoltTypes[i].code, i);
}

TEST(SteelSystem, TextsAndCodesLookUpBothWays) {
    // A code no entry holds, or a text not in the table, stands for "other".
    const struct {
        std::string text;
        std::string expected;
    } texts[] = {
        {TextOf(kMaterials, 1), "Q235"},       {TextOf(kMaterials, 42), "OtherMat"},
        {TextOf(kMaterials, -1), "OtherMat"},  {TextOf(kBoltGrades, 7), "10.9级"},
        {TextOf(kBoltGrades, 10), "其它等级"}, {TextOf(kBoltTypes, 4), "扭剪型高强度螺栓"},
        {TextOf(kBoltTypes, 7), "其它类型"},
    };
    for (const auto& row : texts) EXPECT_EQ(row.text, row.expected);

    // The text must match exactly: "q345" differs only in case and "8.8" only lacks its suffix,
    // yet both give the "other" code.
    const struct {
        int code;
        int expected;
    } codes[] = {
        {CodeOf(kMaterials, "Q345"), Q345},       {CodeOf(kMaterials, "q345"), OtherMat},
        {CodeOf(kMaterials, "Q460"), OtherMat},   {CodeOf(kBoltGrades, "8.8级"), Grade8_8},
        {CodeOf(kBoltGrades, "8.8"), OtherGrade}, {CodeOf(kBoltTypes, "锚栓"), AnchorBolt},
        {CodeOf(kBoltTypes, ""), OtherType},
    };
    for (const auto& row : codes) EXPECT_EQ(row.code, row.expected);
}

TEST(SteelSystem, LayerTablesKeepTheirRecords) {
    // The sizes are asserted first because the lines below index up to entry 6.
    ASSERT_EQ(std::size(kAxisLayers), 4u);
    ASSERT_EQ(std::size(kSystemLayers), 7u);
    EXPECT_STREQ(kAxisLayers[1].name, "PV_轴线");
    EXPECT_EQ(kAxisLayers[0].color, 1);
    EXPECT_STREQ(kSystemLayers[6].name, "SYS_LAYER_G");
    EXPECT_EQ(kSystemLayers[0].settings[3], 268435455);
    EXPECT_EQ(kSystemLayers[1].settings[3], 2048);
    for (const LayerRecord& layer : kSystemLayers) EXPECT_STREQ(layer.lineType, "CONTINUOUS");
}

}  // namespace
