// The calculation dialog's kind tree over a store with a group whose kinds cannot be
// looked up: the groups after it still fill, and the user is told which group it is.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PvAttribStore/AttData.h"
#include "PvProjectStore/Project.h"
#include "cal_quantity_dlg.h"
#include "quantity_project_fixture.h"
#include "win32/message_sink.h"

namespace {

class KindTreeTest : public QuantityProjectTest {
protected:
    // Renames the column group in the project's store file to a name holding the path
    // separator, which no path can reach, and opens the store again.
    static void BreakColumnGroup() {
        const std::string file = (CIProject::GetPrjDir() + "/PvAttribStore.xml").str();
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string xml = text.str();
        const std::string group = "nodename=\"柱\" nodeindex=\"2\"";
        const size_t at = xml.find(group);
        ASSERT_NE(at, std::string::npos);
        xml.replace(at, group.size(), "nodename=\"柱\\旧\" nodeindex=\"2\"");
        in.close();
        std::ofstream(file, std::ios::trunc) << xml;
        ASSERT_TRUE(CIAttDataFile::Open(file.c_str()));
    }

    // The groups of the tree with the number of kinds under each.
    static std::vector<std::pair<std::string, int>> Groups(CPvTreeCtrl& tree) {
        std::vector<std::pair<std::string, int>> groups;
        for (HTREEITEM group = tree.GetChildItem(tree.GetRootItem()); group != nullptr;
             group = tree.GetNextSiblingItem(group)) {
            int kinds = 0;
            for (HTREEITEM kind = tree.GetChildItem(group); kind != nullptr; kind = tree.GetNextSiblingItem(kind))
                ++kinds;
            groups.emplace_back(tree.GetItemText(group).str(), kinds);
        }
        return groups;
    }
};

TEST_F(KindTreeTest, AGroupThatCannotBeReadIsNamedAndTheLaterGroupsStillFill) {
    BreakColumnGroup();
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    CCalQuantityDlg dialog;
    ASSERT_TRUE(dialog.Create(CCalQuantityDlg::IDD));

    const auto groups = Groups(dialog.m_treeKinds);
    ASSERT_GE(groups.size(), 3u);
    EXPECT_EQ(groups[0], std::make_pair(std::string("梁"), 3));
    EXPECT_EQ(groups[1], std::make_pair(std::string("柱\\旧"), 0));
    // Every group after the broken one has its kinds.
    for (size_t i = 2; i < groups.size(); ++i) EXPECT_GT(groups[i].second, 0) << groups[i].first;
    ASSERT_EQ(sink.Texts().size(), 1u);
    EXPECT_EQ(sink.Texts()[0], "以下构件类型的小类无法读取，不能计算：\n柱\\旧");
    dialog.DestroyWindow();
}

}  // namespace
