/*
 * Checks that AfxMessageBox passes its text, type and caption to the installed sink, and that a
 * CDocument keeps its modified flag.
 */
#include <gtest/gtest.h>

#include "mfc/app.h"
#include "mfc/document.h"
#include "win32/message_sink.h"

namespace {

TEST(AfxMessageBox, GoesToTheSinkWithTheApplicationCaption) {
    pv::ui::RecordingMessageSink sink;
    const pv::ui::ScopedMessageSink installed(sink);
    // Only this one answer is queued; the second box finds none left and gets IDOK.
    sink.QueueAnswer(IDNO);
    EXPECT_EQ(AfxMessageBox("删除吗?", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox("完成"), IDOK);

    const auto requests = sink.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].caption, "Parvexsoft");
    EXPECT_EQ(requests[0].text, "删除吗?");
    EXPECT_EQ(requests[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(requests[1].type, MB_OK);

    // The name is application-wide, so it is put back for later tests.
    AfxSetAppName("Host");
    AfxMessageBox("x");
    AfxSetAppName("Parvexsoft");
    EXPECT_EQ(sink.Requests().back().caption, "Host");
}

TEST(CDocument, KeepsTheModifiedFlag) {
    CDocument document;
    EXPECT_FALSE(document.IsModified());
    document.SetModifiedFlag();
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
}

}  // namespace
