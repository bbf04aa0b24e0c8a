/*
 * Checks the rules that enable or disable commands, as a table of cases. Each case pairs a rule
 * with a set of facts about the tree selection, the focus, the clipboard lists, the grids and the
 * plug-ins, and RuleHolds has to give the expected state. The small builder functions start from a
 * tree selection and change a few facts. No window is needed, because the rules read nothing but
 * the facts passed in.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "command_rules.h"
#include "tree_nodes.h"

namespace memberbrowser {
namespace {

using namespace CTreeNode;
using F = FocusControl;
using R = CommandRule;

// Facts of a tree selection: the caret is the first selected item.
CommandFacts Selected(std::vector<int> kinds, F focus = F::Tree) {
    CommandFacts facts;
    facts.treeExists = true;
    facts.selectedKinds = std::move(kinds);
    // With nothing selected there is no first item, so the caret counts as unreadable; front() on
    // an empty vector would be undefined.
    facts.caretKind = facts.selectedKinds.empty() ? kUnreadableKind : facts.selectedKinds.front();
    facts.focus = focus;
    return facts;
}

CommandFacts WithLists(std::vector<int> copyKinds, std::vector<int> cutKinds) {
    // The selection is one small kind with the tree active in each list case, so the results
    // differ through the lists or a focus changed afterwards.
    CommandFacts facts = Selected({CXIAOLEI});
    facts.copyKinds = std::move(copyKinds);
    facts.cutKinds = std::move(cutKinds);
    return facts;
}

CommandFacts Grid(F grid, int rows) {
    // Two small kinds are selected on purpose: in the tree a small kind stops a copy here, so an
    // enabled state must come from the grid that has the focus.
    CommandFacts facts = Selected({CXIAOLEI, CXIAOLEI}, grid);
    facts.gridSelectedRows = rows;
    return facts;
}

// One row of the table. It holds its facts by value, so cases cannot affect each other. GoogleTest
// finds PrintTo through the namespace of this type, so the two have to stay in the same namespace.
struct RuleCase {
    const char* what;
    R rule;
    CommandFacts facts;
    bool enabled;
};

// The case's words name it in the test list.
void PrintTo(const RuleCase& rule, std::ostream* out) { *out << rule.what; }

class CommandRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CommandRules, DecideTheState) {
    EXPECT_EQ(RuleHolds(GetParam().rule, GetParam().facts), GetParam().enabled) << GetParam().what;
}

// Sets the two plug-in facts independently; with atlas true and custom false, the atlas rule must
// hold and the custom rule must not, which shows that each reads its own fact.
CommandFacts WizardFacts(bool atlas, bool custom) {
    CommandFacts facts = Selected({CXIAOLEI});
    facts.atlasListsKind = atlas;
    facts.customListsKind = custom;
    return facts;
}

// Each row becomes a test of its own. Several rows differ from a neighbour in a single fact, which
// shows what decides: one selected grid row can move and two cannot, with the same tree selection
// and focus. When a rule changes, add such a pair for the new condition.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandRules,
    ::testing::Values(
        RuleCase{"one small kind: new component", R::NewComponent, Selected({CXIAOLEI}), true},
        RuleCase{"two small kinds: no new component", R::NewComponent, Selected({CXIAOLEI, CXIAOLEI}), false},
        RuleCase{"two folders: no new folder", R::NewFolder, Selected({CUSERFLOD, CUSERFLOD}), false},
        RuleCase{"a component holds no folder", R::NewFolder, Selected({CCOMPONENT}), false},
        RuleCase{"rows go to one component", R::AddMaterial, Selected({CCOMPONENT}), true},
        RuleCase{"copy needs the tree active", R::Copy, Selected({CCOMPONENT}, F::SteelGrid), false},
        RuleCase{"copy of two components", R::Copy, Selected({CCOMPONENT, CCOMPONENT}), true},
        RuleCase{"an unreadable item stops a copy", R::Copy, Selected({CCOMPONENT, kUnreadableKind}), false},
        RuleCase{"a small kind cannot be cut", R::Cut, Selected({CXIAOLEI}), false},
        RuleCase{"nothing listed: no paste", R::Paste, WithLists({}, {}), false},
        RuleCase{"copies stay listed: paste again", R::Paste, WithLists({CCOMPONENT}, {}), true},
        RuleCase{"cut list read first", R::Paste, WithLists({}, {CXIAOLEI}), false},
        RuleCase{"paste needs the tree active", R::Paste,
                 [] {
                     auto f = WithLists({CCOMPONENT}, {});
                     // The listed component would allow a paste while the tree is active, so the
                     // bolt grid's focus alone turns it off here.
                     f.focus = F::BoltGrid;
                     return f;
                 }(),
                 false},
        RuleCase{"no control yet: no copy here", R::CopyHere, Selected({CCOMPONENT}, F::None), false},
        RuleCase{"steel grid: copy here whatever the tree holds", R::CopyHere, Grid(F::SteelGrid, 3), true},
        RuleCase{"small kind: no copy here in the tree", R::CopyHere, Selected({CXIAOLEI}), false},
        RuleCase{"bolt grid: delete whatever the tree holds", R::Delete, Grid(F::BoltGrid, 0), true},
        RuleCase{"tree active, nothing selected: delete", R::Delete, Selected({}), true},
        RuleCase{"a floor cannot be deleted", R::Delete, Selected({CFLOOR}), false},
        RuleCase{"no control: no delete", R::Delete, Selected({CCOMPONENT}, F::None), false},
        RuleCase{"one component moves", R::Move, Selected({CCOMPONENT}), true},
        RuleCase{"two components do not move", R::Move, Selected({CCOMPONENT, CCOMPONENT}), false},
        RuleCase{"one grid row moves", R::Move, Grid(F::SteelGrid, 1), true},
        RuleCase{"two grid rows do not move", R::Move, Grid(F::SteelGrid, 2), false},
        RuleCase{"another control does not move", R::Move, Selected({CCOMPONENT}, F::Other), false},
        RuleCase{"graphic component: reverse lookup", R::ReverseLookup, Selected({CPICCOM}), true},
        RuleCase{"building: no node bill", R::NodeBill, Selected({CBUILD}), false},
        RuleCase{"accessory graphic: no node bill", R::NodeBill, Selected({CACCPICCOM}), false},
        RuleCase{"floor: node bill", R::NodeBill, Selected({CFLOOR}), true},
        RuleCase{"unreadable caret: no node bill", R::NodeBill, Selected({kUnreadableKind}), false},
        RuleCase{"atlas plug-in lists the kind", R::AtlasWizard, WizardFacts(true, false), true},
        RuleCase{"custom plug-in lists no kind", R::CustomWizard, WizardFacts(true, false), false}));

}  // namespace
}  // namespace memberbrowser
