// The custom wizard as the component manager meets it: the plug-in loaded by name,
// its one export, and a run over the shipped steel stair.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "texts.h"
#include "ComWizard/IFaceForComWiz.h"
#include "mfc/dialog.h"
#include "mfc/dialog_driver.h"
#include "win32/message_sink.h"
#include "win32/module.h"

namespace {

using pv::test::Texts;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The host has a page template of the number the wizard's pages use: each finds its own.
const pv::mfc::DialogTemplate kHostPage{107, "宿主页", 0, 0, 100, 60, {}, WS_CHILD};
const pv::mfc::DialogTemplateRegistration kHostPageRegistration(kHostPage);

class Plugin : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        module_ = LoadLibraryA("UserPartKit.dll");
        ASSERT_NE(module_, nullptr);
        entry_ = reinterpret_cast<GetIFWizComFn>(GetProcAddress(module_, PV_COMWIZ_EXPORT_NAME));
        ASSERT_NE(entry_, nullptr);
    }
    std::vector<std::string> Rows(int which) {
        CStringArray rows;
        entry_()->GetRows(which, &rows);
        return Texts(rows);
    }

    static HMODULE module_;
    static GetIFWizComFn entry_;
    pv::ui::QueuedDialogBackend backend_;
    pv::ui::ScopedDialogBackend useBackend_{backend_};
    pv::ui::RecordingMessageSink messages_;
    pv::ui::ScopedMessageSink useMessages_{messages_};
};
HMODULE Plugin::module_ = nullptr;
GetIFWizComFn Plugin::entry_ = nullptr;

TEST_F(Plugin, HandsOutOneWizard) {
    EXPECT_EQ(entry_(), entry_());
    // Only the entry is exported.
    EXPECT_EQ(GetProcAddress(module_, "_ZN10CMainModel9RunWizardEP12CStringArrayiP7CStringP4CWnd"), nullptr);
}

TEST_F(Plugin, TheShippedStairGivesSixTextsPerRow) {
    IFaceForComWiz* wizard = entry_();
    wizard->SetWizName("楼梯");
    // The host's way: its module folder, then "GjData\<type>\".
    wizard->SetDataFolder(CString(PV_SYS16_FOLDER "/") + "GjData\\楼梯\\");
    std::vector<std::string> tabs;
    backend_.Queue([&tabs](pv::ui::DialogDriver& sheet) {
        auto& tab = static_cast<CTabCtrl&>(sheet.Control("12320"));
        for (int i = 0; i < tab.GetItemCount(); ++i) tabs.push_back(tab.GetItemText(i).str());
        sheet.SetText("3001", "4000");
        sheet.Select("12320", "栏杆");
        sheet.Click("3201");  // no handrail
        sheet.Ok();
    });
    CStringArray text;
    CString name;
    ASSERT_TRUE(wizard->RunWizard(&text, 1, &name, nullptr));
    EXPECT_THAT(tabs, ElementsAre("梯梁", "踏步", "栏杆"));
    EXPECT_EQ(name, "自定义楼梯");
    EXPECT_THAT(Rows(0), ElementsAre("钢板", "12*250", "4664.76", "Q235", "2", "梯梁",  //
                                     "钢板", "6*260", "1200", "Q235", "15", "踏步板",  //
                                     "热轧等边角钢", "L50*5", "1180", "Q235", "30", "踏步支承角钢"));
    EXPECT_THAT(Rows(1), ElementsAre("普通C级六角头", "4.6级", "M20", "60", "8", "梯梁端部连接",  //
                                     "普通C级六角头", "4.6级", "M12", "40", "60", "踏步连接"));
    EXPECT_THAT(messages_.Texts(), IsEmpty());

    // Cancelling an edit keeps nothing of it.
    ASSERT_FALSE(wizard->RunWizard(&text, 0, &name, nullptr));
    EXPECT_THAT(Rows(0), IsEmpty());
    EXPECT_THAT(Rows(1), IsEmpty());
}

}  // namespace
