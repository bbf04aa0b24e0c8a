// The parameter list model: drop-down texts, cells from attribute groups, user edits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PvAttribParams/DropText.h"
#include "PvAttribParams/PvParaList.h"
#include "mfc/dialog_driver.h"
#include "mfc/window_system.h"

namespace {

using pv::params::DropValue;
using pv::params::ParseDropText;

// Copies the parsed choices into a vector, whose equality compares length, order and each text, so
// that one EXPECT_EQ checks the whole list.
std::vector<CString> Choices(const DropValue& drop) { return {drop.choices.begin(), drop.choices.end()}; }

// The first character and the last are dollar signs; the value runs from the first to the second,
// and what lies between the second and the last is split into choices. "$a$$b$" leaves "$b" after
// its value and so gives "" and "b". "$50$$" leaves nothing there, which means no choices, not one
// empty choice.
TEST(DropText, SplitsValueAndChoices) {
    const struct {
        const char* text;
        const char* value;
        std::vector<CString> choices;
    } cases[] = {
        {"$50$$", "50", {}},
        {"$ $$", " ", {}},
        {"$$$", "", {}},
        {"$钢管$钢管$塑料管$", "钢管", {"钢管", "塑料管"}},
        {"$a$$b$", "a", {"", "b"}},
    };
    for (const auto& c : cases) {
        DropValue drop;
        ASSERT_TRUE(ParseDropText(c.text, drop)) << c.text;
        EXPECT_EQ(drop.value, c.value) << c.text;
        EXPECT_EQ(Choices(drop), c.choices) << c.text;
    }
}

// Two dollar signs are too few: "$$" stays plain while "$$$" in the test above is a drop-down with
// an empty value. "$50$x" fails because it does not end with the sign.
TEST(DropText, PlainValuesAreNoDropDowns) {
    for (const char* text : {"", "50", "$", "$$", "$50", "50$", "$50$x"}) {
        DropValue drop;
        // A preset value shows that a refused text leaves the caller's object alone.
        drop.value = "untouched";
        EXPECT_FALSE(ParseDropText(text, drop)) << text;
        EXPECT_EQ(drop.value, "untouched") << text;
    }
}

// A flat list with four strings for each parameter: a leading string, the caption, the value and
// the key. The last two strings begin a group that is never completed.
std::vector<std::string> PipeGroups() {
    return {"1",
            "管材",
            "$钢管$钢管$塑料管$",
            "AM_PipelineMaterial",  //
            "1",
            "公称直径",
            "$50$$",
            "AM_NominalDiameter",  //
            "1",
            "备注",
            "无",
            "AM_Note",  //
            "1",
            "partial"};
}

TEST(ParaList, CellsComeFromWholeGroupsAndGiveBackPlainValues) {
    PvParaList list;
    list.SetContent(PipeGroups());
    // The 14 strings make three whole groups with two left over, and the leftovers make no cell.
    // It is an ASSERT because the cell pointers below are used without a null check.
    ASSERT_EQ(list.GetCellCount(), 3);
    // Three cells have the indices 0 to 2, so 3 is the first one past the end; both ends give
    // null.
    EXPECT_EQ(list.GetCell(3), nullptr);
    EXPECT_EQ(list.GetCell(-1), nullptr);

    const PvParaList::Cell* material = list.GetCell(0);
    EXPECT_EQ(material->GetVarKey(), "AM_PipelineMaterial");
    EXPECT_EQ(material->GetCaption(), "管材");
    EXPECT_TRUE(material->IsDropDown());
    EXPECT_EQ(material->GetText(), "钢管");
    EXPECT_EQ(material->GetDropItems().GetSize(), 2);
    EXPECT_FALSE(list.GetCell(2)->IsDropDown());

    // The drop-down form is a display instruction: it never comes back as a value.
    std::vector<std::string> back;
    list.GetContent(back);
    std::vector<std::string> expected = PipeGroups();
    // The value of cell n is entry 4 * n + 2, so the two drop-down cells are entries 2 and 6.
    // Entry 10 was plain from the start, and the two leftover strings must come back at the end as
    // well.
    expected[2] = "钢管";
    expected[6] = "50";
    EXPECT_EQ(back, expected);
}

TEST(ParaList, EditingADropDownCellCallsTheSelectionFunction) {
    PvParaList list;
    list.SetContent(PipeGroups());
    std::vector<CString> calls;
    // The function reads the cell through the list it is handed, so the recorded text proves that
    // the new value is stored before the call. It holds calls by reference, which must therefore
    // be alive during the edits.
    list.RegFuncDropSelChg([&calls](const CString& key, PvParaList* self) {
        calls.push_back(key + "=" + self->GetCell(0)->GetText());
        return true;
    });

    EXPECT_TRUE(list.EditCell(0, "塑料管"));
    EXPECT_TRUE(list.EditCell(2, "有"));  // an ordinary cell calls nothing
    // An index past the last cell is refused, and the list of calls below shows that the function
    // is not run for it.
    EXPECT_FALSE(list.EditCell(7, "x"));
    EXPECT_EQ(calls, (std::vector<CString>{"AM_PipelineMaterial=塑料管"}));
    EXPECT_TRUE(list.GetBModified());

    list.SetBModified(FALSE);
    EXPECT_FALSE(list.GetBModified());
}

TEST(ParaList, SettingADropTextReplacesValueAndChoices) {
    PvParaList list;
    list.SetContent(PipeGroups());
    PvParaList::Cell* diameter = list.GetCell(1);
    // The value is one blank and no choices follow, yet the cell stays a drop-down: the form of
    // the text decides this, not the number of choices.
    diameter->SetDropText("$ $$");
    EXPECT_EQ(diameter->GetText(), " ");
    EXPECT_TRUE(diameter->IsDropDown());
    EXPECT_EQ(diameter->GetDropItems().GetSize(), 0);
    // A text without the dollar form turns the cell back into an ordinary one.
    diameter->SetDropText("80");
    EXPECT_FALSE(diameter->IsDropDown());
    EXPECT_EQ(diameter->GetText(), "80");

    // Neither SetContent nor SetDropText has counted a redraw, so code that changes cells has to
    // call Invalidate itself.
    EXPECT_EQ(list.GetRedrawCount(), 0);
    list.Invalidate(TRUE);
    EXPECT_EQ(list.GetRedrawCount(), 1);
    EXPECT_TRUE(list.LastRedrawErased());
}

TEST(ParaList, AsAWindowItShowsOneRowPerCellAndTakesTheUsersValue) {
    CWnd dialog;
    ASSERT_TRUE(dialog.Create("Dialog", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
    PvParaList list;
    ASSERT_TRUE(list.Create(CRect(10, 10, 460, 300), &dialog, 0));
    // The message takes the column in wParam and the width in the low word of lParam. Column 0
    // shows the captions and column 1 the values.
    list.SendMessage(LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(350, 0));
    list.SendMessage(LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(100, 0));
    EXPECT_EQ(list.GetColumnWidth(0), 350);
    std::vector<std::string> updates;
    list.RegFuncUpdate([&updates](CString key, CString value) { updates.push_back(key.str() + "=" + value.str()); });
    list.SetContent(PipeGroups());
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 1), "50");

    pv::ui::ControlAdapter& user = pv::ui::AdapterOf(list);
    EXPECT_EQ(user.Kind(list), "paralist");
    // SetText works on the selected row, so Select has to come first; without a row it throws.
    EXPECT_THROW(user.SetText(list, "x"), pv::ui::DriverError);  // no row selected yet
    user.Select(list, "备注");
    // One edit by the user must reach three places: the row's text, the update function and the
    // groups that GetContent returns, where the value of row 2 is entry 4 * 2 + 2 = 10.
    user.SetText(list, "保温");
    EXPECT_EQ(list.GetItemText(2, 1), "保温");
    EXPECT_EQ(updates, std::vector<std::string>{"AM_Note=保温"});
    std::vector<std::string> groups;
    list.GetContent(groups);
    EXPECT_EQ(groups[10], "保温");

    // A value reset behind the list's back shows after the redraw it asks for.
    list.GetCell(1)->SetDropText("$ $$");
    list.Invalidate(TRUE);
    EXPECT_EQ(list.GetItemText(1, 1), " ");
    // A search from -1 starts at the first row. Row 2 was selected by its caption above, and
    // refreshing the texts must not clear that.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);  // the selection stays
    list.Move(CRect(0, 0, 300, 200));
    CRect rect;
    list.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 300);
    // Runs while list and dialog are still in scope, so the windows are gone before the objects
    // behind them are.
    pv::ui::DestroyAllWindows();
}

}  // namespace
