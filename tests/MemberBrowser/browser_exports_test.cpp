#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemberBrowser/MemberBrowser.h"
#include "browser_state.h"
#include "main_frame.h"
#include "mfc/window_system.h"
#include "temp_dir.h"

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
    void SetUp() override { g_requests.clear(); }
    void TearDown() override {
        DestoryMemberBrowser();
        State() = BrowserState();
        pv::ui::DestroyAllWindows();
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
    EXPECT_EQ(DestoryMemberBrowser(), 0);
    EXPECT_EQ(State().frame, nullptr);
    ASSERT_EQ(ShowMemberBrowser(Project("厂房"), Record), 1) << "a new frame is made";
    EXPECT_NE(State().frame, nullptr);
}

}  // namespace
}  // namespace memberbrowser
