// Unloading the display-control module takes its command, its bar and its editor
// reactor with it: a drawing opened afterwards calls nothing of the module.
#include <gtest/gtest.h>

#include <memory>

#include "acdb/database.h"
#include "acdb/host_services.h"
#include "aced/command_runner.h"
#include "aced/command_stack.h"
#include "aced/main_frame.h"
#include "acrx/dynamic_linker.h"
#include "mfc/control_bar.h"
#include "mfc/wnd.h"

namespace {

BOOL CountBar(HWND window, LPARAM count) {
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    if (text == "构件显示控制") ++*reinterpret_cast<int*>(count);
    return TRUE;
}

int BarCount() {
    int count = 0;
    EnumChildWindows(acedGetAcadFrame()->GetSafeHwnd(), CountBar, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(PvViewSwitchModule, UnloadingRemovesCommandBarAndReactor) {
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    ASSERT_TRUE(acrxDynamicLinker->loadModule(PV_VIEWSWITCH_MODULE, true));
    const AcEdCommand* command = acedRegCmds->lookupCmd("xskz");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->globalName(), "_xskz");
    EXPECT_EQ(command->groupName(), "DispBodyName");
    command->functionAddr()();
    EXPECT_EQ(BarCount(), 1);
    acedEditor->notify([](AcEditorReactor* reactor) { reactor->endDwgOpen("a.dwg"); });

    ASSERT_TRUE(acrxDynamicLinker->unloadModule(PV_VIEWSWITCH_MODULE, true));
    EXPECT_EQ(acedRegCmds->lookupCmd("xskz"), nullptr);
    EXPECT_EQ(BarCount(), 0);
    // The module's code is gone: a reactor left behind would be called here.
    acedEditor->notify([](AcEditorReactor* reactor) { reactor->endDwgOpen("b.dwg"); });
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace
