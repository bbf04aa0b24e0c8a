#include <gtest/gtest.h>

#include "dlg_atlas_part_kit.h"
#include "main_model.h"
#include "mfc/controls.h"
#include "mfc/dialog_driver.h"
#include "mfc/window_system.h"
#include "texts.h"
#include "win32/message_sink.h"
#include "win32/module.h"

namespace atlaspartkit {
namespace {

using test::Texts;

std::vector<std::string> ListOf(pv::ui::DialogDriver& dialog) {
    auto& box = static_cast<CComboBox&>(dialog.Control("5001"));
    std::vector<std::string> codes;
    for (int i = 0; i < box.GetCount(); ++i) {
        CString code;
        box.GetLBText(i, code);
        codes.push_back(code.str());
    }
    return codes;
}

std::string TextOf(pv::ui::DialogDriver& dialog, const char* control) {
    CString text;
    dialog.Control(control).GetWindowText(text);
    return text.str();
}

// The wizard over the shipped column-base atlas, run as the component manager runs it.
class AtlasWizard : public ::testing::Test {
protected:
    void SetUp() override {
        wizard.SetWizName("柱脚节点");
        wizard.SetDataFolder(PV_SHIPPED_ATLAS);
    }
    void TearDown() override { pv::ui::DestroyAllWindows(); }
    bool Run(pv::ui::QueuedDialogBackend::Answer answer) {
        backend.Queue(std::move(answer));
        return wizard.RunWizard(&text, 1, &name, nullptr);
    }

    CMainModel wizard;
    CStringArray text;
    CString name;
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend backendScope{backend};
    pv::ui::RecordingMessageSink messages;
    pv::ui::ScopedMessageSink messageScope{messages};
};

// Typing narrows the codes in any case; picking one shows its picture with its values;
// OK hands back the code, the values and the rule's rows.
TEST_F(AtlasWizard, OkOnAPickedCodeHandsBackItsValuesAndRows) {
    text.Add("left over");
    ASSERT_TRUE(Run([](pv::ui::DialogDriver& dialog) {
        EXPECT_EQ(ListOf(dialog), (std::vector<std::string>{"A1-1", "A1-2", "B1-1"}));
        EXPECT_EQ(TextOf(dialog, "5004"), "柱脚节点代号:");
        EXPECT_EQ(TextOf(dialog, "5006"), "PV-ZJ01");
        dialog.SetText("5001", "a1");
        EXPECT_EQ(ListOf(dialog), (std::vector<std::string>{"A1-1", "A1-2"}));
        EXPECT_EQ(TextOf(dialog, "5001"), "a1");
        dialog.Select("5001", "A1-2");
        const auto& picture = static_cast<CDialog&>(dialog.Window());
        const auto* window = dynamic_cast<const CDrawWnd*>(picture.GetDlgItem(3280));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->GetPicture().has_value());
        CStringArray variables;
        window->GetVarList(&variables);
        EXPECT_EQ(Texts(variables), (std::vector<std::string>{"H", "300", "B", "150", "PgCalRule", "A1rule.xml",
                                                              "WIZTYPE", "LIBDEFINE"}));
        dialog.Ok();
    }));
    EXPECT_EQ(name, "A1-2");
    // The values carry the rule of the base, so that the kind's edit page keeps it.
    EXPECT_EQ(Texts(text),
              (std::vector<std::string>{"H", "300", "B", "150", "PgCalRule", "A1rule.xml", "WIZTYPE", "LIBDEFINE"}));
    CStringArray steel, bolts;
    wizard.GetRows(0, &steel);
    wizard.GetRows(1, &bolts);
    EXPECT_EQ(steel.GetSize(), 12);
    EXPECT_EQ(Texts(bolts), (std::vector<std::string>{"锚栓", "4.6级", "M24", "600", "4", "锚栓"}));
    CStringArray untouched;
    untouched.Add("kept");
    wizard.GetRows(2, &untouched);
    EXPECT_EQ(Texts(untouched), std::vector<std::string>{"kept"});
    EXPECT_TRUE(messages.Texts().empty());
}

// Cancel, and a typed code the atlas lacks (said once), give false and no rows; the
// component manager then makes nothing.
TEST_F(AtlasWizard, CancelAndUnknownCodesGiveFalseAndNoRows) {
    ASSERT_TRUE(Run([](pv::ui::DialogDriver& dialog) {
        dialog.Select("5001", "B1-1");
        dialog.Ok();
    }));
    const struct {
        const char* typed;  // null: Cancel
        std::vector<std::string> messages;
    } cases[] = {{nullptr, {}},
                 {"Z9-1", {"没有找到主编号Z9"}},
                 {"A1-3", {"没有找到次级编号3"}},
                 {"A1", {"图集代号“A1”有误，应为“主编号-次级编号”！"}},
                 {"", {"图集代号“”有误，应为“主编号-次级编号”！"}}};
    for (const auto& c : cases) {
        pv::ui::RecordingMessageSink shown;
        pv::ui::ScopedMessageSink scope{shown};
        text.RemoveAll();
        name = "before";
        EXPECT_FALSE(Run([&](pv::ui::DialogDriver& dialog) {
            if (c.typed == nullptr) return dialog.Cancel();
            dialog.SetText("5001", c.typed);
            dialog.Ok();
        }));
        EXPECT_EQ(shown.Texts(), c.messages);
        EXPECT_EQ(name, "before");
        EXPECT_EQ(text.GetSize(), 0);
        CStringArray rows;
        wizard.GetRows(0, &rows);
        wizard.GetRows(1, &rows);
        EXPECT_EQ(rows.GetSize(), 0) << (c.typed ? c.typed : "cancel");
    }
}

// The list is read once per component type: a second folder does not replace it.
TEST_F(AtlasWizard, ReadsEachTypesListOnce) {
    wizard.SetDataFolder("/nowhere/");
    EXPECT_EQ(wizard.Libraries().Current()->Codes().size(), 3u);
    wizard.SetWizName("连接板");
    wizard.SetDataFolder("/nowhere/");
    EXPECT_TRUE(wizard.Libraries().Current()->Codes().empty());
}

}  // namespace
}  // namespace atlaspartkit

namespace atlaspartkit {
namespace {

// The built plug-in as the component manager loads it: one wizard object for every call
// of its export, and rows only for the two kinds.
TEST(AtlasPlugIn, HandsOutOneWizardObject) {
    HMODULE module = LoadLibrary(PV_ATLAS_MODULE);
    ASSERT_NE(module, nullptr) << pv::module::LastLoadError();
    const auto getWizard = reinterpret_cast<GetIFWizComFn>(GetProcAddress(module, PV_COMWIZ_EXPORT_NAME));
    ASSERT_NE(getWizard, nullptr);
    IFaceForComWiz* wizard = getWizard();
    EXPECT_NE(wizard, nullptr);
    EXPECT_EQ(getWizard(), wizard);
    CStringArray rows;
    rows.Add("kept");
    wizard->GetRows(0, &rows);
    EXPECT_EQ(rows.GetSize(), 0);
    rows.Add("kept");
    wizard->GetRows(2, &rows);
    EXPECT_EQ(Texts(rows), std::vector<std::string>{"kept"});
    FreeLibrary(module);
}

}  // namespace
}  // namespace atlaspartkit
