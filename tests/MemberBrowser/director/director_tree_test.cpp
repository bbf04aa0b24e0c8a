// The director's work for the tree: new and delete with their questions, paste checks,
// the count field and the figures.

#include "director_fixture.h"

#include "browser_state.h"

namespace memberbrowser::test {
namespace {

using Texts = std::vector<std::string>;

// A path names a node by its labels from the floor down, joined by backslashes: floor 1, big kind
// 柱, small kind 钢柱. The paste tests use it as a small kind other than the beams'.
constexpr const char* kColumns = "1\\柱\\钢柱";

TEST_F(DirectorTest, NewComponentIsStoredLabelledAndSelected) {
    const long id = NewComponent(kBeams);
    ASSERT_GT(id, 0);
    // NewComponent leaves the new node selected, so its item is taken from the selection; the
    // other tests here rely on this too.
    HTREEITEM item = tree.GetSelectedItem();
    EXPECT_EQ(tree.IdOf(item), id);
    EXPECT_EQ(tree.GetItemText(item).str(), "新构件");
    EXPECT_EQ(tree.KindOf(item), 2);
    EXPECT_EQ(State().modifiedFlag, 1);
    // The model has it under the small kind with its label, as a second look shows.
    tree.DeleteAllItems();
    // DeleteAllItems emptied only the view. The rows now come from the model, so the label found
    // afterwards cannot be a leftover of the old items.
    CStringArray rows;
    ProjectTreeModel().FloorRows(rows);
    tree.InsertRows(rows, false);
    EXPECT_EQ(Children(Item(kBeams)), Texts{"新构件"});
}

// A label edit renames the node in the model; a drop moves it there.
TEST_F(DirectorTest, RenamesAndDropsReachTheModel) {
    const long id = NewComponent(kBeams);
    HTREEITEM item = tree.GetSelectedItem();
    const CString label = "楼梯";
    tree.EndLabelEdit(item, &label);
    EXPECT_EQ(Children(Item(kBeams)), Texts{"楼梯"});
    // Creating the component has already set the flag. It is cleared here so that the 1 expected
    // below can only come from the drop.
    MarkModified(0);
    EXPECT_EQ(tree.DropSelectionOn(Item("0\\梁\\主梁")), 1);
    EXPECT_EQ(State().modifiedFlag, 1);
    EXPECT_TRUE(Children(Item(kBeams)).empty());
    // What the model holds, as a tree filled again shows.
    tree.DeleteAllItems();
    CStringArray rows;
    ProjectTreeModel().FloorRows(rows);
    tree.InsertRows(rows, false);
    EXPECT_EQ(Children(Item("0\\梁\\主梁")), Texts{"楼梯"});
    // The id is the one given at creation: the drop moved the same node and did not make a new one
    // in its place.
    EXPECT_EQ(tree.IdOf(Item("0\\梁\\主梁\\楼梯")), id);
}

// A new component's label is being edited at once: the typed text names it; an edit
// whose item was deleted meanwhile ends with nothing renamed; a kind is never edited.
TEST_F(DirectorTest, ANewComponentsLabelIsEditedAtOnce) {
    NewComponent(kBeams);
    ASSERT_TRUE(tree.IsEditingLabel());
    const CString label = "GL-1";
    EXPECT_TRUE(tree.EndPendingLabelEdit(&label));
    EXPECT_FALSE(tree.IsEditingLabel());
    EXPECT_EQ(Children(Item(kBeams)), Texts{"GL-1"});

    tree.BeginLabelEdit(Item(kBeams));
    EXPECT_FALSE(tree.IsEditingLabel());

    NewComponent(kBeams);
    ASSERT_TRUE(tree.IsEditingLabel());
    tree.DeleteItem(tree.GetSelectedItem());
    EXPECT_FALSE(tree.EndPendingLabelEdit(&label));
    EXPECT_FALSE(tree.IsEditingLabel());
}

// The wording depends on the selection: two selected nodes get one common question, a single node
// gets one that quotes its label. Answering no must leave both the tree and the grid as they were.
TEST_F(DirectorTest, DeletingAsksOnceForSeveralAndWithTheLabelForOne) {
    NewComponent(kBeams);
    NewComponent(kBeams);
    HTREEITEM beams = Item(kBeams);
    Select(tree.GetChildItem(beams));
    AddToSelection(tree.GetNextSiblingItem(tree.GetChildItem(beams)));
    // The answer has to be queued before CtrlDel, because the question is asked and answered
    // inside that call.
    sink.QueueAnswer(IDYES);
    EXPECT_TRUE(director.CtrlDel(&tree));
    EXPECT_EQ(sink.Texts(), Texts{"确认全部删除？"});
    EXPECT_TRUE(Children(beams).empty());

    NewComponent(kBeams);
    // The steel row gives the grid something to lose: it must still be there after the no and be
    // gone after the yes.
    Steel().New();
    sink.QueueAnswer(IDNO);
    EXPECT_FALSE(director.CtrlDel(&tree));
    // The sink keeps the texts of the whole test, so the first question is still in it and only
    // the last text is compared.
    EXPECT_EQ(sink.Texts().back(), "真的删除目录中名称为“新构件”的节点吗？");
    EXPECT_EQ(Children(beams), Texts{"新构件"});
    EXPECT_EQ(Steel().DataRowCount(), 1);
    sink.QueueAnswer(IDYES);
    EXPECT_TRUE(director.CtrlDel(&tree));
    EXPECT_EQ(Steel().DataRowCount(), 0) << "no row of a deleted component stays on show";
    EXPECT_EQ(Text(count), "");
}

// The refusal comes after the confirmation: the yes is used up by the usual question, then a
// second message tells that the drawn member must be removed first, and the node stays.
TEST_F(DirectorTest, AGraphicComponentIsNeverDeleted) {
    CStringArray steel;
    pv::test::AddSteelTexts(steel, 1, "HN300*150", 6000, 220.5, 1);
    ASSERT_GT(pv::test::CreateBeam("H1", &steel), 0);
    HTREEITEM graphic = Item(std::string(kBeams) + "\\GL-1");
    Select(graphic);
    sink.QueueAnswer(IDYES);
    director.CtrlDel(&tree);
    EXPECT_EQ(sink.Texts(), (Texts{"真的删除目录中名称为“GL-1”的节点吗？", "节点内含有图形构件，请先删除相关图形！"}));
    EXPECT_EQ(Children(Item(kBeams)), Texts{"GL-1"});
}

TEST_F(DirectorTest, PasteChecksShowTheirMessages) {
    CStringArray steel;
    pv::test::AddSteelTexts(steel, 1, "HN300*150", 6000, 220.5, 1);
    ASSERT_GT(pv::test::CreateBeam("H1", &steel), 0);
    NewComponent(kBeams);
    struct Case {
        const char* source;
        const char* target;
        bool cut;
        const char* message;
    };
    // The rows go from the target's kind to the source's. A big kind is no target; a small kind
    // must be the component's own; a small kind cannot itself be copied. A cut has the same
    // small-kind rule with its own message, and a graphic component must also stay on its floor,
    // so GL-1 is refused on floor 0 although the small kind matches.
    const Case cases[] = {
        {"1\\梁\\主梁\\新构件", "1\\梁", false, "目标节点只能为构件小类、文件夹"},
        {"1\\梁\\主梁\\新构件", kColumns, false, "被复制节点、目标节点需相同构件小类"},
        {"1\\梁\\主梁", kColumns, false, "只能复制普通构件节点、文件夹！"},
        {"1\\梁\\主梁\\新构件", kColumns, true, "文件夹、普通构件节点的剪切需同小类"},
        {"1\\梁\\主梁\\GL-1", "0\\梁\\主梁", true, "图形构件节点的剪切需同楼层、同小类！"},
    };
    for (const Case& c : cases) {
        HTREEITEM source = Item(c.source);
        HTREEITEM target = Item(c.target);
        // The paste takes its target from the tree's selection, while the sources are passed as
        // items; both are looked up before the selection changes.
        Select(target);
        EXPECT_FALSE(c.cut ? director.PasteCuts({source}) : director.PasteCopies({source})) << c.source;
        EXPECT_EQ(sink.Texts().back(), c.message) << c.source << " -> " << c.target;
    }
}

TEST_F(DirectorTest, APastedListKeepsTheCopiesBeforeAFailure) {
    NewComponent(kBeams);
    HTREEITEM component = tree.GetSelectedItem();
    Select(Item("0\\梁\\主梁"));
    // The list is worked through in order: the component is copied first, then the small kind 钢柱
    // is refused. The call returns false, yet the first copy remains.
    EXPECT_FALSE(director.PasteCopies({component, Item(kColumns)}));
    EXPECT_EQ(sink.Texts(), Texts{"只能复制普通构件节点、文件夹！"});
    EXPECT_EQ(Children(Item("0\\梁\\主梁")), Texts{"新构件"});
    // Copies stay pasteable: a second paste copies again.
    EXPECT_TRUE(director.PasteCopies({component}));
    EXPECT_EQ(Children(Item("0\\梁\\主梁")), (Texts{"新构件", "新构件"}));
}

TEST_F(DirectorTest, ACutMovesTheComponentToAnotherFloor) {
    NewComponent(kBeams);
    HTREEITEM component = tree.GetSelectedItem();
    Select(Item("0\\梁\\主梁"));
    // Floor 0 has the same small kind, which is enough for an ordinary component; only graphic
    // ones are tied to their floor.
    EXPECT_TRUE(director.PasteCuts({component}));
    EXPECT_TRUE(Children(Item(kBeams)).empty());
    EXPECT_EQ(Children(Item("0\\梁\\主梁")), Texts{"新构件"});
}

// The count commits on Enter; a half-typed or negative count keeps the model's.
TEST_F(DirectorTest, TheCountFieldCommitsOnEnterAndKeepsBadCounts) {
    const long id = NewComponent(kBeams);
    EXPECT_EQ(Text(count), "1");
    EXPECT_FALSE(count.GetStyle() & ES_READONLY);
    count.TypeText("-");
    EXPECT_EQ(CFaceUser::GetUserObjCount(id), 1) << "nothing is stored while typing";
    struct Case {
        const char* typed;
        int stored;
        const char* shown;
        const char* message;
    };
    // The rows build on each other. The first stores 4, and the next three must fall back to that
    // 4, the unfinished texts silently and -3 with a warning. Of 1234567 the first six digits are
    // kept and stored, with a message.
    const Case cases[] = {
        {"4", 4, "4", nullptr},
        {"-", 4, "4", nullptr},
        {"", 4, "4", nullptr},
        {"-3", 4, "4", "警告:个数输入小于0!"},
        {"1234567", 123456, "123456", "最多支持六位数！"},
    };
    for (const Case& c : cases) {
        // The sink gathers messages over all rows, so each row compares the growth: one more text
        // if it expects a message, otherwise none.
        const std::size_t before = sink.Texts().size();
        count.TypeText(c.typed);
        count.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
        EXPECT_EQ(CFaceUser::GetUserObjCount(id), c.stored) << c.typed;
        EXPECT_EQ(Text(count), c.shown) << c.typed;
        EXPECT_EQ(sink.Texts().size(), before + (c.message ? 1 : 0)) << c.typed;
        if (c.message) {
            EXPECT_EQ(sink.Texts().back(), c.message);
        }
    }
    // Leaving the field commits too.
    count.TypeText("7");
    count.SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(CFaceUser::GetUserObjCount(id), 7);
}

TEST_F(DirectorTest, SelectingAFloorEmptiesTheGridsAndFigures) {
    NewComponent(kBeams);
    Steel().New();
    CStringArray anchor;
    anchor.Add("1");
    Bolt().New(anchor);
    // Both grids must hold a row first, or the zeros after selecting the floor would prove
    // nothing.
    ASSERT_EQ(Steel().DataRowCount(), 1);
    ASSERT_EQ(Bolt().DataRowCount(), 1);
    Select(Item("1"));
    EXPECT_EQ(Steel().DataRowCount(), 0);
    EXPECT_EQ(Bolt().DataRowCount(), 0);
    EXPECT_EQ(Text(count), "");
    for (CEdit& field : fields) EXPECT_EQ(Text(field), "");
    // A floor has no count of its own to edit, so the field is locked, whereas it is open for a
    // component.
    EXPECT_TRUE(count.GetStyle() & ES_READONLY);
}

}  // namespace
}  // namespace memberbrowser::test
