// Decoration layers of attribute paths, and the name helpers of the decoration
// selection on a drawing of steel members.
#include <gtest/gtest.h>

#include "PvBaseTools/TjSpecialSelect.h"
#include "PvEntities/ProfiledBar.h"
#include "acrx/dynamic_linker.h"
#include "tools_fixture.h"

namespace {

// The table pairs a path and the side-line flag with the expected layer. The flag changes the
// result for 楼板, PV_楼板 against PV_楼板边线, and one path may give two layers joined by a comma.
TEST(DecorationLayers, LastComponentNamesTheLayer) {
    struct Case {
        const char* path;
        bool side;
        const char* layer;
    } const cases[] = {
        {"装饰\\墙裙", false, "PV_墙装饰"},  {"装饰\\墙面\\内墙面", true, "PV_墙装饰"},
        {"装饰\\柱踢脚", true, "PV_柱装饰"}, {"建筑\\门窗\\窗", false, "PV_窗,KC_窗"},
        {"建筑\\楼板", false, "PV_楼板"},    {"建筑\\楼板", true, "PV_楼板边线"},
    };
    for (const Case& c : cases) {
        CString path = c.path;
        CString layer("old");
        EXPECT_TRUE(TjSpecialSelect::GetLayer(layer, path, c.side)) << c.path;
        EXPECT_EQ(layer, c.layer) << c.path;
        // The path is also an output: on success it is cut to its last component, so "装饰\墙面\内墙面"
        // becomes "内墙面".
        EXPECT_EQ(path, CString(c.path).Mid(CString(c.path).ReverseFind('\\') + 1)) << c.path;
    }
    // These have nothing in front of a last backslash: two contain none and the third has it at
    // position 0. A refusal must leave both arguments as they were.
    for (const char* refused : {"", "墙裙", "\\墙裙"}) {
        CString path = refused;
        CString layer("old");
        EXPECT_FALSE(TjSpecialSelect::GetLayer(layer, path, true)) << refused;
        EXPECT_EQ(path, refused);
        EXPECT_EQ(layer, "old");
    }
}

class DecorationNames : public ToolsTest {
protected:
    void SetUp() override {
        // The module must be loaded before a test creates a PvProfiledBar. It stays loaded, so
        // later tests skip this.
        if (!acrxDynamicLinker->isModuleLoaded(PV_ENTITIES_MODULE)) {
            ASSERT_TRUE(acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, true));
        }
        ToolsTest::SetUp();
    }
    AcDbObjectId member(const char* name, const char* layer) {
        auto* bar = new PvProfiledBar();
        bar->SetAttName(name);
        if (!hasLayer(layer)) addLayer(layer, 7);
        bar->setLayer(layer);
        return append(bar);
    }
};

TEST_F(DecorationNames, CountsWholeNamesAndFindsNamesAmongParts) {
    const AcDbObjectId gz1 = member("钢结构\\柱\\钢柱\\GZ1", "PV_钢柱");
    member("钢结构\\柱\\钢柱\\GZ10", "PV_钢柱");
    // A member can carry several names joined by ";;". GetNumByName compares the whole text and
    // counts only gz1, while GetObjByNameAry compares each part and finds this one too. GZ10
    // matches neither way, so a common beginning is not enough.
    const AcDbObjectId both = member("A;;钢结构\\柱\\钢柱\\GZ1", "PV_钢柱");
    TjSpecialSelect select;
    EXPECT_EQ(select.GetNumByName("钢结构\\柱\\钢柱\\GZ1"), 1);

    CStringArray names;
    names.Add("钢结构\\柱\\钢柱\\GZ1");
    AcDbObjectIdArray ids;
    ASSERT_TRUE(select.GetObjByNameAry(names, "PV_钢柱", ids));
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], gz1);
    EXPECT_EQ(ids[1], both);

    CStringArray all;
    // The name ALL selects by layer alone, which gives all three members.
    all.Add("ALL");
    AcDbObjectIdArray every;
    ASSERT_TRUE(select.GetObjByNameAry(all, "PV_钢柱", every));
    EXPECT_EQ(every.length(), 3);
    // An empty name list is refused; it does not mean every member.
    EXPECT_FALSE(select.GetObjByNameAry(CStringArray(), "PV_钢柱", every));
}

}  // namespace
