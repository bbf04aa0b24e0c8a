/*
 * Shows a section picture in a dialog's child window and checks which values come out of it. A
 * picture file goes into a temporary folder, the manager receives a flat list of names and values,
 * and the list read back after Open shows how the two were combined. Type and file name are set
 * first, then SetWndData and Open. Edits go through the control adapter, which refuses input by
 * throwing.
 */
#include <gtest/gtest.h>

#include "PvSectionCmd/SectMng.h"
#include "mfc/dialog_driver.h"
#include "mfc/window_system.h"
#include "temp_dir.h"

namespace {

CStringArray List(std::initializer_list<const char*> texts) {
    CStringArray list;
    for (const char* text : texts) list.Add(text);
    return list;
}

std::vector<std::string> Texts(const CStringArray& list) {
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) texts.push_back(list[i].str());
    return texts;
}

class SectionPicture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog_.Create("Dialog", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(manager_.Create(CRect(10, 10, 210, 210), &dialog_, 1001, true));
        // The VALUE lines stand in the order a1, a2, d1, which is the order the tests expect back.
        picture_ =
            folder_.Write("brace.GJD", "GJD 1\nLINE 0 0 600 300\nVALUE a1 -60 150\nVALUE a2 -60 20\nVALUE d1 30 -40\n");
        manager_.SetSectType(0);
        manager_.SetSectFileName(picture_.c_str());
    }
    // Windows go before the fixture's members, while the dialog and manager objects still exist.
    void TearDown() override { pv::ui::DestroyAllWindows(); }

    std::vector<std::string> Shown() {
        CStringArray pairs;
        // Names and values alternate in this list, so the value of pair n is at index 2n + 1.
        manager_.GetWndData(pairs);
        return Texts(pairs);
    }

    pv::test::TempDir folder_;
    CWnd dialog_;
    CSectMng manager_;
    std::string picture_;
};

TEST_F(SectionPicture, GivesBackThePicturesValuesInItsOrderAndKeepsNamesItDoesNotShow) {
    struct Case {
        std::initializer_list<const char*> handed;
        std::vector<std::string> back;
    };
    const Case cases[] = {
        {{"d1", "300", "a1", "3000", "a2", "0"}, {"a1", "3000", "a2", "0", "d1", "300"}},
        // A name the picture lacks stays in the list; a value without a number is left out.
        {{"a1", "3000", "d3", "250"}, {"a1", "3000", "d3", "250"}},
        // The first pair of a name counts; a last name without a value is ignored.
        {{"a2", "5", "a2", "6", "d1"}, {"a2", "5"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // One manager serves every case, so each list must replace the last: the third case
        // returns only a2, without the a1 and d3 handed in before it.
        manager_.SetWndData(List(c.handed));
        ASSERT_EQ(manager_.Open(), 1);
        EXPECT_EQ(Shown(), c.back);
    }
}

TEST_F(SectionPicture, TheUserEditsAValueByPickingItAndTypingANumber) {
    manager_.SetWndData(List({"a1", "3000", "a2", "0", "d1", "300"}));
    manager_.Open();
    CWnd& window = *dialog_.GetDlgItem(1001);
    pv::ui::ControlAdapter& user = pv::ui::AdapterOf(window);
    EXPECT_THROW(user.SetText(window, "100"), pv::ui::DriverError);  // nothing picked yet
    EXPECT_THROW(user.Select(window, "d3"), pv::ui::DriverError);
    user.Select(window, "a2");
    EXPECT_THROW(user.SetText(window, "abc"), pv::ui::DriverError);
    // Each text breaks one rule: trailing letters, an empty member beside a comma, a star without
    // a number before it or a whole number after it, or a number beyond the range of double.
    for (const char* refused : {"12x", "1000,", ",1000", "1000,,1000", "1400*", "1400*8.5", "*8", "1e999"})
        EXPECT_THROW(user.SetText(window, refused), pv::ui::DriverError) << refused;
    for (const char* list : {"1000,1000,1000", "1400*8", "1000,600*2"}) {
        user.SetText(window, list);
        // Index 3 is the value of a2, the second pair; it keeps the text as typed, unexpanded.
        EXPECT_EQ(Shown()[3], list);
    }
    user.SetText(window, "-2.5e2");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a1", "3000", "a2", "-2.5e2", "d1", "300"}));
    EXPECT_EQ(user.Describe(window), " selected=a2\n    a1=3000\n    a2=-2.5e2\n    d1=300");
}

TEST_F(SectionPicture, WithoutAPictureTheListHandedInComesBackWhole) {
    // Nothing was written under this name, so loading fails and the list has no picture to be
    // ordered by.
    manager_.SetSectFileName((folder_.path() / "missing.GJD").string().c_str());
    manager_.SetWndData(List({"a1", "3000", "x", "1"}));
    manager_.Open();
    EXPECT_FALSE(manager_.GetWindow().HasPicture());
    EXPECT_NE(manager_.GetWindow().GetLastError().find("cannot open"), std::string::npos);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a1", "3000", "x", "1"}));
    // Another picture type hides the window.
    manager_.SetSectType(1);
    manager_.Open();
    EXPECT_FALSE(manager_.GetWindow().IsWindowVisible());
}

}  // namespace
