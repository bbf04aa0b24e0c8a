// The custom wizard over the shipped component kinds, as a user types: values the rules
// cannot use keep the sheet open and name the field; an atlas component edited and
// confirmed unchanged stays the component it was.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../../gjcode/AtlasPartKit/main_model.h"
#include "main_model.h"
#include "mfc/dialog_driver.h"
#include "mfc/property_sheet.h"
#include "mfc/window_system.h"
#include "texts.h"
#include "win32/message_sink.h"

namespace {

using pv::test::Texts;

class ShippedKinds : public ::testing::Test {
protected:
    void TearDown() override { pv::ui::DestroyAllWindows(); }
    std::vector<std::string> RowsOf(IFaceForComWiz& wizard, int which) {
        CStringArray rows;
        wizard.GetRows(which, &rows);
        return Texts(rows);
    }

    pv::ui::QueuedDialogBackend backend_;
    pv::ui::ScopedDialogBackend useBackend_{backend_};
    pv::ui::RecordingMessageSink messages_;
    pv::ui::ScopedMessageSink useMessages_{messages_};
};

CString ActiveTitle(pv::ui::DialogDriver& sheet) {
    CPropertyPage* page = static_cast<CPropertySheet&>(*sheet.Dialog()).GetActivePage();
    return page ? page->GetCaption() : CString();
}

// Each mistake is named with its page and field; the sheet stays open on that page with
// the focus in the field, and once it is mended OK makes the stair.
TEST_F(ShippedKinds, AValueTheRulesCannotUseKeepsTheSheetOpenOnItsField) {
    const struct {
        const char* page;
        const char* field;
        const char* typed;
        const char* good;
        const char* message;
    } cases[] = {
        {"梯梁", "3002", "abc", "2400", "页面“梯梁”的“梯段高度(mm)”(H)：参数H的值“abc”不是数字！"},
        {"梯梁", "3002", "-2400", "2400", "页面“梯梁”的“梯段高度(mm)”(H)：参数H的值“-2400”不能为负数！"},
        {"梯梁", "3002", "2400/0", "2400", "页面“梯梁”的“梯段高度(mm)”(H)：参数H的值“2400/0”不是数字！"},
        {"踏步", "3101", "1e9", "15", "页面“踏步”的“踏步数”(N)：踏步板的数量“1e9”应为0到999999的整数！"},
        {"踏步", "3101", "2.5", "15", "页面“踏步”的“踏步数”(N)：踏步板的数量“2.5”应为0到999999的整数！"},
        {"踏步", "3102", "0", "1200", "页面“踏步”的“梯段宽度(mm)”(W)：踏步板的长度“0”应为大于0的数！"},
        {"梯梁", "3003", "-12*250", "12*250",
         "页面“梯梁”的“厚*高(mm)”(SB)：梯梁的规格“-12*250”应为“厚*宽”，厚和宽为大于0的数！"},
        {"踏步", "3103", "6*-260", "6*260",
         "页面“踏步”的“踏步板厚*宽(mm)”(TB)：踏步板的规格“6*-260”应为“厚*宽”，厚和宽为大于0的数！"},
    };
    CMainModel wizard;
    wizard.SetWizName("楼梯");
    wizard.SetDataFolder(PV_SHIPPED_GJDATA "/楼梯/");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CString shownPage;
        bool focused = false;
        backend_.Queue([&](pv::ui::DialogDriver& sheet) {
            sheet.Select("12320", c.page);
            sheet.SetText(c.field, c.typed);
            sheet.Select("12320", "栏杆");  // the mistake is on a page left behind
            sheet.Ok();
            shownPage = ActiveTitle(sheet);
            focused = CWnd::GetFocus() == &sheet.Control(c.field);
            sheet.SetText(c.field, c.good);
            sheet.Ok();
        });
        CStringArray text;
        CString name;
        ASSERT_TRUE(wizard.RunWizard(&text, 1, &name, nullptr));
        ASSERT_FALSE(messages_.Texts().empty());
        EXPECT_EQ(messages_.Texts().back(), c.message);
        EXPECT_EQ(shownPage, c.page);
        EXPECT_TRUE(focused);
        EXPECT_EQ(RowsOf(wizard, 0).size(), 30u);  // the mended stair: stringer, treads, angles, rail, posts
    }
    // Cancelled after the message, no component is made.
    backend_.Queue([](pv::ui::DialogDriver& sheet) {
        sheet.Select("12320", "踏步");
        sheet.SetText("3101", "2.5");
        sheet.Ok();
        sheet.Cancel();
    });
    CStringArray text;
    CString name;
    EXPECT_FALSE(wizard.RunWizard(&text, 1, &name, nullptr));
    EXPECT_TRUE(RowsOf(wizard, 0).empty());
}

// Every entry of the shipped atlas, made by the atlas wizard and then opened on the
// kind's edit page and confirmed unchanged, keeps its rows: the page computes it with the
// rule of its own base.
TEST_F(ShippedKinds, AnUnchangedEditKeepsEveryAtlasComponentAsItWas) {
    atlaspartkit::CMainModel atlas;
    atlas.SetWizName("柱脚节点");
    atlas.SetDataFolder(PV_SHIPPED_GJDATA "/柱脚节点/");
    CMainModel pages;
    pages.SetWizName("柱脚节点");
    pages.SetDataFolder(PV_SHIPPED_GJDATA "/柱脚节点/");
    std::vector<std::string> codes;
    backend_.Queue([&codes](pv::ui::DialogDriver& dialog) {
        auto& box = static_cast<CComboBox&>(dialog.Control("5001"));
        for (int i = 0; i < box.GetCount(); ++i) {
            CString code;
            box.GetLBText(i, code);
            codes.push_back(code.str());
        }
        dialog.Cancel();
    });
    CStringArray text;
    CString name;
    ASSERT_FALSE(atlas.RunWizard(&text, 1, &name, nullptr));
    ASSERT_FALSE(codes.empty());
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        backend_.Queue([&code](pv::ui::DialogDriver& dialog) {
            dialog.Select("5001", code.c_str());
            dialog.Ok();
        });
        ASSERT_TRUE(atlas.RunWizard(&text, 1, &name, nullptr));
        const std::vector<std::string> steel = RowsOf(atlas, 0), bolts = RowsOf(atlas, 1);
        ASSERT_FALSE(steel.empty());
        backend_.Queue([](pv::ui::DialogDriver& sheet) { sheet.Ok(); });
        ASSERT_TRUE(pages.RunWizard(&text, 0, &name, nullptr));
        EXPECT_EQ(RowsOf(pages, 0), steel);
        EXPECT_EQ(RowsOf(pages, 1), bolts);
    }
    EXPECT_TRUE(messages_.Texts().empty());
}

}  // namespace
