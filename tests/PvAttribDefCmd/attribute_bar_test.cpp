// The attribute bar on a project made from the template: the kinds a command lets the
// user choose, the order it offers them in, and the attribute definition dialog.

#include <gtest/gtest.h>

#include "PvAttribDefCmd/BarChoice.h"
#include "PvAttribDefCmd/BarProject.h"
#include "PvAttribDefCmd/IFaceBarCtrl.h"
#include "PvAttribStore/InterItem.h"
#include "ShareFacts/ComData.h"
#include "mfc/dialog_driver.h"
#include "attribute_bar_project.h"
#include "project_fixture.h"

namespace {

using pv::attbar::ChooseAttName;
using pv::attbar::ChooseSysCode;
using pv::attbar::CurrentOffer;

constexpr const char* kSteelColumn = "钢结构\\柱\\钢柱\\GZ-1";
constexpr const char* kWindColumn = "钢结构\\柱\\抗风柱\\KFZ-1";
constexpr const char* kMainBeam = "钢结构\\梁\\主梁\\GL-1";

CStringArray Texts(std::initializer_list<const char*> texts) {
    CStringArray array;
    for (const char* text : texts) array.Add(text);
    return array;
}

std::vector<CString> Names(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

class AttributeBarTest : public pv::test::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        CComData::SetComParSysDir(SystemFolder().c_str());
        NewProject();
        pv::attbar::SetBarProject(&project_);
        pv::attbar::ResetBar();
    }
    void TearDown() override {
        pv::attbar::ResetBar();
        pv::attbar::SetBarProject(nullptr);
    }

    static void ShowColumns(std::initializer_list<const char*> kinds) {
        const CStringArray list = Texts(kinds);
        IFaceBarCtrl::BarSetCurObj("柱", &list);
    }

    pvhub::StoreBarProject project_;  // what the modelling module installs
};

TEST_F(AttributeBarTest, ACommandsKindsAloneCanBeChosenUntilTheRestrictionIsLifted) {
    ShowColumns({"钢柱", "平台柱", "抗风柱"});
    EXPECT_EQ(CurrentOffer().smallKinds, Names({"钢柱", "平台柱", "抗风柱"}));
    EXPECT_EQ(IFaceBarCtrl::BarGetCurAttname(), "") << "nothing chosen yet: the bar invents no component";

    struct Case {
        const char* attName;
        bool taken;
    };
    const Case cases[] = {
        {kMainBeam, false},  // a kind the command does not place
        {"钢结构\\柱\\钢柱\\GZ-9", false},  // no such component
        {"钢结构\\柱\\钢柱", false},  // a kind, not a component
        {"GZ-1", false},  // no path
        {kWindColumn, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attName);
        const auto refusal = ChooseAttName(c.attName);
        EXPECT_EQ(!refusal.has_value(), c.taken) << (refusal ? refusal->str() : "");
    }
    EXPECT_EQ(IFaceBarCtrl::BarGetCurAttname(), kWindColumn) << "a refusal keeps the choice";

    IFaceBarCtrl::SetEnableSmalls(CStringArray());
    EXPECT_FALSE(ChooseAttName(kMainBeam).has_value());
    EXPECT_EQ(CurrentOffer().bigType, "梁");

    IFaceBarCtrl::SetEnableLarges(Texts({"柱", "支撑"}));
    EXPECT_TRUE(ChooseAttName(kMainBeam).has_value()) << "梁 is not an enabled big type";
    EXPECT_EQ(CurrentOffer().bigTypes, Names({"柱", "支撑"}));
}

TEST_F(AttributeBarTest, TheKindListedFirstComesWithItsLastChosenComponent) {
    ShowColumns({"钢柱", "平台柱", "抗风柱"});
    ASSERT_FALSE(ChooseAttName(kWindColumn).has_value());
    IFaceBarCtrl::SetEnableSmalls(CStringArray());
    ASSERT_FALSE(ChooseAttName(kMainBeam).has_value());

    ShowColumns({"抗风柱", "平台柱", "钢柱"});
    EXPECT_EQ(CurrentOffer().smallKinds, Names({"抗风柱", "平台柱", "钢柱"}));
    EXPECT_EQ(IFaceBarCtrl::BarGetCurAttname(), kWindColumn);

    // The order stays while the restriction is lifted; the kinds not listed follow.
    const CStringArray windOnly = Texts({"抗风柱"});
    IFaceBarCtrl::BarSetCurObj("柱", &windOnly);
    IFaceBarCtrl::SetEnableSmalls(CStringArray());
    EXPECT_EQ(CurrentOffer().smallKinds, Names({"抗风柱", "钢柱", "平台柱"}));

    // A kind without components leaves the bar with none chosen.
    const CStringArray empty = Texts({"没有的柱"});
    IFaceBarCtrl::BarSetCurObj("柱", &empty);
    EXPECT_EQ(IFaceBarCtrl::BarGetCurAttname(), "");
}

TEST_F(AttributeBarTest, ACommandKeepsAChoiceItAllowsAndReplacesOneItDoesNot) {
    const CStringArray beams = Texts({"主梁", "次梁"});
    const CStringArray columns = Texts({"钢柱", "平台柱", "抗风柱"});
    struct Case {
        const char* chosen;  // before the command, with nothing restricted
        const char* bigType;  // what the command shows
        const CStringArray* kinds;
        const char* current;  // the choice the command starts with
    };
    const Case cases[] = {
        {"钢结构\\梁\\次梁\\CL-1", "梁", &beams, "钢结构\\梁\\次梁\\CL-1"},
        {"钢结构\\柱\\平台柱\\PTZ-1", "柱", &columns, "钢结构\\柱\\平台柱\\PTZ-1"},
        // Not among the command's kinds: its first kind, with that kind's first component.
        {kSteelColumn, "梁", &beams, kMainBeam},
        {"钢结构\\梁\\吊车梁\\DCL-1", "梁", &beams, kMainBeam},
        // No list restricts the kinds: any component is kept.
        {kSteelColumn, "梁", nullptr, kSteelColumn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        IFaceBarCtrl::SetEnableSmalls(CStringArray());
        ASSERT_FALSE(ChooseAttName(c.chosen).has_value());
        IFaceBarCtrl::BarSetCurObj(c.bigType, c.kinds);
        EXPECT_EQ(IFaceBarCtrl::BarGetCurAttname(), c.current);
    }

    // Big types narrowed after the kinds were shown: a column stays, a node gives way.
    const CStringArray larges = Texts({"梁", "柱", "支撑", "杆件"});
    for (const char* chosen : {kSteelColumn, "钢结构\\框架节点\\梁柱节点\\JD-1"}) {
        SCOPED_TRACE(chosen);
        IFaceBarCtrl::SetEnableLarges(CStringArray());
        IFaceBarCtrl::SetEnableSmalls(CStringArray());
        ASSERT_FALSE(ChooseAttName(chosen).has_value());
        IFaceBarCtrl::BarSetCurObj("梁", nullptr);
        IFaceBarCtrl::SetEnableLarges(larges);
        EXPECT_EQ(IFaceBarCtrl::BarGetCurAttname(),
                  chosen == kSteelColumn ? CString(kSteelColumn) : CString(kMainBeam));
    }
    // Lifting a restriction keeps the choice.
    IFaceBarCtrl::SetEnableLarges(CStringArray());
    IFaceBarCtrl::SetEnableSmalls(CStringArray());
    EXPECT_EQ(IFaceBarCtrl::BarGetCurAttname(), kMainBeam);
}

TEST_F(AttributeBarTest, OnlyTheProjectsSystemCodesAreTaken) {
    EXPECT_EQ(IFaceBarCtrl::CurSysCode(), "");
    for (const char* code : {"", "无此编号", "钢结构"}) EXPECT_TRUE(ChooseSysCode(code).has_value()) << code;
    EXPECT_FALSE(ChooseSysCode("围护结构").has_value());
    EXPECT_EQ(IFaceBarCtrl::CurSysCode(), "围护结构");
}

TEST_F(AttributeBarTest, TheDefinitionDialogStoresAChangedValueOnlyWithOk) {
    pv::ui::QueuedDialogBackend dialogs;
    const pv::ui::ScopedDialogBackend scope(dialogs);
    const auto change = [](bool ok) {
        return [ok](pv::ui::DialogDriver& driver) {
            driver.Select("1002", "截面规格");
            driver.SetText("1003", "HW400*400");
            driver.Click("1004");
            ok ? driver.Ok() : driver.Cancel();
        };
    };
    CString size;
    dialogs.Queue(change(false));
    EXPECT_FALSE(ShowAttDefMainDlg(true, nullptr, "柱\\钢柱\\GZ-1"));
    CInterItem::GetAttVal(kSteelColumn, "AM_SectSize", size);
    EXPECT_EQ(size, "HW300*300");

    dialogs.Queue(change(true));
    void* window = &dialogs;
    EXPECT_TRUE(ShowAttDefMainDlg(true, &window, "柱\\钢柱\\GZ-1"));
    EXPECT_EQ(window, nullptr);
    CInterItem::GetAttVal(kSteelColumn, "AM_SectSize", size);
    EXPECT_EQ(size, "HW400*400");
}

// The bar knows the project only through the view the modelling module installs: without
// it no project is open to the bar, whatever the stores hold.
TEST_F(AttributeBarTest, WithoutTheModulesViewOfTheProjectNothingIsOffered) {
    pv::attbar::SetBarProject(nullptr);
    EXPECT_EQ(ChooseAttName(kSteelColumn), CString("no project is open"));
    EXPECT_EQ(ChooseSysCode("围护结构"), CString("no project is open"));
    EXPECT_TRUE(CurrentOffer().bigTypes.empty());
    pv::attbar::SetBarProject(&project_);
    EXPECT_FALSE(ChooseAttName(kSteelColumn).has_value());
}

}  // namespace
