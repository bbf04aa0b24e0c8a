#include <gtest/gtest.h>

#include "rule_layout.h"
#include "win32/message_box.h"

namespace {

using quantityrun::FollowClientResize;
namespace ids = quantityrun::rule_ids;

// The rule list dialogs' controls after the client grows (or shrinks) by dx, dy.
TEST(RuleDialogLayout, ControlsFollowTheLowerRightCorner) {
    struct Case {
        UINT id;
        CRect before;
        int dx, dy;
        CRect after;
    };
    const Case cases[] = {
        // The group box and the frame grow in place, also when the dialog shrinks.
        {ids::kGroupBox, {5, 10, 505, 470}, 40, 30, {5, 10, 545, 500}},
        {ids::kListFrame, {9, 39, 500, 467}, -40, -30, {9, 39, 460, 437}},
        {ids::kSpareFrame, {9, 39, 500, 467}, 10, 10, {9, 39, 510, 477}},
        // Small and at the edge: it cannot grow from there, so it moves.
        {ids::kListFrame, {3, 3, 20, 20}, 10, 10, {13, 13, 30, 30}},
        // Small but away from the edge and growing: it grows.
        {ids::kListFrame, {8, 8, 20, 20}, 10, 10, {8, 8, 30, 30}},
        // Small and away from the edge, but shrinking: it moves.
        {ids::kListFrame, {8, 8, 20, 20}, -5, -5, {3, 3, 15, 15}},
        {ids::kRestoreButton, {366, 8, 471, 34}, 40, 30, {406, 8, 511, 34}},
        {IDOK, {304, 487, 385, 515}, 40, 30, {344, 517, 425, 545}},
        {IDCANCEL, {403, 487, 484, 515}, -4, -3, {399, 484, 480, 512}},
        {ids::kSizeGrip, {495, 499, 510, 514}, 40, 30, {535, 529, 550, 544}},
        {0, {9, 39, 500, 467}, 40, 30, {9, 39, 500, 467}},
    };
    for (const Case& c : cases) {
        const CRect after = FollowClientResize(c.id, c.before, c.dx, c.dy);
        EXPECT_EQ(after, c.after) << "control " << c.id << " by " << c.dx << "," << c.dy;
    }
}

}  // namespace
