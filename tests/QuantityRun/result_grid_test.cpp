#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShareFacts/ComData.h"
#include "project_fixture.h"
#include "result_grid.h"
#include "win32/paths.h"
#include "win32/profile.h"

namespace {

// A project whose material settings name Q345 for 钢柱 and Q390 for 锚栓, and the
// bolt type and grade 普通C级六角头 / 8.8级, so that every project look-up shows.
class ResultGridTest : public pv::test::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        CComData::SetComParSysDir(SystemFolder().c_str());
        NewProject();
        const CString czsz(pv::path::Join(CComData::GetComParPrjDir().view(), "czsz.ini"));
        WritePrivateProfileString("材质设置", "钢柱", "Q345", czsz);
        WritePrivateProfileString("材质设置", "锚栓", "Q390", czsz);
        WritePrivateProfileString("等级设置", "类型", "普通C级六角头", czsz);
        WritePrivateProfileString("等级设置", "等级", "8.8级", czsz);
        grid_.m_pResultSet = &rows_;
    }

    std::vector<std::string> Row(int row) const {
        std::vector<std::string> texts;
        for (int col = 0; col < grid_.GetColumnCount(); ++col) texts.push_back(grid_.GetItemText(row, col).str());
        return texts;
    }

    CCalResultSet rows_;
    CResultGrid grid_;
};

TEST_F(ResultGridTest, EachPageHasItsColumnsAndAnEmptyListGivesTheHeaderOnly) {
    struct Case {
        const char* page;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"计算项目", {"项目名称", "单位", "工程量", "计算公式"}},
        {"螺栓螺帽", {"序号", "直径", "长度(mm)", "类型", "等级", "材质", "数量", "备注"}},
        {"材料明细",
         {"序号 ", "截面形式", "截面规格", "材质", "长度(mm)", "单根重量(kg)", "单根重量公式", "单根表面积(m2)",
          "单根表面积公式", "数量(个)", "总重(kg)", "总表面积(m2)", "备注"}},
        {"别的页",
         {"序号 ", "截面形式", "截面规格", "材质", "长度(mm)", "单根重量(kg)", "单根重量公式", "单根表面积(m2)",
          "单根表面积公式", "数量(个)", "总重(kg)", "总表面积(m2)", "备注"}},
    };
    for (const Case& c : cases) {
        grid_.ShowPage(c.page);
        EXPECT_EQ(grid_.GetRowCount(), 1) << c.page;
        EXPECT_EQ(grid_.GetFixedRowCount(), 1);
        EXPECT_EQ(grid_.GetFixedColumnCount(), 1);
        EXPECT_EQ(Row(0), c.titles) << c.page;
    }
}

// Codes outside the tables and the "other" codes take the project's settings: the
// material of the checked kind (Q235 for a kind the project does not name), the
// anchor material, the bolt type and grade; an anchor shows no grade and any other
// bolt of "other" material no material. Diameters print rounded, as the bolt bill does.
TEST_F(ResultGridTest, CodesBecomeNamesOrTheProjectsSettings) {
    rows_.AddSteelRow("钢板", 29, "20*400", 6, 400, "400", 25.12, "20*400*400*7.85/1e6", 0.352, "0.352", 2, 50.24,
                      0.704, "");
    rows_.AddSteelRow("H型钢", 0, "HN300*150", 17, 6000, "6000", 1.5, "f", 2.25, "g", 1, 1.5, 2.25, "");
    rows_.AddSteelRow("板", 99, "6*70", 5, 70, "70", 0.23079, "w", 0.01148, "a", 1, 0.23079, 0.01148, "");
    grid_.m_strKindName = "钢柱";
    grid_.ShowPage("材料明细");
    ASSERT_EQ(grid_.GetRowCount(), 4);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "钢板", "20*400", "Q345", "400", "25.120", "20*400*400*7.85/1e6",
                                                "0.352", "0.352", "2", "50.240", "0.704", "钢板"}));
    EXPECT_EQ(Row(2)[3], "Q345");
    EXPECT_EQ(Row(3)[1], "错误型钢");
    EXPECT_EQ(Row(3)[3], "Q420");
    EXPECT_EQ(Row(3)[5], "0.231");
    grid_.m_strKindName = "次梁";
    grid_.ShowPage("材料明细");
    EXPECT_EQ(Row(1)[3], "Q235");

    struct BoltCase {
        int steelCode, boltKind, boltGrade;
        double diameter, length;
        std::vector<std::string> cells;  // diameter to material
    };
    const BoltCase bolts[] = {
        {6, 3, 7, 20, 60, {"M20", "60", "高强度大六角头", "10.9级", ""}},
        {6, 5, 9, 24, 500, {"M24", "500", "锚栓", "", "Q390"}},
        {1, 5, 9, 24, 80.26, {"M24", "80.3", "锚栓", "", "Q235"}},
        {6, 6, 9, 19.6, 80, {"M20", "80", "普通C级六角头", "8.8级", ""}},
        {2, 11, 12, 16.4, 45.5, {"M16", "45.5", "普通C级六角头", "其它等级", "Q295"}},
    };
    for (const BoltCase& b : bolts)
        rows_.AddBoltRow("螺栓", b.steelCode, b.boltKind, b.boltGrade, b.diameter, b.length, 4, "");
    grid_.ShowPage("螺栓螺帽");
    ASSERT_EQ(grid_.GetRowCount(), 6);
    for (int i = 0; i < 5; ++i) {
        const std::vector<std::string> row = Row(i + 1);
        EXPECT_EQ(row[0], std::to_string(i + 1));
        EXPECT_EQ(std::vector<std::string>(row.begin() + 1, row.begin() + 6), bolts[i].cells) << "bolt " << i;
        EXPECT_EQ(row[6], "4");
        EXPECT_EQ(row[7], "螺栓");
    }
    EXPECT_DOUBLE_EQ(rows_.BoltRows()[2]->length, 80.26);  // the grid rounds a copy
}

// Each page is rebuilt from the result set, so going back shows the same rows, and
// the item page names its rows in the fixed column.
TEST_F(ResultGridTest, SwitchingPagesRebuildsTheSameRows) {
    rows_.AddItemRow("A", "重量", "kg", 26.0433, "26.043", 1, "钢结构\\框架节点\\柱脚节点\\ZJ1", "", "");
    rows_.AddItemRow("A", "外表面积", "m2", 0.39792, "0.398", 1, "钢结构\\框架节点\\柱脚节点\\ZJ1", "", "");
    rows_.AddSteelRow("钢板", 29, "20*400", 1, 400, "400", 25.12, "f", 0.352, "g", 1, 25.12, 0.352, "");
    grid_.ShowPage("计算项目");
    const std::vector<std::string> first = Row(1);
    EXPECT_EQ(first, (std::vector<std::string>{"重量", "kg", "26.043", "26.043"}));
    EXPECT_EQ(Row(2), (std::vector<std::string>{"外表面积", "m2", "0.398", "0.398"}));
    grid_.ShowPage("材料明细");
    EXPECT_EQ(grid_.GetRowCount(), 2);
    grid_.ShowPage("计算项目");
    EXPECT_EQ(grid_.GetRowCount(), 3);
    EXPECT_EQ(Row(1), first);
}

}  // namespace
