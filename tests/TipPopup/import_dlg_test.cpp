/*
 * Drives the dialog that CTipPopupFactory hands out, together with a window that owns it. The
 * first request with an owner makes the dialog; a successful Choose then reaches that owner as
 * WM_TIP_CHOSEN, which it counts. The factory keeps the dialog between calls, so the fixture gives
 * every test a fresh owner and drops the dialog afterwards.
 */
#include <gtest/gtest.h>

#include "TipPopup/ImportDlg.h"
#include "mfc/window_system.h"

namespace {

// Counts the choices it hears of.
class CTipOwner : public CWnd {
public:
    int told = 0;

protected:
    afx_msg LRESULT OnChosen(WPARAM, LPARAM) {
        ++told;
        return 1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTipOwner, CWnd)
ON_MESSAGE(WM_TIP_CHOSEN, OnChosen)
END_MESSAGE_MAP()

class ImportDlg : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner.Create("TipOwner", "", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
    }
    void TearDown() override {
        // The dialog refers to the owner window, so it goes before the windows do, and the next
        // test starts with an empty factory.
        CTipPopupFactory::Reset();
        pv::ui::DestroyAllWindows();
    }
    CTipOwner owner;
};

TEST_F(ImportDlg, OneDialogIsMadeOnlyForAnOwner) {
    EXPECT_EQ(CTipPopupFactory::GetImportDlgPtr(nullptr), nullptr);
    CTipImportDlg* dialog = CTipPopupFactory::GetImportDlgPtr(&owner);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetOwner(), &owner);
    // A null owner prevents making the dialog, not getting one that exists.
    EXPECT_EQ(CTipPopupFactory::GetImportDlgPtr(nullptr), dialog);
}

// A choice by name or by key keeps the name, hides the dialog and tells the owner; a
// hidden dialog or an unknown text chooses nothing.
TEST_F(ImportDlg, AChoiceTellsTheOwnerOnce) {
    CTipImportDlg& dialog = *CTipPopupFactory::GetImportDlgPtr(&owner);
    CStringArray names;
    CStringArray keys;
    for (const char* name : {"I10", "I12.6", "I14"}) names.Add(name);
    for (const char* key : {"10", "12.6", "14"}) keys.Add(key);
    dialog.SetLists(names, keys);
    EXPECT_FALSE(dialog.Choose("I14")) << "hidden";
    dialog.Show();
    EXPECT_FALSE(dialog.Choose("I16"));
    EXPECT_TRUE(dialog.IsShown());
    // "12.6" is key 1, so name 1, "I12.6", is kept.
    EXPECT_TRUE(dialog.Choose("12.6"));
    EXPECT_EQ(dialog.GetChosenText().str(), "I12.6");
    EXPECT_FALSE(dialog.IsShown());
    dialog.Show();
    EXPECT_TRUE(dialog.Choose("I14"));
    EXPECT_EQ(dialog.GetChosenText().str(), "I14");
    // One success by key and one by name; the two refused calls sent nothing.
    EXPECT_EQ(owner.told, 2);
}

}  // namespace
