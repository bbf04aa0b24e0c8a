// Drop-down values of dependent parameters and the refresh of a parameter list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PvAttribParams/PvParaList.h"
#include "PvAttribPlus/AttParaAdjust.h"

namespace {

using Strings = std::vector<std::string>;

// The vector is changed in place, in groups of four, and the key in the fourth place decides. A
// dependent key gets its value wrapped as "$" + value + "$$": "50" becomes "$50$$", and an empty
// value becomes "$$$". "AM_SectType" is not such a key and keeps its plain text. The last three
// strings are no whole group, so they stay as they are although one of them is a dependent key.
TEST(AdjustAttVec, DependentKeysBecomeDropDowns) {
    Strings entries = {"1",
                       "公称直径",
                       "50",
                       "AM_NominalDiameter",  //
                       "1",
                       "截面类型",
                       "H型钢",
                       "AM_SectType",  //
                       "1",
                       "管材",
                       "钢管",
                       "AM_PipelineMaterial",  //
                       "2",
                       "风管厚度",
                       "",
                       "HVAC_DuctThickness",  //
                       "1",
                       "partial",
                       "AM_TroughWidth"};
    CIAttParaAdjust::AdjustAttVec("钢结构\\梁\\主梁\\GL-1", entries);
    const Strings expected = {"1", "公称直径", "$50$$",         "AM_NominalDiameter",  //
                              "1", "截面类型", "H型钢",         "AM_SectType",  //
                              "1", "管材",     "$钢管$$",       "AM_PipelineMaterial",  //
                              "2", "风管厚度", "$$$",           "HVAC_DuctThickness",  //
                              "1", "partial",  "AM_TroughWidth"};
    EXPECT_EQ(entries, expected);
}

TEST(GetDropList, OnlyKeysWithRulesAnswer) {
    // Shows that a key without a rule leaves the output text alone, so the return value has to be
    // checked before the text is used.
    std::string dropText = "untouched";
    EXPECT_FALSE(CIAttParaAdjust::GetDropList("any", "AM_SectSize", "H300", dropText));
    EXPECT_EQ(dropText, "untouched");
    // The answer is the current value as a drop-down without choices, the same form that
    // AdjustAttVec writes.
    EXPECT_TRUE(CIAttParaAdjust::GetDropList("any", "AM_TroughHeight", "100", dropText));
    EXPECT_EQ(dropText, "$100$$");

    CStringArray choices;
    // This overload fills an array of choices instead of a text. True only means that the key has
    // a rule; the array can still be empty.
    EXPECT_TRUE(CIAttParaAdjust::GetDropList("AM_NominalDiameter", CStringArray(), choices));
    EXPECT_TRUE(choices.IsEmpty());
}

// A pipe, a trough and an unrelated parameter, each value as the user left it.
PvParaList& PipeAndTroughList(PvParaList& list) {
    // SetContent takes the drop-down form apart, so the cells start with the texts 钢管, 50, 3.5,
    // 200, 100 and 无. The expected rows below give the texts in this order.
    list.SetContent({"1", "管材",     "$钢管$$", "AM_PipelineMaterial",  //
                     "1", "公称直径", "$50$$",   "AM_NominalDiameter",  //
                     "1", "壁厚",     "$3.5$$",  "AM_PipelineThickness",  //
                     "1", "桥架宽度", "$200$$",  "AM_TroughWidth",  //
                     "1", "桥架高度", "$100$$",  "AM_TroughHeight",  //
                     "1", "备注",     "无",      "AM_Note"});
    return list;
}

// Gathers the texts in cell order, so that one comparison also catches a cell that was changed by
// mistake.
std::vector<CString> CellTexts(const PvParaList& list) {
    std::vector<CString> texts;
    for (int i = 0; i < list.GetCellCount(); ++i) texts.push_back(list.GetCell(i)->GetText());
    return texts;
}

// A changed key blanks the cells that depend on it and leaves its own cell alone. A new pipe
// material resets diameter and thickness, while a new diameter resets the thickness only.
TEST(DropSelChg, ResetsTheDependentCellsAndRedraws) {
    const struct {
        const char* changedKey;
        std::vector<CString> texts;
        // One call gives at most one redraw, even where two cells are reset. Whether it comes
        // depends on the key having dependents, not on a cell being found: "HVAC_DuctMaterial"
        // changes no text here and still redraws.
        int redraws;
    } cases[] = {
        {"AM_PipelineMaterial", {"钢管", " ", " ", "200", "100", "无"}, 1},
        {"AM_NominalDiameter", {"钢管", "50", " ", "200", "100", "无"}, 1},
        {"AM_TroughMaterial", {"钢管", "50", "3.5", " ", " ", "无"}, 1},  // its own cell is missing
        {"AM_TroughWidth", {"钢管", "50", "3.5", "200", " ", "无"}, 1},
        {"HVAC_DuctMaterial", {"钢管", "50", "3.5", "200", "100", "无"}, 1},  // no dependent cell in the list
        {"AM_PipelineThickness", {"钢管", "50", "3.5", "200", "100", "无"}, 0},  // nothing depends on it
        {"AM_Note", {"钢管", "50", "3.5", "200", "100", "无"}, 0},
    };
    for (const auto& c : cases) {
        // Each case needs a new list, because the call changes cells and the redraw count would
        // add up.
        PvParaList list;
        // The result is true even for a key on which nothing depends; false is seen below for a
        // null list.
        EXPECT_TRUE(CIAttParaAdjust::DropSelChg(c.changedKey, &PipeAndTroughList(list))) << c.changedKey;
        EXPECT_EQ(CellTexts(list), c.texts) << c.changedKey;
        EXPECT_EQ(list.GetRedrawCount(), c.redraws) << c.changedKey;
        // The erase flag describes the last redraw, so it is checked only where one took place.
        if (c.redraws) {
            EXPECT_TRUE(list.LastRedrawErased());
        }
    }
}

// A reset cell holds one blank, not an empty text, and stays a drop-down, so the user can still
// enter a value of their own.
TEST(DropSelChg, DependentCellsGetTheBlankDropDown) {
    PvParaList list;
    PipeAndTroughList(list);
    ASSERT_TRUE(CIAttParaAdjust::DropSelChg("AM_PipelineMaterial", &list));
    const PvParaList::Cell* diameter = list.GetCell(1);
    EXPECT_TRUE(diameter->IsDropDown());
    EXPECT_EQ(diameter->GetText(), " ");
    EXPECT_TRUE(diameter->GetDropItems().IsEmpty());

    EXPECT_FALSE(CIAttParaAdjust::DropSelChg("AM_PipelineMaterial", nullptr));
}

// The whole path of a user's choice: EditCell stores the text, calls the registered function with
// the key and the list, and that function blanks cells 1 and 2. Cell 0 keeps the new value.
TEST(DropSelChg, ServesTheListWhenTheUserPicksAValue) {
    PvParaList list;
    PipeAndTroughList(list);
    list.RegFuncDropSelChg(&CIAttParaAdjust::DropSelChg);
    ASSERT_TRUE(list.EditCell(0, "塑料管"));
    EXPECT_EQ(CellTexts(list), (std::vector<CString>{"塑料管", " ", " ", "200", "100", "无"}));
    // The single redraw is the one DropSelChg asks for; the edit itself adds none to the count.
    EXPECT_EQ(list.GetRedrawCount(), 1);
}

}  // namespace
