/*
 * Checks the gallery's rules as plain functions, mostly with tables of inputs and expected
 * results: which commands are enabled, how controls move when the dialog changes size, and how
 * names, tree paths and keys turn into one another. Everything a rule depends on is passed as an
 * argument, so no dialog is opened and a new case is usually just another row.
 */
#include <gtest/gtest.h>

#include "gallery_rules.h"

using namespace gallery;

namespace {
// The third answer besides true and false: the rule has no opinion and the control keeps the state
// it has.
constexpr std::optional<bool> kLeft = std::nullopt;

struct RuleCase {
    UINT command;
    CommandContext context;
    std::optional<bool> expected;
};
}  // namespace

TEST(GalleryRules, EachCommandFollowsItsRule) {
    // Sets the level alone; the other fields keep their defaults, so a row built with it tests
    // only the level.
    const auto level = [](int l) {
        CommandContext c;
        c.level = l;
        return c;
    };
    const auto focus = [](FocusOn on, int items, bool selection, int l = 0) {
        CommandContext c;
        c.focus = on;
        c.listItems = items;
        c.listHasSelection = selection;
        c.level = l;
        return c;
    };
    CommandContext choosing;
    choosing.mode = 1;
    // Loaded on purpose: export is then refused because of the mode and not for want of a gallery.
    choosing.galleryLoaded = true;
    CommandContext loaded;
    loaded.galleryLoaded = true;
    CommandContext noGraphics;
    noGraphics.noGraphicsEdit = true;
    // With items in the list, the refusals below can only come from noGraphicsEdit; an empty list
    // alone already turns kBarEdit3d off.
    noGraphics.listItems = 3;
    CommandContext withItems;
    withItems.listItems = 3;
    // The toolbar's delete has all three outcomes. In the list it needs a selection and otherwise
    // leaves the state alone; in the tree it goes by level, so 3 is on and 2 is off; focus
    // elsewhere turns it off, and no focus leaves it alone.
    const RuleCase cases[] = {
        // Level 1 disables the four tree commands; 2 allows new type and add; 3 add, rename, delete.
        {cmd::kTreeNewType, level(1), false},
        {cmd::kTreeAddEquipment, level(1), false},
        {cmd::kTreeRename, level(1), false},
        {cmd::kTreeDelete, level(1), false},
        {cmd::kTreeNewType, level(2), true},
        {cmd::kBarNewType, level(2), true},
        {cmd::kTreeAddEquipment, level(2), true},
        {cmd::kTreeRename, level(2), false},
        {cmd::kTreeDelete, level(2), false},
        {cmd::kTreeNewType, level(3), false},
        {cmd::kBarAddEquipment, level(3), true},
        {cmd::kTreeRename, level(3), true},
        {cmd::kTreeDelete, level(3), true},
        {cmd::kTreeAddEquipment, level(0), false},
        // The toolbar's delete follows the focus.
        {cmd::kBarDelete, focus(FocusOn::List, 2, true), true},
        {cmd::kBarDelete, focus(FocusOn::List, 2, false), kLeft},
        {cmd::kBarDelete, focus(FocusOn::List, 0, false), kLeft},
        {cmd::kBarDelete, focus(FocusOn::Tree, 0, false, 3), true},
        {cmd::kBarDelete, focus(FocusOn::Tree, 0, false, 2), false},
        {cmd::kBarDelete, focus(FocusOn::Other, 2, true), false},
        {cmd::kBarDelete, focus(FocusOn::Nothing, 2, true), kLeft},
        // Graphics editing.
        {cmd::kListEdit2d, noGraphics, false},
        {cmd::kView3dEdit, noGraphics, false},
        {cmd::kBarEdit2d, noGraphics, false},
        {cmd::kBarEdit3d, CommandContext{}, false},
        {cmd::kBarEdit3d, withItems, true},
        {cmd::kListEdit3d, CommandContext{}, true},
        // The gallery buttons: off while choosing; export only for a loaded gallery.
        {cmd::kBarImport, choosing, false},
        {cmd::kBarMerge, choosing, false},
        {cmd::kBarExport, choosing, false},
        {cmd::kBarExport, CommandContext{}, false},
        {cmd::kBarExport, loaded, true},
        {cmd::kBarImport, CommandContext{}, true},
        // Rules that leave the state alone.
        {cmd::kListRename, level(0), kLeft},
        {cmd::kBarLayout, level(0), kLeft},
        {cmd::kExportNodeDesc, level(0), kLeft},
    };
    for (const RuleCase& c : cases) EXPECT_EQ(CommandEnabled(c.command, c.context), c.expected) << c.command;
}

TEST(GalleryRules, ControlsFollowASizeChangeByFractionsTruncatedTowardZero) {
    struct SizeCase {
        UINT id;
        int dx, dy;
        CRect expected;
    };
    // 100 wide and 200 high, with four different edges, so that a mixed-up edge shows in the
    // result.
    const CRect start(10, 20, 110, 220);
    // A control's shift and its growth are truncated separately and then added, so a bottom edge
    // need not move by the full dy. For the list at dy -7 the top moves by 7/4 = 1 to 19 and the
    // height shrinks by 21/4 = 5, which puts the bottom at 220 - 6 = 214, not 213. At dy 100 the
    // parts are 25 and 75 and nothing is lost.
    const SizeCase cases[] = {
        {ctl::kTree, 0, 100, CRect(10, 20, 110, 245)},
        {ctl::kList, 0, 100, CRect(10, 45, 110, 320)},
        {ctl::kView2d, 0, 100, CRect(10, 20, 110, 300)},
        {ctl::kPlace3d, 0, 100, CRect(10, 100, 110, 320)},
        {ctl::kView3d, 30, 0, CRect(10, 20, 140, 220)},
        {ctl::kStatus, 30, 100, CRect(10, 120, 140, 320)},
        {ctl::kSizeGrip, 30, 100, CRect(40, 120, 140, 320)},
        {ctl::kHidden, 30, 100, start},
        {0xE800, 30, 100, start},
        // Shrinking by 7: 7/4 = 1, 21/4 = 5, 28/5 = 5, 7/5 = 1, each toward zero.
        {ctl::kTree, 0, -7, CRect(10, 20, 110, 219)},
        {ctl::kList, 0, -7, CRect(10, 19, 110, 214)},
        {ctl::kPlace2d, 0, -7, CRect(10, 20, 110, 215)},
        {ctl::kView3d, 0, -7, CRect(10, 15, 110, 214)},
    };
    for (const SizeCase& c : cases) {
        const CRect got = ResizedRect(c.id, start, c.dx, c.dy);
        EXPECT_EQ(got, c.expected) << c.id << " " << c.dx << " " << c.dy;
    }
}

TEST(GalleryRules, NamesAndKeysTurnIntoOneAnother) {
    EXPECT_EQ(ForbiddenNameChar("a/b"), '/');
    EXPECT_EQ(ForbiddenNameChar("a\"b"), '"');
    EXPECT_EQ(ForbiddenNameChar("a-b"), std::nullopt);
    EXPECT_EQ(ForbiddenNameWarning(), "构件名不能包括以下字符:\n\\ / : ? \" < > |");

    // A tree opened at a root shows that root's last name as its top item. So root 暖通\风设备 and tree
    // path 风设备\轴流风机 share one name, which must appear once in the joined path.
    struct PathCase {
        const char* root;
        const char* dir;
        const char* path;
    };
    // The library's root is no part of a name path.
    const PathCase paths[] = {{"", "设备库\\暖通\\风设备", "暖通\\风设备"},
                              {"", "设备库", ""},
                              {"暖通", "暖通\\风设备", "暖通\\风设备"},
                              {"暖通\\风设备", "风设备\\轴流风机", "暖通\\风设备\\轴流风机"}};
    for (const PathCase& c : paths) {
        EXPECT_EQ(NamePathOfTreeDir(c.root, c.dir), c.path) << c.dir;
        // And back, given the tree's top item.
        if (*c.path != '\0') {
            // The bare library root gives an empty path and is not turned back. The top item
            // passed here matters only when the root is empty; the rows with a root expect paths
            // without it.
            EXPECT_EQ(TreeDirOfNamePath(c.root, "设备库", c.path), c.dir) << c.path;
        }
    }
    // A path outside the root has no place in the tree and gives an empty string.
    EXPECT_EQ(TreeDirOfNamePath("暖通", "暖通", "电气\\配电柜"), "");

    // The index is what follows the last $, up to an @ if there is one. A key without any $ gives
    // an empty string.
    EXPECT_EQ(NodeIndexOfChosenKey("A$B$7@0"), "7");
    EXPECT_EQ(NodeIndexOfChosenKey("A$B$7"), "7");
    EXPECT_EQ(NodeIndexOfChosenKey("7"), "");
    // The last section names the equipment itself and is dropped; the others are joined with
    // backslashes.
    EXPECT_EQ(HolderIndexPathOfKey("3$1$1$2"), "3\\1\\1");
    // A last name of 其它设备 takes in its parent's name: 其它 followed by 风设备. Other last names pass
    // through unchanged.
    EXPECT_EQ(ProjectPathOfSourcePath("暖通\\风设备\\其它设备"), "暖通\\风设备\\其它风设备");
    EXPECT_EQ(ProjectPathOfSourcePath("暖通\\风设备\\轴流风机"), "暖通\\风设备\\轴流风机");
}
