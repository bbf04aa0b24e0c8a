/*
 * Drives the calculation items dialog with scripted user actions and reads the switches back from
 * the rule store. It shows that Cancel discards changes to several kinds and that OK keeps a
 * change after the store is closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PvRuleStore/PvRuleStore.h"
#include "calc_items_dlg.h"
#include "mfc/dialog_driver.h"
#include "quantity_project_fixture.h"

namespace {

using CalcItemsDialogTest = QuantityProjectTest;

constexpr const char* kColumnKind = "钢结构\\柱\\钢柱";
constexpr const char* kBeamKind = "钢结构\\梁\\主梁";

// The script must be queued before DoModal, which returns only once the dialog has ended.
void RunDialog(std::function<void(pv::ui::DialogDriver&)> user) {
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope(backend);
    backend.Queue(std::move(user));
    CDlgDispAdvSet dialog;
    dialog.DoModal();
}

std::vector<std::string> Switches(const char* kind) {
    CStringArray pairs, unused;
    CFaceSysRule::GetCalItemsSet(kind, pairs, unused);
    std::vector<std::string> switches;
    // The switches stand at the odd indices of the flat list of pairs, so the loop starts at 1 and
    // steps by 2.
    for (INT_PTR i = 1; i < pairs.GetSize(); i += 2) switches.push_back(pairs[i].str());
    return switches;
}

// Changes to two kinds and Cancel: both are gone. A change and OK: saved, and read
// back as saved once the store is dropped.
TEST_F(CalcItemsDialogTest, CancelDropsEveryChangeAndOkSavesThem) {
    const std::vector<std::string> allOn{"1", "1", "1"};
    // Starting with everything on ensures that a later "0" can only come from the dialog.
    ASSERT_EQ(Switches(kColumnKind), allOn);
    ASSERT_EQ(Switches(kBeamKind), allOn);
    RunDialog([](pv::ui::DialogDriver& user) {
        user.Select("205", kColumnKind);
        user.CheckItem("206", "外表面积", BST_UNCHECKED);
        user.Select("205", kBeamKind);
        user.Click("208");
        user.Cancel();
    });
    EXPECT_EQ(Switches(kColumnKind), allOn);
    EXPECT_EQ(Switches(kBeamKind), allOn);

    RunDialog([](pv::ui::DialogDriver& user) {
        user.Select("205", kColumnKind);
        user.CheckItem("206", "外表面积", BST_UNCHECKED);
        user.Ok();
    });
    CFaceSysRule::Close();
    // Only the second switch of the column kind is off; the beam kind is unchanged.
    EXPECT_EQ(Switches(kColumnKind), (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_EQ(Switches(kBeamKind), allOn);
}

}  // namespace
