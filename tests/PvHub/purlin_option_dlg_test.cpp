/*
 * Tests the sag-rod options from the name and value lists up to the dialog that edits them. Four
 * lists, for one row, two rows, the straight rod and the diagonal rod, each have a store item and
 * a picture control, and the same index 0 to 3 picks all of them. OK writes the lists to the store
 * and brings the current parameters up to date, while Cancel or a missing item leaves both as they
 * were.
 */
#include <gtest/gtest.h>

#include "PvAttribStore/InterItem.h"
#include "hub_fixture.h"
#include "mfc/dialog_driver.h"
#include "purlins/purlin_option_dlg.h"
#include "purlins/sag_rod_params.h"
#include "win32/message_sink.h"

namespace {

using pv::ui::DialogDriver;
using pvhub::SagRodLists;
using pvhub::SagRodParams;

CStringArray List(std::initializer_list<const char*> texts) {
    CStringArray list;
    for (const char* text : texts) list.Add(text);
    return list;
}

// Flattens the parameters in a fixed order, so that one comparison also catches a change to a
// value that should have stayed. The expected arrays below follow this order.
std::array<double, 9> Values(const SagRodParams& p) {
    return {p.oneRowD1,   p.oneRowD2,   p.twoRowD1,   p.twoRowD2,  p.twoRowD3,
            p.straightD1, p.straightD2, p.diagonalD1, p.diagonalD2};
}

TEST(SagRodValues, EachListSetsOnlyItsOwnNames) {
    struct Case {
        const char* what;
        int list;
        std::initializer_list<const char*> pairs;
        std::array<double, 9> expected;
    };
    // The same name means a different value in each list: D1 of 100 in list 0 changes only the
    // first number, from 170 to 100. D3 is ignored there, a last name without a value changes
    // nothing, and text that is no number is taken as 0 instead of keeping the default of 55.
    const Case cases[] = {
        {"empty lists keep the defaults", 0, {}, {170, 60, 170, 60, 1930, 50, 50, 55, 55}},
        {"one row", 0, {"D2", "80", "D1", "100"}, {100, 80, 170, 60, 1930, 50, 50, 55, 55}},
        {"D3 counts on two rows only", 0, {"D3", "5"}, {170, 60, 170, 60, 1930, 50, 50, 55, 55}},
        {"two rows", 1, {"D3", "2500", "X", "1"}, {170, 60, 170, 60, 2500, 50, 50, 55, 55}},
        {"straight rod, odd name last", 2, {"D1", "40", "D2"}, {170, 60, 170, 60, 1930, 40, 50, 55, 55}},
        {"diagonal rod, not a number", 3, {"D2", "abc"}, {170, 60, 170, 60, 1930, 50, 50, 55, 0}},
    };
    for (const Case& c : cases) {
        // Only one list is filled and the parameters start from their defaults, so any other
        // number that moves was set by the wrong list.
        SagRodLists lists;
        lists[c.list] = List(c.pairs);
        SagRodParams params;
        pvhub::UpdateSagRodValues(lists, params);
        EXPECT_EQ(Values(params), c.expected) << c.what;
    }
}

class PurlinOptionDialog : public pv::test::HubProjectTest {
protected:
    // Builds a new dialog for each run, so no edit is carried over in the dialog object from an
    // earlier run.
    static INT_PTR Run(std::function<void(DialogDriver&)> user) {
        CPurlinOptionDlg dialog;
        return pv::test::RunModal(dialog, std::move(user));
    }
    static CString Item(int list) { return pvhub::kSagRodItemPaths[list]; }
};

TEST_F(PurlinOptionDialog, ShowsTheFourStoredListsOnTheirPictures) {
    Run([](DialogDriver& user) {
        const char* const ids[] = {"1001", "1002", "1003", "1004"};
        const char* const firstValue[] = {"170", "170", "50", "55"};
        for (int i = 0; i < 4; ++i) {
            // The cast relies on these four controls being picture windows, which alone offer
            // HasPicture and Values.
            auto& shown = static_cast<CSectValueWnd&>(user.Control(ids[i]));
            EXPECT_TRUE(shown.HasPicture()) << shown.GetLastError();
            ASSERT_FALSE(shown.Values().empty()) << ids[i];
            EXPECT_EQ(shown.Values()[0].name, "D1");
            EXPECT_EQ(shown.Values()[0].text.value_or(""), firstValue[i]);
        }
        user.Cancel();
    });
}

TEST_F(PurlinOptionDialog, OkStoresTheEditsAndCancelKeepsTheStore) {
    // Taken before the first edit, to compare with the store after Cancel.
    const auto twoRows = pv::test::StoredDataList(Item(1));
    EXPECT_EQ(Run([](DialogDriver& user) {
                  user.Select("1002", "D3");
                  user.SetText("1002", "2400");
                  user.Cancel();
              }),
              IDCANCEL);
    EXPECT_EQ(pv::test::StoredDataList(Item(1)), twoRows);
    EXPECT_DOUBLE_EQ(pvhub::CurrentSagRodParams().twoRowD3, 1930);

    EXPECT_EQ(Run([](DialogDriver& user) {
                  user.Select("1002", "D3");
                  user.SetText("1002", "2400");
                  user.Select("1004", "D2");
                  user.SetText("1004", "70");
                  user.Ok();
              }),
              IDOK);
    // Only D3 differs from the stored list; D1 and D2 are written back with it.
    EXPECT_EQ(pv::test::StoredDataList(Item(1)), (std::vector<std::string>{"D1", "170", "D2", "60", "D3", "2400"}));
    EXPECT_EQ(pv::test::StoredDataList(Item(3)), (std::vector<std::string>{"D1", "55", "D2", "70"}));
    EXPECT_DOUBLE_EQ(pvhub::CurrentSagRodParams().twoRowD3, 2400);
    EXPECT_DOUBLE_EQ(pvhub::CurrentSagRodParams().diagonalD2, 70);
    // The next load reads what OK stored.
    pvhub::CurrentSagRodParams() = SagRodParams{};
    // The parameters were just reset, which puts D3 back at 1930, so 2400 can only come from the
    // store.
    pvhub::LoadSagRodParams();
    EXPECT_DOUBLE_EQ(pvhub::CurrentSagRodParams().twoRowD3, 2400);
}

// The edit goes to the first list, whose item exists, while the third item is the missing one. OK
// must therefore not save part of the lists: the first item and its parameter of 170 stay
// unchanged.
TEST_F(PurlinOptionDialog, AStoreWithoutAnItemSaysSoAndTheDialogStaysOpen) {
    pv::test::RemoveStoreItem(Item(2));
    const auto oneRow = pv::test::StoredDataList(Item(0));
    pv::ui::RecordingMessageSink boxes;
    pv::ui::ScopedMessageSink scope(boxes);
    bool stillOpen = false;
    const INT_PTR result = Run([&](DialogDriver& user) {
        user.Select("1001", "D1");
        user.SetText("1001", "99");
        user.Ok();
        stillOpen = user.IsOpen();
        user.Cancel();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, IDCANCEL);
    // Stops the test here if no box came up, since the next line reads the first text.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "属性库中没有\"系统定义\\屋檩选项\\屋檩拉条\\WLLT3\"，拉条参数不能保存");
    EXPECT_EQ(pv::test::StoredDataList(Item(0)), oneRow);
    EXPECT_DOUBLE_EQ(pvhub::CurrentSagRodParams().oneRowD1, 170);
}

}  // namespace
