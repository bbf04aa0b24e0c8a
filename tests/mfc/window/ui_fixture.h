#pragma once
// The fixture of dialog tests: a queued dialog backend and a recording message sink for
// the test's run, and no window left behind.

#include <gtest/gtest.h>

#include "mfc/dialog.h"
#include "mfc/window_system.h"
#include "win32/message_sink.h"

namespace pv::test {

class DialogFixture : public ::testing::Test {
protected:
    void TearDown() override { pv::ui::DestroyAllWindows(); }

    pv::ui::QueuedDialogBackend backend_;
    pv::ui::ScopedDialogBackend scoped_{backend_};
    pv::ui::RecordingMessageSink boxes_;
    pv::ui::ScopedMessageSink scopedBoxes_{boxes_};
};

}  // namespace pv::test
