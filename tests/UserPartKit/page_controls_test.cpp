// The controls of a custom page: their windows, the pairs they save and load, and
// the actions their clicks start.

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "texts.h"
#include "custom_controls.h"
#include "custom_pic.h"
#include "parts_factory.h"
#include "temp_dir.h"

namespace {

using pv::test::Texts;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records every action a click starts.
struct RecordingActions : IActTool {
    struct Run {
        std::string name;
        std::vector<std::string> args;
        IPartsCtrlCenter* page;
        ICustomParts* control;
    };
    void RunAct(const CString& name, CStringArray& args, IPartsCtrlCenter* page, ICustomParts* control) override {
        // The arguments are copied as texts because the array belongs to the caller; the page and
        // control pointers are kept for comparing identity.
        runs.push_back({name.str(), Texts(args), page, control});
    }
    std::vector<Run> runs;
};

// A page centre that ignores every request and marks no parameter, for controls that need one to
// pass on to their actions.
struct NoPage : IPartsCtrlCenter {
    void SetCtrlValue(int, const CString&) override {}
    void SetCalRule(const CString&) override {}
    void EnableCtrl(int, bool) override {}
    void RefreshCtrl(int) override {}
    void SetIsCal(bool) override {}
    CString GetParaAttr(const CString&) override { return CString(); }
};

class PageControls : public ::testing::Test {
protected:
    PageControls() { page_.CreateEx(0, "Page", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0); }
    // Destroying the page window takes its child windows with it. This runs before the members are
    // destroyed, so the control objects in controls_ are freed after their windows are gone.
    ~PageControls() override { page_.DestroyWindow(); }

    // The control of that kind with the element's attributes, its window on the page.
    CCustomPartsBase& Make(const char* type, const PartElement& element, bool create = true) {
        // The fixture owns the control, and the reference returned stays valid as controls_ grows
        // because the vector moves the pointers, not the objects.
        controls_.push_back(CPartsFactory::Create(type));
        CCustomPartsBase& control = *controls_.back();
        control.SetElement(element);
        control.SetActTool(&actions_);
        control.SetCentre(&centre_);
        // The folder is handed over here, so a test that needs one must set folder_ before it
        // calls Make.
        control.SetDataFolder(folder_);
        // Creation comes last because the window takes its id, place and text from the element.
        // With create false a test can save or load values before there is a window.
        if (create) control.CreateCtrl(&page_);
        return control;
    }

    CWnd page_;
    RecordingActions actions_;
    NoPage centre_;
    CString folder_;
    std::vector<std::unique_ptr<CCustomPartsBase>> controls_;
};

TEST_F(PageControls, EachKindMakesItsWindowAtItsPlace) {
    // The factory answers null for a type it does not have, and type names are matched with their
    // case.
    EXPECT_EQ(CPartsFactory::Create("SS_COMBO"), nullptr);
    EXPECT_EQ(CPartsFactory::Create("ss_edit"), nullptr);
    struct Case {
        const char* type;
        UINT id;
        CRect rect;
        const char* text;
    };
    // The caption and the value differ to show which one a window displays: the edit shows "300",
    // the other kinds "caption".
    const PartElement element{3001, 10, 30, "caption", "", "H", "300", true};
    // The element gives a position but no size. From (10, 30) the edit, button and static text are
    // 80 by 20 and the check box 40 by 20. The group box reaches to 10 short of the right and
    // bottom edges of the 400 by 300 page. The static text has the id 0xFFFF whatever the element
    // says.
    const Case cases[] = {
        {"SS_EDIT", 3001, CRect(10, 30, 90, 50), "300"},
        {"SS_BTN", 3001, CRect(10, 30, 90, 50), "caption"},
        {"SS_CHKBOX", 3001, CRect(10, 30, 50, 50), "caption"},
        {"SS_STCTXT", 0xFFFF, CRect(10, 30, 90, 50), "caption"},
        {"SS_GRPBOX", 3001, CRect(10, 30, 390, 290), "caption"},
    };
    for (const Case& c : cases) {
        CCustomPartsBase& control = Make(c.type, element);
        // The control base and CWnd are separate bases of these classes, so the cast goes across
        // and gives null for a kind that is not itself a window.
        auto* window = dynamic_cast<CWnd*>(&control);
        ASSERT_NE(window, nullptr) << c.type;
        ASSERT_TRUE(window->IsWindow()) << c.type;
        EXPECT_EQ(window->GetDlgCtrlID(), static_cast<int>(c.id)) << c.type;
        CRect rect;
        window->GetWindowRect(&rect);
        EXPECT_EQ(rect, c.rect) << c.type;
        CString text;
        window->GetWindowText(text);
        EXPECT_EQ(text, c.text) << c.type;
        EXPECT_NE(window->GetFont(), nullptr) << c.type;
    }
    // The indexes into controls_ follow the order of the cases: 0 is the edit and 1 the button.
    EXPECT_TRUE(dynamic_cast<CWnd&>(*controls_[0]).GetExStyle() & 0x200u);  // sunken edge
    // A button tells the window it sits on; the other kinds do not.
    EXPECT_EQ(controls_[1]->GetParentWnd(), &page_);
    EXPECT_EQ(controls_[0]->GetParentWnd(), nullptr);
}

TEST_F(PageControls, ACheckBoxHoldsItsStateAndRunsItsActionOnEveryClick) {
    auto& box = dynamic_cast<CCustomCheckBox&>(Make("SS_CHKBOX", {3001, 0, 0, "", "SETISCAL(3002,3003)", "CAL", "2"}));
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);  // anything but "0" shows checked
    // The click changes the state before the action starts, so the first argument is the new
    // value: "0", then "1". The original "2" does not come back.
    box.SendMessage(BM_CLICK);
    EXPECT_EQ(box.GetValue(), "0");
    box.SendMessage(BM_CLICK);
    EXPECT_EQ(box.GetValue(), "1");
    ASSERT_EQ(actions_.runs.size(), 2u);
    EXPECT_EQ(actions_.runs[0].name, "SETISCAL");
    EXPECT_THAT(actions_.runs[0].args, ElementsAre("0", "3002", "3003"));
    EXPECT_THAT(actions_.runs[1].args, ElementsAre("1", "3002", "3003"));
    EXPECT_EQ(actions_.runs[1].page, &centre_);
    EXPECT_EQ(actions_.runs[1].control, &box);

    auto& unchecked = dynamic_cast<CCustomCheckBox&>(Make("SS_CHKBOX", {3004, 0, 0, "", "", "X", "0"}));
    EXPECT_EQ(unchecked.GetCheck(), BST_UNCHECKED);
}

TEST_F(PageControls, AButtonRunsItsActionAndAMalformedOneNamesNone) {
    auto& button = dynamic_cast<CCustomButton&>(Make("SS_BTN", {3001, 0, 0, "type", "SELTYPE(x,a.bmp)", "T", "0"}));
    // The closing bracket is missing, so the action has no name and no arguments of its own. The
    // click still starts a run with the control's value alone.
    auto& broken = dynamic_cast<CCustomButton&>(Make("SS_BTN", {3002, 0, 0, "", "SELTYPE(x", "", "v"}));
    button.SendMessage(BM_CLICK);
    broken.SendMessage(BM_CLICK);
    ASSERT_EQ(actions_.runs.size(), 2u);
    EXPECT_EQ(actions_.runs[0].name, "SELTYPE");
    EXPECT_THAT(actions_.runs[0].args, ElementsAre("0", "x", "a.bmp"));
    EXPECT_EQ(actions_.runs[1].name, "");
    EXPECT_THAT(actions_.runs[1].args, ElementsAre("v"));
    // A disabled button is not clicked.
    button.EnableCtrl(false);
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(actions_.runs.size(), 2u);
}

TEST_F(PageControls, AnEditTakesItsTextWhenItLosesTheFocus) {
    auto& edit = dynamic_cast<CCustomEdit&>(Make("SS_EDIT", {3001, 0, 0, "", "", "H", ""}));
    auto& other = dynamic_cast<CCustomEdit&>(Make("SS_EDIT", {3002, 0, 0, "", "", "B", ""}));
    edit.SetFocus();
    // Setting the window text leaves the control's value as it was; the value follows when the
    // focus moves to the other edit.
    edit.SetWindowText("450");
    EXPECT_EQ(edit.GetValue(), "");
    other.SetFocus();
    EXPECT_EQ(edit.GetValue(), "450");
}

TEST_F(PageControls, KindsSaveTheirPairsAndLoadThemBack) {
    struct Case {
        const char* type;
        PartElement element;
        std::vector<std::string> saved;
    };
    // Values are saved as a flat list of name and value pairs. The edit puts its enable pair first
    // and leaves out a value without a name; the button puts its value first and writes it even
    // under an empty name. Static text saves its enable pair alone, and a group box nothing.
    const Case cases[] = {
        {"SS_EDIT", {3001, 0, 0, "", "", "H", "300"}, {"3001IsEnable", "1", "H", "300"}},
        {"SS_EDIT", {3001, 0, 0, "", "", "", "300"}, {"3001IsEnable", "1"}},
        {"SS_BTN", {3002, 0, 0, "", "", "", "v"}, {"", "v", "3002IsEnable", "1"}},
        {"SS_CHKBOX", {3003, 0, 0, "", "", "C", "0", false}, {"C", "0", "3003IsEnable", "0"}},
        {"SS_STCTXT", {0, 0, 0, "text", "", "S", "x"}, {"0IsEnable", "1"}},
        {"SS_GRPBOX", {3005, 0, 0, "", "", "G", "x"}, {}},
    };
    for (const Case& c : cases) {
        CCustomPartsBase& control = Make(c.type, c.element, false);
        CStringArray values;
        control.SaveValue(values);
        EXPECT_EQ(Texts(values), c.saved) << c.type;
    }
    // Loading takes the named value and the enable pair; names compare without case.
    CCustomPartsBase& edit = Make("SS_EDIT", {3001, 0, 0, "", "", "H", "300"}, false);
    CStringArray values;
    for (const char* text : {"h", "450", "3001ISENABLE", "0"}) values.Add(text);
    edit.LoadValue(values);
    EXPECT_EQ(edit.GetValue(), "450");
    EXPECT_FALSE(edit.IsEnabled());
    // The window is made after loading, so it has to open with the loaded text and disabled, not
    // with the element's "300".
    edit.CreateCtrl(&page_);
    EXPECT_FALSE(dynamic_cast<CWnd&>(edit).IsWindowEnabled());
    CString shown;
    dynamic_cast<CWnd&>(edit).GetWindowText(shown);
    EXPECT_EQ(shown, "450");
}

TEST_F(PageControls, APictureShowsItsFileWithItsVariablesWhileEnabled) {
    pv::test::TempDir data;
    std::filesystem::create_directories(data.path() / "GJD");
    // The element names a bare file; the picture finds it in the GJD folder under the data folder,
    // whose path is given with its closing slash.
    std::filesystem::copy_file(PV_BRACE_PICTURE, data.path() / "GJD" / "brace.GJD");
    folder_ = (data.path().string() + "/").c_str();
    auto& picture = dynamic_cast<CCustomPic&>(Make("SS_PIC", {3280, 12, 16, "", "", "PIC", "brace.GJD"}, false));
    CStringArray values;
    for (const char* text : {"a1", "3000", "3280IsEnable", "1"}) values.Add(text);
    picture.LoadValue(values);
    picture.CreateCtrl(&page_);
    ASSERT_TRUE(picture.Picture().IsWindow());
    EXPECT_TRUE(picture.Picture().GetPicture().has_value());
    CStringArray shown;
    picture.Picture().GetVarList(&shown);
    // The picture receives the whole list as variables, the control's own enable pair included.
    EXPECT_THAT(Texts(shown), ElementsAre("a1", "3000", "3280IsEnable", "1"));
    CRect rect;
    picture.Picture().GetWindowRect(&rect);
    // The picture fills the page to 12 short of the right and bottom edges: 400 - 12 = 388 and 300
    // - 12 = 288. The lower margin matches the x of 12, not the y of 16.
    EXPECT_EQ(rect, CRect(12, 16, 388, 288));

    // Saved: the picture's variables as they stand, then its name and file; the enable
    // pair among the variables takes the control's state.
    CStringArray saved;
    // Disabling changes the saved enable pair from the loaded "1" to "0" and takes the picture off
    // the window; enabling shows it again.
    picture.EnableCtrl(false);
    picture.SaveValue(saved);
    EXPECT_THAT(Texts(saved), ElementsAre("a1", "3000", "3280IsEnable", "0", "PIC", "brace.GJD"));

    EXPECT_FALSE(picture.Picture().GetPicture().has_value());
    picture.EnableCtrl(true);
    EXPECT_TRUE(picture.Picture().GetPicture().has_value());
    // A refresh shows the file with its own values.
    picture.Refresh();
    // GetVarList replaces what the array held, so the empty result shows that the refresh dropped
    // the loaded a1.
    picture.Picture().GetVarList(&shown);
    EXPECT_THAT(Texts(shown), IsEmpty());
}

}  // namespace
