// Opening an address goes to the sink in use: printed by default, recorded in tests.
#include "win32/open_document.h"

#include <gtest/gtest.h>

namespace {

using pv::shell::OpenDocument;

TEST(OpenDocument, GoesToTheSinkInUseAndBackToPrinting) {
    pv::shell::RecordingDocumentSink recording;
    {
        pv::shell::ScopedDocumentSink scope(recording);
        EXPECT_TRUE(OpenDocument("https://example.com/download"));
        EXPECT_FALSE(OpenDocument(""));  // nothing to open
        EXPECT_EQ(recording.Opened(), std::vector<std::string>{"https://example.com/download"});
    }
    testing::internal::CaptureStdout();
    EXPECT_TRUE(OpenDocument("/opt/help/帮助手册.chm"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "open: /opt/help/帮助手册.chm\n");
    EXPECT_EQ(recording.Opened().size(), 1u);
}

}  // namespace
