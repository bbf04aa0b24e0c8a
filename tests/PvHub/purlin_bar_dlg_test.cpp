/*
 * Plays a user at the roof purlin bar and the wall girt bar, and checks which controls are
 * enabled, which messages appear and what reaches the settings and the attribute store. Each
 * script runs while the bar is modal, and a recording sink takes the message boxes so that they
 * can be compared as text. The settings live outside the dialogs, so the fixture resets them
 * before every test. Two smaller tests call the text helpers without a dialog.
 */
#include <gtest/gtest.h>

#include "PvAttribStore/AttData.h"
#include "PvAttribStore/InterItem.h"
#include "hub_fixture.h"
#include "mfc/dialog_driver.h"
#include "purlins/purlin_bar_dlg.h"
#include "win32/message_sink.h"

namespace {

using pv::ui::DialogDriver;
using pvhub::PurlinBarSettings;

// The cut is at the first bracket, so "A(B)(C)" gives "A". An entry with no bracket gives an empty
// name, not the whole text.
TEST(PurlinBarEntries, TheItemNameIsTheTextBeforeTheSize) {
    const std::pair<const char*, const char*> cases[] = {
        {"LAT-1(φ12)", "LAT-1"}, {"A(B)(C)", "A"}, {"(φ12)", ""}, {"LAT-1", ""}, {"", ""}};
    for (const auto& [entry, item] : cases) EXPECT_EQ(pvhub::ItemNameOfEntry(entry), item) << entry;
}

// The list alternates names and values. D sets the first distance and A the spacing, the unknown X
// is passed over together with its 9, and the closing L has no value, so the set-back keeps its
// default of 5.
TEST(PurlinBarEntries, PictureValuesAreTakenByName) {
    PurlinBarSettings settings;
    settings.spacing = "1400*8";
    CStringArray pairs;
    for (const char* text : {"D", "150", "X", "9", "A", "1500*3", "L"}) pairs.Add(text);
    pvhub::TakePictureValues(pairs, settings);
    EXPECT_DOUBLE_EQ(settings.firstDistance, 150);
    EXPECT_EQ(settings.spacing, "1500*3");
    EXPECT_DOUBLE_EQ(settings.setBackStart, 5);  // a last name without a value
    EXPECT_DOUBLE_EQ(settings.setBackEnd, 5);
}

class PurlinBarDialog : public pv::test::HubProjectTest {
protected:
    // Both settings are reached by reference and outlive a test, so they are set to defaults and
    // then given spacings that differ, which shows whose values a bar used.
    void SetUp() override {
        pv::test::HubProjectTest::SetUp();
        pvhub::RoofPurlinSettings() = {};
        pvhub::RoofPurlinSettings().spacing = "1400*8";
        pvhub::WallGirtSettings() = {};
        pvhub::WallGirtSettings().spacing = "1200*4";
    }
    static INT_PTR Run(CPurlinBarDlg& dialog, std::function<void(DialogDriver&)> user) {
        return pv::test::RunModal(dialog, std::move(user));
    }
    // A store whose sag-rod folder holds no items.
    static void RemoveSagRodItems() {
        for (const char* item : {"钢结构\\杆件\\拉条\\LAT-1", "钢结构\\杆件\\拉条\\XLT-1"})
            pv::test::RemoveStoreItem(item);
    }
    static bool Enabled(DialogDriver& user, const char* id) { return user.Control(id).IsWindowEnabled(); }
    // Declared before the scope that refers to it: members are destroyed in reverse order, so the
    // sink outlives its use.
    pv::ui::RecordingMessageSink boxes_;
    pv::ui::ScopedMessageSink boxScope_{boxes_};
};

TEST_F(PurlinBarDialog, WithoutSagRodItemsItSaysSoAndNoRowsDisablesTheRodControls) {
    RemoveSagRodItems();
    CPurLinDlg roof;
    CWallPurlinDlg wall;
    for (CPurlinBarDlg* bar : {static_cast<CPurlinBarDlg*>(&roof), static_cast<CPurlinBarDlg*>(&wall)}) {
        // The sink gathers the messages of both bars, so each bar is measured by the one message
        // it adds.
        const size_t before = boxes_.Texts().size();
        Run(*bar, [&](DialogDriver& user) {
            // The rod list itself stays enabled without any items; only choosing no rows turns it
            // and the other rod controls off.
            EXPECT_TRUE(Enabled(user, "201"));
            user.Select("200", "不设置");
            for (const char* id : {"201", "202", "234", "232"}) EXPECT_FALSE(Enabled(user, id)) << id;
            user.Cancel();
        });
        ASSERT_EQ(boxes_.Texts().size(), before + 1);
        EXPECT_EQ(boxes_.Texts().back(), "拉条不存在");
    }
    // Cancel changes no setting.
    EXPECT_EQ(pvhub::RoofPurlinSettings().straightRows, 1);
}

// Control 234 needs two things at once: at least one of the ticks 232 and 233, and a round bar as
// the chosen rod.
TEST_F(PurlinBarDialog, SleevesGoOnlyWithRoundBarRodsAndTickedDiagonals) {
    CPurLinDlg roof;
    Run(roof, [&](DialogDriver& user) {
        EXPECT_TRUE(Enabled(user, "234"));
        // One tick off is not enough, as 233 still holds 234 enabled. With both off, 202 goes as
        // well.
        user.Check("232", BST_UNCHECKED);
        EXPECT_TRUE(Enabled(user, "234"));
        user.Check("233", BST_UNCHECKED);
        EXPECT_FALSE(Enabled(user, "202"));
        EXPECT_FALSE(Enabled(user, "234"));
        user.Ok();
    });
    EXPECT_TRUE(boxes_.Texts().empty());
    EXPECT_EQ(pvhub::RoofPurlinSettings().straightItem, "LAT-1");
    EXPECT_FALSE(pvhub::RoofPurlinSettings().diagonalAtTop);

    // Turns LAT-1 into a welded tube before the wall bar opens, so its entry there carries the new
    // size. The diagonals stay ticked, as 202 shows, hence it is the section alone that disables
    // 234.
    ASSERT_TRUE(CInterItem::SetAttVal("钢结构\\杆件\\拉条\\LAT-1", "AM_SectType", "焊接薄壁钢管"));
    ASSERT_TRUE(CInterItem::SetAttVal("钢结构\\杆件\\拉条\\LAT-1", "AM_SectSize", "φ219.1*6"));
    CWallPurlinDlg wall;
    Run(wall, [&](DialogDriver& user) {
        user.Select("201", "LAT-1(φ219.1*6)");
        EXPECT_TRUE(Enabled(user, "202"));
        EXPECT_FALSE(Enabled(user, "234"));
        user.Cancel();
    });
    EXPECT_TRUE(boxes_.Texts().empty());
}

TEST_F(PurlinBarDialog, AnInvalidSpacingKeepsTheBarOpenAndStoresNothing) {
    const CString roofItem = pvhub::kRoofPurlinBar.storeItem;
    CStringArray invalid;
    // The leading space makes the spacing unreadable; the other three values are sound.
    for (const char* text : {"L", "5", "R", "5", "A", " 1400", "D", "200"}) invalid.Add(text);
    ASSERT_TRUE(CInterItem::SetDataList(roofItem, invalid));
    CPurLinDlg roof;
    bool stillOpen = false;
    EXPECT_EQ(Run(roof,
                  [&](DialogDriver& user) {
                      user.Select("200", "不设置");
                      // This OK is refused over the spacing, so the bar must still be open for the
                      // corrections that follow.
                      user.Ok();
                      stillOpen = user.IsOpen();
                      // Select picks a name on the picture, and SetText then gives that name its
                      // value.
                      user.Select("1001", "A");
                      user.SetText("1001", "1500");
                      user.Select("1001", "L");
                      user.SetText("1001", "20");
                      user.Ok();
                  }),
              IDOK);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxes_.Texts(), (std::vector<std::string>{"檩条间距表达式输入有误"}));
    // The edits replace values in place: the names keep their stored order, and R and D keep
    // values nobody touched.
    EXPECT_EQ(pv::test::StoredDataList(roofItem),
              (std::vector<std::string>{"L", "20", "R", "5", "A", "1500", "D", "200"}));
    const PurlinBarSettings& settings = pvhub::RoofPurlinSettings();
    EXPECT_EQ(settings.spacing, "1500");
    EXPECT_DOUBLE_EQ(settings.setBackStart, 20);
    EXPECT_EQ(settings.straightRows, 0);
}

// OK has nowhere to save the values, so it reports the missing path and leaves the bar open; the
// script then has to cancel to end the modal run.
TEST_F(PurlinBarDialog, AStoreWithoutTheBarsItemSaysSoAndTheBarStaysOpen) {
    pv::test::RemoveStoreItem(pvhub::kWallGirtBar.storeItem);
    CWallPurlinDlg wall;
    bool stillOpen = false;
    EXPECT_EQ(Run(wall,
                  [&](DialogDriver& user) {
                      user.Ok();
                      stillOpen = user.IsOpen();
                      user.Cancel();
                  }),
              IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxes_.Texts(),
              (std::vector<std::string>{"属性库中没有\"系统定义\\屋檩选项\\墙檩\\QL\"，檩条设置不能保存"}));
    // The bar showed the wall defaults.
    EXPECT_EQ(pvhub::WallGirtSettings().spacing, "1200*4");
}

}  // namespace
