#include <gtest/gtest.h>

#include "browser_state.h"
#include "fake_tree_window.h"
#include "win32/message_sink.h"
#include "wizard/wizard_commands.h"
#include "wizard/wizard_components.h"
#include "wizard_plugin/installed_test_wizard.h"

namespace memberbrowser {
namespace {

const std::string kPlugs = R"(  <Plug Type="Custom" Name="TestWizard.dll"><Component Name="柱"/></Plug>
  <Plug Type="LibDefine" Name="TestWizard.dll"><Component Name="柱"/></Plug>
)";

// Components made by the wizard land in the fake tree model too, so the tree can be
// filled from it; every call is recorded.
class RecordingWizardModel : public WizardComponentModel {
public:
    explicit RecordingWizardModel(test::FakeTreeModel& tree) : tree_(tree) {}
    long Create(WizardResult& result, long smallKindId) override {
        calls.push_back("Create " + result.name.str() + " under " + std::to_string(smallKindId) + ", " +
                        std::to_string(result.steelRows.GetSize()) + " steel, " +
                        std::to_string(result.boltRows.GetSize()) + " bolt");
        if (refuse) return -1;
        const long id = nextId++;
        tree_.nodes[id] = {2, smallKindId, result.name.str()};
        tree_.order.push_back(id);
        stored[id].Copy(result.parameters);
        return id;
    }
    const CStringArray* StoredParameters(long id) override { return stored.count(id) ? &stored.at(id) : nullptr; }
    void RemoveWizardRows(long id) override { calls.push_back("RemoveWizardRows " + std::to_string(id)); }
    void Update(long id, WizardResult& result) override {
        calls.push_back("Update " + std::to_string(id) + ", " + std::to_string(result.steelRows.GetSize()) + " steel");
        stored[id].Copy(result.parameters);
    }

    std::vector<std::string> calls;
    std::map<long, CStringArray> stored;
    long nextId = 100;
    bool refuse = false;

private:
    test::FakeTreeModel& tree_;
};

class WizardComponents : public ::testing::Test {
protected:
    void SetUp() override {
        window.Open();
        installed.Install(plugs, test::ComWizSettingText("1.0", kPlugs), nullptr);
        installed.answer->name = "A1-2";
        installed.answer->parameters = {"H", "300", "WIZTYPE", "LIBDEFINE"};
        installed.answer->steelRows = {"钢板", "20*300", "300", "Q235", "1", ""};
        MarkModified(0);
    }
    void Select(long id) {
        HTREEITEM item = window.tree.FindItem(id);
        ASSERT_NE(item, nullptr);
        window.tree.SelectOnly(item);
    }
    WizardContext Context() { return {window.tree, plugs, model, nullptr}; }
    // How many children of the item carry the label.
    int ChildrenNamed(long id, const char* label) {
        int named = 0;
        for (HTREEITEM child = window.tree.GetChildItem(window.tree.FindItem(id)); child;
             child = window.tree.GetNextSiblingItem(child))
            named += window.tree.GetItemText(child) == label;
        return named;
    }

    test::FakeTreeWindow window;
    test::InstalledTestWizard installed;
    CComPlugMng plugs;
    RecordingWizardModel model{window.model};
    pv::ui::RecordingMessageSink messages;
    pv::ui::ScopedMessageSink messageScope{messages};
};

// From a folder below the small kind "柱" (id 12): the component goes under the kind,
// becomes the only selection and marks the window modified.
TEST_F(WizardComponents, ANewComponentGoesUnderTheSmallKindAndIsSelected) {
    window.tree.ExpandItem(window.tree.FindItem(12));
    Select(13);
    ASSERT_TRUE(NewWizardComponent(Context(), kAtlasWizard));
    EXPECT_EQ(installed.calls->wizName, "柱");
    EXPECT_EQ(model.calls, (std::vector<std::string>{"Create A1-2 under 12, 6 steel, 0 bolt"}));
    HTREEITEM item = window.tree.FindItem(100);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(window.tree.GetParentItem(item), window.tree.FindItem(12));
    EXPECT_EQ(window.tree.GetItemText(item), "A1-2");
    EXPECT_EQ(window.tree.KindOf(item), 2);
    EXPECT_EQ(window.tree.Selection(), std::vector<HTREEITEM>{item});
    EXPECT_EQ(State().modifiedFlag, 1);
    // Not filled twice: the kind was filled before the component was made.
    EXPECT_EQ(ChildrenNamed(12, "A1-2"), 1);
}

// A kind never expanded is filled from the model, which already holds the new component.
TEST_F(WizardComponents, ANewComponentUnderAnUnfilledKindAppearsOnce) {
    Select(22);
    ASSERT_TRUE(NewWizardComponent(Context(), kCustomWizard));
    EXPECT_EQ(ChildrenNamed(22, "A1-2"), 1);
}

TEST_F(WizardComponents, NothingIsMadeWithoutAKindAConfirmedRunOrTheModel) {
    Select(10);  // a floor has no small kind above it
    EXPECT_FALSE(NewWizardComponent(Context(), kAtlasWizard));
    EXPECT_EQ(installed.calls->runs, 0);

    Select(12);
    installed.answer->confirm = false;
    EXPECT_FALSE(NewWizardComponent(Context(), kAtlasWizard));
    EXPECT_TRUE(model.calls.empty());
    EXPECT_EQ(State().modifiedFlag, 0);

    // The model refuses: the user is told, and the tree is left as it was.
    installed.answer->confirm = true;
    model.refuse = true;
    const UINT before = window.tree.GetCount();
    EXPECT_FALSE(NewWizardComponent(Context(), kAtlasWizard));
    EXPECT_EQ(window.tree.GetCount(), before);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"向导构件未能加入构件树！"});
}

// Editing asks whether the last run's rows go; Yes removes them, No keeps them; either
// way the new rows are added and the text replaced.
TEST_F(WizardComponents, EditingAsksAboutTheRowsOfTheLastRun) {
    Select(12);
    ASSERT_TRUE(NewWizardComponent(Context(), kCustomWizard));
    installed.answer->parameters = {"WIZTYPE", "CUSTOM", "页", "0"};
    for (int answer : {IDYES, IDNO}) {
        model.calls.clear();
        messages.QueueAnswer(answer);
        ASSERT_TRUE(EditWizardComponent(Context(), 100));
        std::vector<std::string> expected{"Update 100, 6 steel"};
        if (answer == IDYES) expected.insert(expected.begin(), "RemoveWizardRows 100");
        EXPECT_EQ(model.calls, expected);
        EXPECT_EQ(messages.Texts().back(), "清除上次向导产生的全部材料吗？");
    }
    EXPECT_EQ(installed.calls->isNew, 0);
    EXPECT_EQ(installed.calls->textIn, (std::vector<CString>{"WIZTYPE", "CUSTOM", "页", "0"}));
    EXPECT_EQ(model.stored[100][1], "CUSTOM");
}

// Only components a wizard made are edited; a cancelled run changes nothing.
TEST_F(WizardComponents, EditingLeavesOtherComponentsAndCancelledRunsAlone) {
    Select(12);
    ASSERT_TRUE(NewWizardComponent(Context(), kCustomWizard));
    for (std::vector<CString> text : {std::vector<CString>{"H", "300"}, {"WIZTYPE", "OTHER"}, {"H", "WIZTYPE"}}) {
        model.stored[100].RemoveAll();
        for (const CString& value : text) model.stored[100].Add(value);
        model.calls.clear();
        const int runs = installed.calls->runs;
        EXPECT_FALSE(EditWizardComponent(Context(), 100));
        EXPECT_EQ(installed.calls->runs, runs);
    }
    EXPECT_FALSE(EditWizardComponent(Context(), 999));
    model.stored[100].RemoveAll();
    model.stored[100].Add("WIZTYPE");
    model.stored[100].Add("LIBDEFINE");
    installed.answer->confirm = false;
    EXPECT_FALSE(EditWizardComponent(Context(), 100));
    EXPECT_TRUE(model.calls.empty());
    EXPECT_TRUE(messages.Texts().empty());
}

// The wizard commands follow the small kind at or above the selection, and a list of
// another version offers no wizard anywhere.
TEST(WizardCommandFacts, FollowTheSmallKindOfTheSelection) {
    test::FakeTreeWindow window;
    window.Open();
    window.tree.ExpandItem(window.tree.FindItem(12));
    for (const char* version : {"1.0", "1.1"}) {
        test::InstalledTestWizard installed;
        CComPlugMng plugs;
        installed.Install(plugs,
                          test::ComWizSettingText(
                              version, R"(<Plug Type="LibDefine" Name="TestWizard.dll"><Component Name="柱"/></Plug>)"),
                          nullptr);
        const bool offered = version == std::string("1.0");
        for (const auto& [id, expected] : {std::pair{12L, offered}, {13L, offered}, {24L, false}, {10L, false}}) {
            window.tree.SelectOnly(window.tree.FindItem(id));
            CommandFacts facts;
            GatherWizardFacts(facts, window.tree, plugs);
            EXPECT_EQ(facts.atlasListsKind, expected) << version << " " << id;
            EXPECT_FALSE(facts.customListsKind);
        }
    }
}

}  // namespace
}  // namespace memberbrowser
