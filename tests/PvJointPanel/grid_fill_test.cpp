// Filling the grid's tabs from the node item's variable items.
#include "PvAttribStore/InterItem.h"
#include "PvJointSchema/VarItemDesc.h"
#include "ShareFacts/ComData.h"
#include "grid_fixture.h"
#include "win32/profile.h"

namespace pv::test {
namespace {

using GridFill = GridTest;

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

std::vector<std::string> Columns(const PvParaView& grid) {
    std::vector<std::string> out;
    for (int at = 0; at < grid.GetColumnCount(); ++at) out.push_back(grid.GetColumnText(at).str());
    return out;
}

TEST_F(GridFill, PartTabsShowOneRowPerItemOfTheirKind) {
    auto grid = NewGrid();
    grid->SetTabName("板", kNodeItem);
    EXPECT_EQ(Columns(*grid), (std::vector<std::string>{"名称", "材质", "数量", "长度", "宽度", "厚度"}));
    EXPECT_EQ(grid->GetColumnWidth(0), 400 / 6 - 1);
    ASSERT_EQ(grid->GetVarItemLength(), 2);
    EXPECT_EQ(grid->GetVarItemAt(1)->GetName(), "加劲板");
    EXPECT_EQ(grid->GetVarItemAt(2), nullptr);
    EXPECT_EQ(grid->GetItemCount(), (2 * 21 + 13) / 14);
    // The other-choice material shows the project's material in plain text; any
    // other choice is red. The user's own item is yellow.
    EXPECT_EQ(Contents(*grid),
              (std::vector<std::string>{"Name=PL-1", "Material=Q235$6", "Num=2", "Len=300", "Width=150", "Thick=10",
                                        "Name=PL-2", "Material=Q345$3", "Num=1", "Len=120", "Width=80", "Thick=8"}));
    EXPECT_EQ(Cell(*grid, 0, "Material")->GetTextColor(), CLR_DEFAULT);
    EXPECT_EQ(Cell(*grid, 0, "Name")->GetCellColor(), CLR_DEFAULT);
    EXPECT_EQ(Cell(*grid, 1, "Material")->GetTextColor(), kRed);
    EXPECT_EQ(Cell(*grid, 1, "Len")->GetCellColor(), kYellow);
    EXPECT_TRUE(dynamic_cast<CComboCell*>(Cell(*grid, 0, "Material")));
    EXPECT_TRUE(dynamic_cast<CTextCell*>(Cell(*grid, 0, "Len")));

    // Cells sit in their columns, one row pitch apart, under the header.
    CRect rect;
    Cell(*grid, 1, "Num")->GetWindowRect(&rect);
    CRect first;
    grid->GetItemRect(0, &first, 0);
    EXPECT_EQ(rect, CRect(2 * 65, first.top + 21, 2 * 65 + 64, first.top + 21 + 20));
}

TEST_F(GridFill, BoltAndLinkBarTabsOfferTheirDropDowns) {
    auto grid = NewGrid();
    grid->SetTabName("螺栓", kNodeItem);
    EXPECT_EQ(Contents(*grid), (std::vector<std::string>{"Name=M20", "BoltType=扭剪型高强度螺栓$6", "Num=4",
                                                         "BoltDiam=20", "BoltGrade=8.8级$5", "Len=自动计算$自动计算"}));
    EXPECT_EQ(Cell(*grid, 0, "BoltGrade")->GetTextColor(), kRed);
    const auto* length = dynamic_cast<CComboCell*>(Cell(*grid, 0, "Len"));
    ASSERT_TRUE(length);
    EXPECT_EQ(length->GetComboData().GetEntries(), (std::vector<CString>{"自动计算$自动计算"}));

    grid->SetTabName("型钢", kNodeItem);
    const auto* type = dynamic_cast<CComboCell*>(Cell(*grid, 0, "SectType"));
    const auto* size = dynamic_cast<CComboCell*>(Cell(*grid, 0, "Sect"));
    ASSERT_TRUE(type && size);
    EXPECT_EQ(type->GetComboData().GetMode(), CComboData::kSection);
    EXPECT_EQ(type->GetComboData().GetEntries(), (std::vector<CString>{"等边角钢", "L50X5", "7"}));
    EXPECT_EQ(size->GetComboData().GetMode(), CComboData::kSize);
    // A later registration reaches the section cells already built.
    const void* callbacks = type->GetComboData().GetSectionCallbacks();
    ASSERT_NE(callbacks, nullptr);
    PvParaView::SecUpdateData data;
    data.window1 = &host;
    grid->SetSecUpdateData(data);
    EXPECT_EQ(static_cast<const PvParaView::SecUpdateData*>(callbacks)->window1, &host);
}

TEST_F(GridFill, TheProjectsSettingsFollowTheKindOfEachVariable) {
    // Anchor bolts take the material set for anchor bolts, their washer plates and
    // the node's other parts the one set for the node's kind.
    const std::string settings = dir.File("czsz.ini");
    WritePrivateProfileStringA("材质设置", "锚栓", "Q390", settings.c_str());
    WritePrivateProfileStringA("材质设置", "梁柱节点", "Q345", settings.c_str());
    WritePrivateProfileStringA("等级设置", "类型", "普通C级六角头", settings.c_str());
    CComData::SetComParPrjDir(dir.path().string().c_str());
    auto grid = NewGrid();
    grid->SetTabName("锚栓", kNodeItem);
    EXPECT_EQ(Cell(*grid, 0, "Material")->GetContent(), "Q390$6");
    EXPECT_EQ(Cell(*grid, 0, "DMaterial")->GetContent(), "Q345$6");
    grid->SetTabName("板", kNodeItem);
    EXPECT_EQ(Cell(*grid, 0, "Material")->GetContent(), "Q345$6");
    grid->SetTabName("螺栓", kNodeItem);
    EXPECT_EQ(Cell(*grid, 0, "BoltType")->GetContent(), "普通C级六角头$6");
    CComData::SetComParPrjDir("");
}

TEST_F(GridFill, OtherTabsListTheFirstItemsVariablesByName) {
    auto grid = NewGrid();
    grid->SetTabName("位置", kNodeItem);
    EXPECT_EQ(Columns(*grid), (std::vector<std::string>{"名称", "值"}));
    EXPECT_EQ(grid->GetRowCount(), 3);
    std::vector<std::string> names;
    for (const CCellBase* cell : grid->GetNameCells()) names.push_back(cell->GetContent().str());
    EXPECT_EQ(names, (std::vector<std::string>{"水平距离", "竖向距离", "个数"}));
    EXPECT_EQ(Contents(*grid), (std::vector<std::string>{"Dx=50", "Dy=30", "Count=2"}));
    // Each name sits left of its value.
    CRect name;
    CRect value;
    grid->GetNameCells()[2]->GetWindowRect(&name);
    grid->GetValueCells()[2]->GetWindowRect(&value);
    EXPECT_EQ(name.top, value.top);
    EXPECT_LT(name.right, value.left);

    // A variable of a kind the grid cannot edit gets no cell but keeps its row.
    grid->SetTabName("杂项", kNodeItem);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"变量类型错误"}));
    EXPECT_EQ(Contents(*grid), (std::vector<std::string>{"-", "Note=无"}));
    EXPECT_EQ(grid->GetNameCells().size(), 2u);
    grid->ChgCellPosition();

    // A tab no item carries is empty.
    grid->SetTabName("其它", kNodeItem);
    EXPECT_EQ(grid->GetRowCount(), 0);
    EXPECT_TRUE(grid->GetValueCells().empty());
}

TEST_F(GridFill, TheTypeTabSummarisesTheLibraryNodeTypeInOneRow) {
    auto grid = NewGrid();
    grid->SetTabName("类型", kNodeItem);
    EXPECT_EQ(Contents(*grid),
              (std::vector<std::string>{"=节点名称", "NodeType=框架\\梁柱\\端板连接", "=柱",
                                        "MemSect=热轧普通工字钢，热轧轻型工字钢", "=梁，次梁", "MemSect=H300X150"}));
    EXPECT_EQ(grid->GetNameCells().size(), 3u);
    EXPECT_EQ(grid->GetRowCount(), 1);
    EXPECT_EQ(grid->GetItemCount(), (21 + 13) / 14);

    // Without a library node type only the first row is shown.
    SectInfoStruct info;
    ASSERT_TRUE(CInterItem::GetSectInfo(kNodeItem, info));
    info.value = "9$9";
    ASSERT_TRUE(CInterItem::SetSectInfo(kNodeItem, info));
    grid->SetTabName("类型", kNodeItem);
    EXPECT_EQ(Contents(*grid), (std::vector<std::string>{"=节点名称", "NodeType="}));
}

}  // namespace
}  // namespace pv::test
