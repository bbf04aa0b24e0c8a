// The command scope guard: the kinds a command offers, the last kind placed offered
// first next time, and the bar given all kinds back at the end.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "PvHub/InsertPtDlg.h"
#include "PvHub/SetEntType.h"
#include "hub_fixture.h"
#include "placement/placement_frame.h"

namespace {

using pv::test::FakeAttributeBar;
using Strings = std::vector<std::string>;

Strings Offered(const CString& command) {
    Strings kinds;
    for (const CString& kind : CSetEntType::SmallTypes(command)) kinds.push_back(kind.str());
    return kinds;
}

using SetEntType = pv::test::HubProjectTest;

TEST_F(SetEntType, TheLastKindPlacedIsOfferedFirstPerCommandName) {
    FakeAttributeBar bar;
    {
        const CSetEntType guard("djbz");
        EXPECT_EQ(bar.shownBigType, "柱");
        EXPECT_EQ(bar.shownSmallTypes, (Strings{"钢柱", "平台柱", "抗风柱"}));
        bar.attName = "钢结构\\柱\\抗风柱\\KFZ-1";
    }
    EXPECT_EQ(bar.freedSmalls, 1);
    {
        // A swap with the first, not a rotation; a second guard refills nothing.
        const CSetEntType guard("djbz");
        EXPECT_EQ(bar.shownSmallTypes, (Strings{"抗风柱", "平台柱", "钢柱"}));
        const CSetEntType other("djbz");
        EXPECT_EQ(bar.shownSmallTypes, (Strings{"抗风柱", "平台柱", "钢柱"}));
        bar.attName.Empty();
    }
    // Ending with nothing chosen changes no order and still frees the bar.
    EXPECT_EQ(Offered("djbz"), (Strings{"抗风柱", "平台柱", "钢柱"}));
    EXPECT_EQ(bar.freedSmalls, 3);
    // Other commands keep their own order.
    EXPECT_EQ(Offered("zjbz"), (Strings{"钢柱", "平台柱", "抗风柱"}));
}

TEST_F(SetEntType, TableRowsAndCommandsWithoutOne) {
    FakeAttributeBar bar;
    CSetEntType::Instance()->SetCurrentCmd("lxbl");
    EXPECT_EQ(bar.shownBigType, "梁");
    EXPECT_EQ(bar.shownSmallTypes, (Strings{"主梁", "次梁"}));
    struct Row {
        const char* command;
        const char* bigType;
        Strings smallTypes;
    };
    const Row rows[] = {
        {"zdzc", "支撑", {"支撑"}},
        {"lldj", "门刚节点", {"梁梁对接"}},
        {"zbql", "杆件", {"檩条"}},
        {"sxbs",
         "管道",
         {"给水管", "热给水管", "热回水管", "污水管", "废水管", "雨水管", "中水管", "消防管", "喷淋管", "软管",
          "其它管"}},
        {"rygx", "管线", {"导线·导管", "照明导线", "动力导线", "消防导线", "其它导线", "导管", "线槽"}},
        {"snsb", "水暖设备", {"冷水机组", "锅炉", "水泵", "冷却塔", "暖风机", "其它设备"}},
        {"zxbl", "", {}},
        {"msgj", "", {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CSetEntType::BigType(row.command), row.bigType) << row.command;
        EXPECT_EQ(Offered(row.command), row.smallTypes) << row.command;
    }
    // A command without an entry hands the bar nothing to offer.
    const CSetEntType guard("sxjd");
    EXPECT_EQ(bar.shownBigType, "");
    EXPECT_TRUE(bar.shownSmallTypes.empty());
    EXPECT_EQ(CSetEntType::Instance(), CSetEntType::Instance());
}

TEST_F(SetEntType, ACommandSharingAnotherCommandsInsertionValuesKeepsAGuardOfItsOwn) {
    FakeAttributeBar bar;
    InsPtSettingList::Find("zdzc")->m_dAngle = 15.0;
    {
        pvhub::PlacementFrame frame("djzc", "zdzc", 8);
        EXPECT_EQ(frame.GuardCommand(), "djzc");
        EXPECT_EQ(bar.shownBigType, "支撑");
        double angle = 0.0;
        frame.InsertBar().GetAngle(angle);
        EXPECT_DOUBLE_EQ(angle, 15.0) << "the values of the record named";
    }
    EXPECT_EQ(bar.freedSmalls, 1);
    InsPtSettingList::RemoveAll();
}

}  // namespace
