/*
 * Checks that a grid entry takes values only while it is shown and only for names it was given,
 * and that accepting and cancelling reach its owner window as messages. The owner logs each
 * message, and the test compares that log and the resulting parameters at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GridEntry/GridEntry.h"
#include "mfc/window_system.h"

namespace {

class CEntryOwner : public CWnd {
public:
    std::vector<std::string> heard;

protected:
    afx_msg LRESULT OnAccept(WPARAM, LPARAM) {
        heard.push_back("accept");
        return 1;
    }
    afx_msg LRESULT OnCancel(WPARAM, LPARAM) {
        heard.push_back("cancel");
        return 1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEntryOwner, CWnd)
ON_MESSAGE(WM_GRIDENTRY_ACCEPT, OnAccept)
ON_MESSAGE(WM_GRIDENTRY_CANCEL, OnCancel)
END_MESSAGE_MAP()

TEST(GridEntry, ValuesAreTypedForKnownNamesAndReportedToTheOwner) {
    CEntryOwner owner;
    ASSERT_TRUE(owner.Create("EntryOwner", "", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
    std::unique_ptr<IGridEntry> entry(IGridEntryCreator::CreatePtr());
    entry->SetOwner(&owner);
    CStringArray pairs;
    // An odd number of texts: "B" is a known name without a value, which the typed "12" later
    // completes.
    for (const char* text : {"Tw", "10", "B"}) pairs.Add(text);
    entry->SetParams(pairs);
    EXPECT_FALSE(entry->SetValue("B", "12")) << "hidden";
    EXPECT_FALSE(entry->Accept());
    entry->Show();
    EXPECT_TRUE(entry->SetValue("B", "12"));
    EXPECT_FALSE(entry->SetValue("H1", "5"));
    EXPECT_TRUE(entry->Accept());
    EXPECT_TRUE(entry->Cancel());
    // Reuses the array passed in above; its three old texts must be replaced, not added to.
    entry->GetParams(pairs);
    std::vector<std::string> texts;
    for (const CString& text : pairs) texts.push_back(text.str());
    EXPECT_EQ(texts, (std::vector<std::string>{"Tw", "10", "B", "12"}));
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"accept", "cancel"}));
    // Done while the entry and its owner are still alive.
    pv::ui::DestroyAllWindows();
}

}  // namespace
