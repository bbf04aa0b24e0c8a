#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MemberBrowser/MemberBrowser.h"
#include "PvProjectStore/FileDigests.h"
#include "PvSysStore/SysData.h"
#include "ShareFacts/ComData.h"
#include "browser_state.h"
#include "frame_menus.h"
#include "main_frame.h"
#include "mfc/menu.h"
#include "mfc/tooltip.h"
#include "mfc/window_system.h"
#include "temp_dir.h"
#include "win32/com.h"
#include "win32/open_document.h"
#include "win32/registry.h"

extern "C" int ShowMemberBrowser(const CString& projectFile, MemberBrowserCallback callback);
extern "C" int DestoryMemberBrowser();
extern "C" int GetModifiedFlag();
extern "C" bool SetModifiedFlag(int flag);

namespace memberbrowser {
namespace {

std::vector<int> g_requests;
int Record(int code) {
    g_requests.push_back(code);
    return 0;
}
int Other(int) { return 0; }

class BrowserExports : public ::testing::Test {
protected:
    // A system folder of the component kinds and the grid columns alone, and the digest
    // list that vouches for them: the window is not made without them.
    void SetUp() override {
        g_requests.clear();
        const std::filesystem::path system = dir.File("sys");
        std::filesystem::create_directories(system / "sys16" / "GjData");
        for (const char* name :
             {"ComponentType.xml", "PvSteelSysAtt.xml", "sys16/GjData/RecordType.xml", kSystemDigestListName})
            std::filesystem::copy_file(std::filesystem::path(PV_SYSDATA_DIR) / name, system / name);
        systemFolder_ = CComData::GetComParSysDir();
        CComData::SetComParSysDir(system.c_str());
        // The system attribute tree is found through the installation's "Sysdir".
        HKEY key = nullptr;
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, CISysdata::GetSysKey(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr);
        RegSetValueExA(key, "Sysdir", 0, REG_SZ, reinterpret_cast<const BYTE*>(system.c_str()),
                       static_cast<DWORD>(system.string().size() + 1));
        RegCloseKey(key);
    }
    void TearDown() override {
        DestoryMemberBrowser();
        State() = BrowserState();
        pv::ui::DestroyAllWindows();
        CComData::SetComParSysDir(systemFolder_);
    }
    // A project file in a folder of its own: the model makes a new result file there.
    CString Project(const char* name) {
        const std::string folder = dir.File(name);
        std::filesystem::create_directories(folder);
        return CString((folder + "\\" + name + ".pvs").c_str());
    }
    CString Title() {
        CString title;
        State().frame->GetWindowText(title);
        return title;
    }
    pv::test::TempDir dir;
    CString systemFolder_;
};

TEST_F(BrowserExports, ShowsTitlesAndHidesOnClose) {
    EXPECT_EQ(DestoryMemberBrowser(), 0) << "no frame: nothing to do";
    EXPECT_EQ(ShowMemberBrowser(Project("厂房"), nullptr), 0);
    EXPECT_EQ(State().frame, nullptr);

    const CString first = Project("厂房");
    ASSERT_EQ(ShowMemberBrowser(first, Record), 1);
    CMainFrame* frame = State().frame;
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_TRUE(frame->IsMaximised());
    EXPECT_EQ(Title(), "砚川钢构2009（预算版）-厂房-[" + first.Left(first.ReverseFind('\\')) + "]");
    EXPECT_EQ(GetModifiedFlag(), 1) << "another project's model was loaded";
    EXPECT_EQ(ShowMemberBrowser(first, nullptr), 0);
    EXPECT_TRUE(frame->IsWindowVisible()) << "a null callback leaves the frame as it was";

    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(frame->IsWindowVisible());
    EXPECT_EQ(g_requests, std::vector<int>{kShowCadWindow});
    EXPECT_EQ(State().frame, frame) << "closing only hides";

    SetModifiedFlag(0);
    ASSERT_EQ(ShowMemberBrowser(first, Other), 1);
    EXPECT_EQ(State().frame, frame);
    EXPECT_EQ(GetModifiedFlag(), 0) << "the same project is not loaded again";
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(g_requests, (std::vector<int>{kShowCadWindow, kShowCadWindow})) << "the first callback stays";

    ASSERT_EQ(ShowMemberBrowser(Project("仓库"), Other), 1);
    EXPECT_EQ(GetModifiedFlag(), 1);
    EXPECT_NE(Title().Find("-仓库-["), -1);
}

TEST_F(BrowserExports, ModifiedFlagIsZeroOrOne) {
    EXPECT_TRUE(SetModifiedFlag(5));
    EXPECT_EQ(GetModifiedFlag(), 1);
    EXPECT_FALSE(SetModifiedFlag(0));
    EXPECT_EQ(GetModifiedFlag(), 0);
}

// No project open (an empty path, equal to the path stored at load) shows nothing.
TEST_F(BrowserExports, RefusesAProjectWithoutFolder) {
    EXPECT_EQ(ShowMemberBrowser("", Record), 0);
    EXPECT_EQ(ShowMemberBrowser("plain.pvs", Record), 0);
    EXPECT_EQ(ShowMemberBrowser("\\plain.pvs", Record), 0);
    EXPECT_EQ(State().frame, nullptr);
}

// After a failed load the model no longer holds the project on show: showing that
// project again loads it, and the window keeps no title over a model it does not show.
TEST_F(BrowserExports, AFailedLoadNeverLeavesATitleOverAnotherModel) {
    const CString first = Project("厂房");
    ASSERT_EQ(ShowMemberBrowser(first, Record), 1);
    const std::string blocked = dir.File("blocked");
    std::filesystem::create_directories(blocked + "/result.gr");  // a folder where the file should be
    EXPECT_EQ(ShowMemberBrowser(CString((blocked + "\\blocked.pvs").c_str()), Record), 0);
    EXPECT_EQ(Title().Find("厂房"), -1);
    EXPECT_EQ(State().frame->TreeBar().Tree().GetCount(), 0u);

    SetModifiedFlag(0);
    ASSERT_EQ(ShowMemberBrowser(first, Record), 1);
    EXPECT_EQ(GetModifiedFlag(), 1) << "the project was loaded again";
    EXPECT_GT(State().frame->TreeBar().Tree().GetCount(), 0u);
}

TEST_F(BrowserExports, DestroyingTheFrameForgetsIt) {
    ASSERT_EQ(ShowMemberBrowser(Project("厂房"), Record), 1);
    EXPECT_EQ(pv::win32::ComInitCount(), 0) << "each entry ends the COM initialisation it began";
    EXPECT_EQ(DestoryMemberBrowser(), 0);
    EXPECT_EQ(State().frame, nullptr);
    ASSERT_EQ(ShowMemberBrowser(Project("厂房"), Record), 1) << "a new frame is made";
    EXPECT_NE(State().frame, nullptr);
}

// Tool tips name the frame's commands, by id or by the tool's window; a tool the frame
// does not know keeps its text.
TEST_F(BrowserExports, ToolTipsGiveCommandCaptions) {
    ASSERT_EQ(ShowMemberBrowser(Project("厂房"), Record), 1);
    CMainFrame* frame = State().frame;
    TOOLTIPTEXTA ansi;
    ansi.hdr.code = TTN_NEEDTEXTA;
    ansi.hdr.idFrom = 7512;
    frame->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&ansi));
    EXPECT_STREQ(ansi.szText, "保存");

    CWnd button;
    ASSERT_TRUE(button.Create("Button", "", WS_CHILD, CRect(), frame, 7623));
    TOOLTIPTEXTW wide;
    wide.hdr.code = TTN_NEEDTEXTW;
    wide.hdr.idFrom = reinterpret_cast<UINT_PTR>(button.GetSafeHwnd());
    wide.uFlags = TTF_IDISHWND;
    frame->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&wide));
    EXPECT_EQ(std::wstring(wide.szText), L"打开报表");

    TOOLTIPTEXTA unknown;
    unknown.hdr.code = TTN_NEEDTEXTA;
    unknown.hdr.idFrom = 4242;
    frame->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&unknown));
    EXPECT_STREQ(unknown.szText, "");
}

// One selected item gets menu 129, several get 132; a command a menu lacks is refused.
TEST_F(BrowserExports, ContextMenusFollowTheSelection) {
    ASSERT_EQ(ShowMemberBrowser(Project("厂房"), Record), 1);
    CMainFrame* frame = State().frame;
    EXPECT_EQ(frame->ScriptContextMenu("厂房", "7613"), "Context menu 129: 复制");
    EXPECT_THROW(frame->ScriptContextMenu("厂房", "7623"), std::runtime_error);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTreeMultiMenu));
    CString text;
    menu.GetSubMenu(0)->GetMenuString(7617, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "删除节点");
    ASSERT_TRUE(menu.LoadMenu(kMainMenu));
    EXPECT_EQ(menu.GetMenuItemCount(), 5);
    EXPECT_EQ(AcceleratorCommand(LoadAccelerators(kMainMenu), 'C', FCONTROL), 7613);
}

// The frame's command ranges run through the command manager; a command's state follows
// its rule, and a script cannot press a disabled one.
TEST_F(BrowserExports, CommandsRunThroughTheManager) {
    ASSERT_EQ(ShowMemberBrowser(Project("厂房"), Record), 1);
    CMainFrame* frame = State().frame;
    g_requests.clear();
    frame->SendMessage(WM_COMMAND, 7512, 0);
    frame->SendMessage(WM_COMMAND, 7623, 0);
    EXPECT_EQ(g_requests, (std::vector<int>{kSaveProject, kOpenReport}));

    EXPECT_EQ(frame->ScriptCommandState("SSCMD_COPY"), "Command SSCMD_COPY (7506) \"复制\": disabled")
        << "no control had the focus yet";
    EXPECT_EQ(frame->ScriptCommand("7507"), "Command SSCMD_PASTE is disabled: nothing done.");
    frame->ScriptSelect("厂房", CMainFrame::kNoKeys);
    EXPECT_EQ(frame->ScriptCommandState("SSCMD_DEL"), "Command SSCMD_DEL (7509) \"删除\": disabled")
        << "the building cannot be deleted";
    EXPECT_EQ(frame->ScriptCommandState("7635"), "Command SSCMD_MENU_HELP (7635) \"帮助\": enabled");
    EXPECT_THROW(frame->ScriptCommandState("SSCMD_NONE"), std::runtime_error);

    pv::shell::RecordingDocumentSink opened;
    pv::shell::ScopedDocumentSink scope(opened);
    frame->SendMessage(WM_COMMAND, 7635, 0);
    frame->SendMessage(WM_COMMAND, 7639, 0);
    ASSERT_EQ(opened.Opened().size(), 2u);
    EXPECT_NE(opened.Opened()[0].find("帮助手册.chm"), std::string::npos) << opened.Opened()[0];
}

}  // namespace
}  // namespace memberbrowser
