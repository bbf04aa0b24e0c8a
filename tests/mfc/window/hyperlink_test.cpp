// A link bound to a static: clicked, it opens its address through the document sink;
// without an address it opens nothing.
#include <gtest/gtest.h>

#include "mfc/dialog_driver.h"
#include "mfc/hyperlink.h"
#include "mfc/window_system.h"
#include "win32/open_document.h"

namespace {

class HyperLinkTest : public ::testing::Test {
protected:
    void TearDown() override { pv::ui::DestroyAllWindows(); }

    pv::shell::RecordingDocumentSink sink_;
    pv::shell::ScopedDocumentSink scopedSink_{sink_};
};

TEST_F(HyperLinkTest, AClickOpensTheAddressOnce) {
    CWnd panel;
    ASSERT_TRUE(panel.Create("Panel", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CStatic text;
    ASSERT_TRUE(text.Create("网上下载", WS_CHILD | WS_VISIBLE, CRect(5, 5, 60, 20), &panel, 1004));
    CHyperLink link;
    ASSERT_TRUE(link.SubclassDlgItem(1004, &panel));
    pv::ui::DialogDriver driver(panel);

    driver.Click("1004");  // no address yet
    EXPECT_TRUE(sink_.Opened().empty());

    link.SetURL("https://example.com/a b");
    driver.Click("1004");
    EXPECT_EQ(sink_.Opened(), std::vector<std::string>{"https://example.com/a b"});
    EXPECT_NE(driver.Dump().find("1004 link \"网上下载\" url=https://example.com/a b"), std::string::npos)
        << driver.Dump();
}

}  // namespace
