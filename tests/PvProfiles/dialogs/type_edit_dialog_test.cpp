// The type editor and its two prompts.
#include <gtest/gtest.h>

#include <utility>

#include "dialog_fixture.h"
#include "mfc/app.h"
#include "mfc/list_ctrl.h"
#include "mfc/tree_ctrl.h"

namespace {

using pv::ui::DialogDriver;

constexpr const char* kUsedRefusal = "H300*200*8*12截面已被\"钢结构\\梁\\主梁\\GL-1\"使用，";

}  // namespace

using SectionTypeEditor = SectionDialogTest;

TEST_F(SectionTypeEditor, EditsTypesAndKeepsThoseInUse) {
    const HINSTANCE caller = AfxGetResourceHandle();
    dialogs_.Queue([this, caller](DialogDriver& editor) {
        // The editor runs with this library's resources.
        EXPECT_NE(AfxGetResourceHandle(), caller);
        EXPECT_EQ(reinterpret_cast<HMODULE>(AfxGetResourceHandle()),
                  pv::module::ModuleContaining(reinterpret_cast<const void*>(&ExportFunction::EditSectionTypeDlg)));
        editor.Select("210", "ROOT\\H型钢\\普通焊接H型钢");
        CString text;
        editor.Control("211").GetWindowText(text);
        EXPECT_EQ(text, "普通焊接H型钢");
        auto& params = static_cast<CListCtrl&>(editor.Control("208"));
        EXPECT_EQ(params.GetItemCount(), 4);
        EXPECT_EQ(params.GetItemText(2, 2), "YES");
        EXPECT_FALSE(editor.Control("221").IsWindowEnabled());

        // A component uses one of its sizes: its parameters and the type stay.
        editor.Click("226");
        EXPECT_EQ(messages.Texts().back(), std::string(kUsedRefusal) + "不能修改");
        editor.Select("208", "H");
        editor.Click("225");
        EXPECT_EQ(messages.Texts().back(), std::string(kUsedRefusal) + "不能修改");
        EXPECT_EQ(welded_->GetParamTableCount(PvSteelSecType::AllShown), 4);
        editor.Click("234");
        EXPECT_EQ(messages.Texts().back(), std::string(kUsedRefusal) + "不能删除");
        editor.Select("210", "ROOT\\H型钢");
        editor.Click("234");
        EXPECT_EQ(messages.Texts().back(), std::string(kUsedRefusal) + "不能删除");
        PvSteelSecType* type = nullptr;
        EXPECT_TRUE(PvSteelSecMgr::FindSecType(welded_->TypeID(), type));
        editor.Click("221");
        EXPECT_EQ(messages.Texts().back(), "该节点不能添加子节点");

        // An unused type takes a parameter, refuses an empty name, and goes.
        editor.Select("210", "ROOT\\热轧等边角钢");
        editor.Click("226");
        EXPECT_EQ(angle_->GetParamTableCount(PvSteelSecType::AllShown), 3);
        EXPECT_EQ(params.GetItemText(2, 1), "圆角");
        editor.SetText("211", "");
        editor.Click("214");
        EXPECT_EQ(messages.Texts().back(), "截面类型名称 不能为空");
        editor.Click("234");
        EXPECT_EQ(static_cast<CTreeCtrl&>(editor.Control("210")).FindItemByPath("ROOT\\热轧等边角钢"), nullptr);

        editor.Select("210", "ROOT");
        editor.Click("218");
        editor.Click("215");
        editor.Click("217");
    });
    dialogs_.Queue([this](DialogDriver& prompt) {
        prompt.Ok();
        EXPECT_EQ(messages.Texts().back(), "参数描述不能为空");
        prompt.SetText("227", "R");
        prompt.SetText("228", "圆角");
        prompt.Ok();
    });
    dialogs_.Queue([this](DialogDriver& prompt) {
        prompt.Ok();
        EXPECT_EQ(messages.Texts().back(), "不能为空");
        prompt.SetText("223", "新类型");
        prompt.Select("239", "热轧H型钢（中翼缘）");
        prompt.Ok();
    });
    ExportFunction::EditSectionTypeDlg();
    EXPECT_EQ(dialogs_.PendingAnswers(), 0u);
    EXPECT_EQ(AfxGetResourceHandle(), caller);

    // Saved: the new type is in the file, the deleted one is not.
    ASSERT_TRUE(PvSteelSecMgr::Load());
    std::vector<PvSteelSecType*> types;
    ASSERT_TRUE(PvSteelSecMgr::GetSecTypesFromEnum(kSecRolledHMedium, types));
    CString name;
    types.front()->GetSecTypeName(name);
    EXPECT_EQ(name, "新类型");
    EXPECT_TRUE(types.front()->GetSecTypePicName(name));
    EXPECT_EQ(name, "热轧H型钢（中翼缘）");  // its kind's picture
    EXPECT_FALSE(PvSteelSecMgr::GetSecTypesFromEnum(kSecEqualAngle, types));
}

// Components find their sizes by the type's name and the prefix of the size names: a
// type in use keeps both, an unused one carries a new prefix into its sizes' names.
// Each type shows a picture: its own, else its kind's.
TEST_F(SectionTypeEditor, ATypeInUseKeepsItsNameAndPrefix) {
    dialogs_.Queue([this](DialogDriver& editor) {
        CString text;
        editor.Select("210", "ROOT\\H型钢\\普通焊接H型钢");
        for (const auto& [control, typed] : {std::pair{"211", "焊接H型钢"}, {"240", "XH"}}) {
            editor.SetText(control, typed);
            editor.Click("214");
            EXPECT_EQ(messages.Texts().back(), std::string(kUsedRefusal) + "不能修改") << typed;
            editor.Control(control).GetWindowText(text);
            EXPECT_EQ(text, std::string(control) == "211" ? "普通焊接H型钢" : "H");  // the type as it stays
        }
        // A blank before the prefix, another picture and the flags change no size's name.
        const std::size_t told = messages.Texts().size();
        editor.SetText("240", " H");
        editor.SetText("216", "焊接H");
        editor.Check("233");
        editor.Click("214");
        EXPECT_EQ(messages.Texts().size(), told);

        editor.Select("210", "ROOT\\热轧等边角钢");
        editor.Control("216").GetWindowText(text);
        EXPECT_EQ(text, "热轧等边角钢");
        editor.SetText("240", "J");
        editor.Click("214");
        EXPECT_EQ(messages.Texts().size(), told);
        editor.Click("217");
    });
    ExportFunction::EditSectionTypeDlg();
    CString text;
    EXPECT_TRUE(welded_->GetSecTypeName(text));
    EXPECT_EQ(text, "普通焊接H型钢");
    EXPECT_STREQ(welded_->GetTypePreName(), " H");
    EXPECT_TRUE(welded_->GetSecTypePicName(text));
    EXPECT_EQ(text, "焊接H");
    EXPECT_FALSE(welded_->IsAllowAddSecSize());
    EXPECT_TRUE(angle_->GetSecTypePicName(text));
    EXPECT_EQ(text, "热轧等边角钢");
    const PvSteelSec* size = nullptr;
    EXPECT_TRUE(PvSteelSecMgr::GetSectionIDFromName("热轧等边角钢", "J50*5", size));
}
