/*
 * Checks two brace style dialogs, CBraceDlg and CDJBraceDlg, against the attribute store of a test
 * project. Each test writes the lists it needs, lets a lambda play the user while DoModal runs,
 * then compares the dialog's members and the stored lists with what is expected. A list under
 * LastIndex or ZC1, ZC2 and so on holds names and values in turn. The style shown as 支撑6 has index
 * 5 in LastIndex and keeps its dimensions in ZC6, so the index is one below both.
 */
#include <gtest/gtest.h>

#include "PvAttribStore/InterItem.h"
#include "XmlNodeStore/xml_base.h"
#include "brace_style_dlg.h"
#include "hub_fixture.h"
#include "mfc/dialog_driver.h"
#include "win32/message_sink.h"

namespace {

using pv::ui::DialogDriver;

// The ASSERT leaves only this helper: a failed write marks the test as failed, but the calling
// test runs on.
void Store(const CString& path, std::initializer_list<const char*> texts) {
    CStringArray list;
    for (const char* text : texts) list.Add(text);
    ASSERT_TRUE(CInterItem::SetDataList(path, list)) << path.str();
}

class BraceStyleDialog : public pv::test::HubProjectTest {
protected:
    // Runs the dialog once, played by `user`; its result.
    INT_PTR Run(CBraceStyleDlg& dialog, std::function<void(DialogDriver&)> user) {
        pv::ui::QueuedDialogBackend backend;
        pv::ui::ScopedDialogBackend scope(backend);
        // The script is queued before DoModal, which plays it, so what the lambda captures must
        // live until Run returns.
        backend.Queue(std::move(user));
        return dialog.DoModal();
    }
    static CString Axis(const char* item) { return CString("系统定义\\支撑选项\\轴段支撑\\") + item; }
    static CString Diagonal(const char* item) { return CString("系统定义\\支撑选项\\对角支撑\\") + item; }
};

TEST_F(BraceStyleDialog, OpensOnTheStoredStyleWithItsPictureAndValues) {
    struct Case {
        const char* lastIndex;
        int style;  // index shown
    };
    // A stored 3 or 5 is shown as it is; 7, -1 and the text x open the dialog on style 0.
    const Case cases[] = {{"3", 3}, {"5", 5}, {"7", 0}, {"-1", 0}, {"x", 0}};
    for (const Case& c : cases) {
        Store(Axis("LastIndex"), {"LastIndex", c.lastIndex});
        Store(Diagonal("LastIndex"), {"LastIndex", c.lastIndex});
        CBraceDlg axis;
        CDJBraceDlg diagonal;
        const std::pair<CBraceStyleDlg*, const char*> dialogs[] = {{&axis, "\\sect\\brace\\zdzc\\支撑0"},
                                                                   {&diagonal, "\\sect\\brace\\djzc\\对角点支撑0"}};
        for (const auto& [dialog, pictures] : dialogs) {
            // The picture number is one above the index: style 3 of the axis dialog ends in
            // 支撑04.GJD.
            const std::string picture = pictures + std::to_string(c.style + 1) + ".GJD";
            Run(*dialog, [&](DialogDriver& user) {
                auto& shown = static_cast<CSectValueWnd&>(user.Control("1001"));
                // Only the tail of the path is compared, since the folder before it belongs to the
                // test's own system folder.
                EXPECT_EQ(shown.GetPath().substr(shown.GetPath().size() - picture.size()), picture);
                EXPECT_TRUE(shown.HasPicture()) << shown.GetLastError();
                ASSERT_EQ(shown.Values().size(), 5u);
                EXPECT_EQ(shown.Values()[0].name, "a1");
                EXPECT_EQ(shown.Values()[0].text.value_or(""), "3000");
                user.Cancel();
            });
            EXPECT_EQ(dialog->m_nIndex, c.style) << c.lastIndex;
            EXPECT_DOUBLE_EQ(dialog->m_d2, 200);
        }
    }
}

TEST_F(BraceStyleDialog, CancelStoresNothingEvenAfterStyleChanges) {
    Store(Axis("LastIndex"), {"LastIndex", "0"});
    // Taken before the dialog opens, so the comparison holds whatever values the project starts
    // with.
    const auto zc1 = pv::test::StoredDataList(Axis("ZC1"));
    const auto zc2 = pv::test::StoredDataList(Axis("ZC2"));
    CBraceDlg dialog;
    const INT_PTR result = Run(dialog, [](DialogDriver& user) {
        user.Select("IDC_STYLES", "支撑2");
        user.Select("1001", "a1");
        user.SetText("1001", "4500");
        // Leaving the edited style is a moment when its values could be written too early; ZC2
        // must still be unchanged after Cancel.
        user.Select("IDC_STYLES", "支撑5");
        user.Cancel();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(pv::test::StoredDataList(Axis("LastIndex")), (std::vector<std::string>{"LastIndex", "0"}));
    EXPECT_EQ(pv::test::StoredDataList(Axis("ZC1")), zc1);
    EXPECT_EQ(pv::test::StoredDataList(Axis("ZC2")), zc2);
}

TEST_F(BraceStyleDialog, OkStoresTheChoiceAndEveryEditedStyle) {
    CDJBraceDlg dialog;
    const INT_PTR result = Run(dialog, [](DialogDriver& user) {
        user.Select("IDC_STYLES", "支撑2");
        user.Select("1001", "d3");
        user.SetText("1001", "150");
        // The edit of 支撑2 has to survive this change of style, as Ok stores both edited styles.
        user.Select("IDC_STYLES", "支撑6");
        user.Select("1001", "d1");
        user.SetText("1001", "450.5");
        user.Ok();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(pv::test::StoredDataList(Diagonal("LastIndex")), (std::vector<std::string>{"LastIndex", "5"}));
    EXPECT_EQ(pv::test::StoredDataList(Diagonal("ZC6")),
              (std::vector<std::string>{"a1", "3000", "a2", "0", "d1", "450.5", "d2", "200", "d3", "300"}));
    // Values sit at odd places: d3 is the fifth pair, so its value is at 2 * 4 + 1 = 9.
    EXPECT_EQ(pv::test::StoredDataList(Diagonal("ZC2"))[9], "150");
    EXPECT_EQ(dialog.m_nIndex, 5);
    EXPECT_DOUBLE_EQ(dialog.m_d1, 450.5);
    // The members follow the style shown last: 300 is d3 of 支撑6, not the 150 typed for 支撑2.
    EXPECT_DOUBLE_EQ(dialog.m_d3, 300);
    // The other dialog's lists are its own.
    EXPECT_EQ(pv::test::StoredDataList(Axis("ZC6"))[5], "300");
}

// Values are found by name, in any order, and the unknown x is skipped. A name that is absent, or
// that ends the list without a value like the last d1, leaves the dimension as it was.
TEST_F(BraceStyleDialog, OnlyTheFiveDimensionsAreTakenFromAStoredList) {
    struct Case {
        std::initializer_list<const char*> stored;
        double a1, a2, d1, d2, d3;
    };
    // The dialog's values before the list is read: those of style 1 (3000 0 300 200 300).
    const Case cases[] = {
        {{"d3", "7", "x", "9", "a1", "2500", "a2", "100", "d1", "1", "d2", "2"}, 2500, 100, 1, 2, 7},
        {{"a1", "3000", "a2", "0"}, 3000, 0, 300, 200, 300},
        {{"a1", "1000", "d1"}, 1000, 0, 300, 200, 300},
    };
    for (const Case& c : cases) {
        Store(Axis("LastIndex"), {"LastIndex", "1"});
        Store(Axis("ZC2"), c.stored);
        CBraceDlg dialog;
        Run(dialog, [](DialogDriver& user) {
            // The dialog opens on 支撑2, so the user goes to 支撑1 and back. ZC2 is then read over the
            // values of 支撑1, which fill what the list leaves out.
            user.Select("IDC_STYLES", "支撑1");
            user.Select("IDC_STYLES", "支撑2");
            user.Cancel();
        });
        EXPECT_DOUBLE_EQ(dialog.m_a1, c.a1);
        EXPECT_DOUBLE_EQ(dialog.m_a2, c.a2);
        EXPECT_DOUBLE_EQ(dialog.m_d1, c.d1);
        EXPECT_DOUBLE_EQ(dialog.m_d2, c.d2);
        EXPECT_DOUBLE_EQ(dialog.m_d3, c.d3);
    }
}

TEST_F(BraceStyleDialog, AStoreWithoutTheItemSaysSoAndTheDialogStaysOpen) {
    pv::test::RemoveStoreItem(Axis("ZC3"));
    pv::ui::RecordingMessageSink boxes;
    pv::ui::ScopedMessageSink scope(boxes);
    CBraceDlg dialog;
    bool stillOpen = false;
    const INT_PTR result = Run(dialog, [&](DialogDriver& user) {
        user.Select("IDC_STYLES", "支撑3");
        user.Select("IDC_STYLES", "支撑4");
        user.Ok();
        // Asked between Ok and Cancel, because after Cancel the answer would no longer tell
        // whether Ok was refused.
        stillOpen = user.IsOpen();
        user.Cancel();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, IDCANCEL);
    // One message in all, and it is about saving: choosing the style without an item raised none.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "属性库中没有\"系统定义\\支撑选项\\轴段支撑\\ZC3\"，支撑设置不能保存");
    // Nothing was written, not even the items that exist.
    EXPECT_EQ(pv::test::StoredDataList(Axis("LastIndex")), (std::vector<std::string>{"LastIndex", "0"}));
}

}  // namespace
