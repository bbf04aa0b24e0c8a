// The item facade's attribute side: the road of a member's section, kinds, paths.
#include <string>

#include "store_fixture.h"

namespace {

using pv::test::kBeam;
using pv::test::kNode;
using pv::test::StoreTest;

using InterItem = StoreTest;

TEST_F(InterItem, MemberSectionIsReadByNamePath) {
    // The variables start with a text that is not in the store, so an output that was left
    // unwritten would fail the comparison.
    CString type = "stale";
    CString size = "stale";
    ASSERT_TRUE(CInterItem::GetAttVal(kBeam, "AM_SectType", type));
    ASSERT_TRUE(CInterItem::GetAttVal(kBeam, "AM_SectSize", size));
    EXPECT_EQ(type, "H型钢");
    EXPECT_EQ(size, "HN300X150");
    SectInfoStruct section;
    ASSERT_TRUE(CInterItem::GetSectInfo(kBeam, section));
    EXPECT_EQ(section.itemtype, 5);
    EXPECT_EQ(section.secttype, "H型钢");

    CString value = "stale";
    EXPECT_FALSE(CInterItem::GetAttVal(kBeam, "NoSuchKey", value));
    // A missing key empties the output as well as returning false, so no earlier value can be
    // mistaken for the result.
    EXPECT_EQ(value, "");
    EXPECT_FALSE(CInterItem::GetAttVal("钢结构\\梁\\主梁\\GL-9", "AM_SectType", value));
    EXPECT_FALSE(CInterItem::GetSectInfo(kNode, section));  // a node item has no section record
}

TEST_F(InterItem, SeveralAttributesAreReadInOneLookUp) {
    // One key is missing and another is asked for twice. The call still succeeds as long as the
    // item exists: the missing key gives an empty value, and each value stays at the position of
    // its key. GetAttVal, by contrast, returns false for a missing key.
    const CString keys[] = {"AM_SectSize", "NoSuchKey", "AM_SectType", "AM_SectSize"};
    CString values[] = {"stale", "stale", "stale", "stale"};
    ASSERT_TRUE(CInterItem::GetAttVals(kBeam, keys, values));
    EXPECT_EQ(values[0], "HN300X150");
    EXPECT_EQ(values[1], "");
    EXPECT_EQ(values[2], "H型钢");
    EXPECT_EQ(values[3], "HN300X150");

    // Read again after a change: the new value, and every value written afresh.
    ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "AM_SectSize", "HN400X200"));
    values[1] = "stale";
    ASSERT_TRUE(CInterItem::GetAttVals(kBeam, keys, values));
    EXPECT_EQ(values[0], "HN400X200");
    EXPECT_EQ(values[1], "");
    EXPECT_EQ(values[3], "HN400X200");

    EXPECT_FALSE(CInterItem::GetAttVals("钢结构\\梁\\主梁\\GL-9", keys, values));
    // This entry held H型钢 from the call before. A missing item has to clear every value, not just
    // report failure.
    EXPECT_EQ(values[2], "");
}

TEST_F(InterItem, KindComesFromTheItemsFolder) {
    // The kind is worked out from the text of the path; the item need not exist. Beams, columns
    // and members need the item directly in the kind's folder, so JY-1 in 加腋 has none, while the
    // 门刚节点 row is a node with two folders between.
    const struct {
        const char* path;
        Object::Kind kind;
    } cases[] = {
        {"钢结构\\梁\\主梁\\GL-1", Object::kSteelMainBeam},
        {"钢结构\\梁\\主梁\\加腋\\JY-1", Object::kNoKind},  // one folder deeper
        {"钢结构\\梁\\次梁\\CL-1", Object::kSteelSecondaryBeam},
        {"钢结构\\柱\\钢柱\\GZ-1", Object::kSteelColumn},
        {"钢结构\\柱\\平台柱\\x", Object::kSteelColumn},
        {"钢结构\\柱\\抗风柱\\x", Object::kSteelColumn},
        {"钢结构\\支撑\\支撑\\x", Object::kSteelBrace},
        {"钢结构\\杆件\\檩条\\x", Object::kSteelPurlin},
        {"钢结构\\杆件\\撑杆\\x", Object::kSteelStrut},
        {"钢结构\\杆件\\拉条\\x", Object::kSteelTie},
        {"钢结构\\框架节点\\梁柱节点\\JD-1", Object::kSteelNode},
        {"钢结构\\门刚节点\\a\\b\\JD-1", Object::kSteelNode},
        {"钢结构\\梁\\主梁", Object::kNoKind},  // the folder itself
        {"GL-1", Object::kNoKind},
        {"\\GL-1", Object::kNoKind},
    };
    for (const auto& c : cases) EXPECT_EQ(CInterItem::GetKindFromAttName(c.path), c.kind) << c.path;
}

TEST_F(InterItem, NameAndIndexPathsConvertBothWays) {
    EXPECT_EQ(CInterItem::GetIndexPath(kBeam), "2\\1\\1\\1");
    EXPECT_EQ(CInterItem::GetNamePath("2\\1\\1\\1"), kBeam);
    EXPECT_EQ(CInterItem::GetIndexPath(kNode), "2\\6\\2\\1");
    EXPECT_EQ(CInterItem::GetNamePath("2\\6\\2\\1"), kNode);

    EXPECT_EQ(CInterItem::GetIndexPath("钢结构\\梁\\主梁\\GL-9"), "");
    EXPECT_EQ(CInterItem::GetIndexPath("GL-1"), "");
    EXPECT_EQ(CInterItem::GetNamePath(""), "");
    EXPECT_EQ(CInterItem::GetNamePath("2\\1\\1\\7"), "");
    // The trailing separator leaves an empty last step, which matches no item. The path does not
    // fall back to the folder above.
    EXPECT_EQ(CInterItem::GetNamePath("2\\1\\1\\"), "");

    // An item in a folder the system attribute tree does not know still exists: its
    // index path is its own index alone, which leads back to no name path.
    auto* folder = new CAttDataFold;
    folder->SetNodeName("自定义");
    ASSERT_TRUE(CAttDataMng::instance()->GetDataNode()->Add(folder));
    const CString item = CIAttData::AddNewItem("自定义", "ZDY");
    ASSERT_EQ(item, "ZDY");
    const CAttDataItem* added = CInterItem::GetDataItem("自定义\\ZDY");
    ASSERT_NE(added, nullptr);
    const CString index = added->GetNodeIndex();
    // The folder part is empty but the separator stays, so the result starts with a backslash. A
    // caller that tests only for an empty string would take this for a usable path.
    EXPECT_EQ(CInterItem::GetIndexPath("自定义\\ZDY"), "\\" + index);
    EXPECT_EQ(CInterItem::GetNamePath("\\" + index), "");
}

TEST_F(InterItem, SectionParameterIsAWholeNameOfTheValueList) {
    // The value is a comma-separated list of name and number in turn, and only the name positions
    // are searched. In "Tw,8,T,10" the name T skips Tw and gives 10. In "H,300,B,150" the text 300
    // stands at a number position and is not found. A name whose number is missing counts as found
    // and reads 0.
    const struct {
        const char* value;
        const char* name;
        bool found;
        double number;
    } cases[] = {
        {"a1,12.5,a2,8", "a1", true, 12.5},
        {"a1,12.5,a2,8", "a2", true, 8},
        {"a1,12.5,a2,8", "a3", false, 0},
        {"Tw,8,T,10", "T", true, 10},  // not the "T" inside "Tw"
        {"Tw,8,T,10", "Tw", true, 8},
        {"H,300,B,150", "300", false, 0},  // numbers are no names
        {"a1,12.5,a2", "a2", true, 0},  // a name without a number
        {"a1,", "a1", true, 0},
    };
    for (const auto& c : cases) {
        SectInfoStruct section;
        section.value = c.value;
        ASSERT_TRUE(CInterItem::SetSectInfo(kBeam, section));
        // Starting from -1 shows that a found name without a number really writes 0. The number is
        // not checked when the name is not found.
        double number = -1;
        EXPECT_EQ(CInterItem::GetSectInfoParam(kBeam, c.name, number), c.found) << c.value << " " << c.name;
        if (c.found) {
            EXPECT_DOUBLE_EQ(number, c.number) << c.value << " " << c.name;
        }
    }
}

TEST_F(InterItem, SetAttValChangesOnlyKeysTheItemHas) {
    ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "AM_SectSize", "HN400X200"));
    EXPECT_FALSE(CInterItem::SetAttVal(kBeam, "NewKey", "1"));
    Reopen();
    CStringArray list;
    ASSERT_TRUE(CInterItem::GetAttList(kBeam, list));
    // Each attribute takes four entries, with the label second, the value third and the key last.
    // Four attributes make 16, so the refused NewKey has left no fifth group behind.
    const char* expected[] = {"1", "截面类型", "H型钢", "AM_SectType", "1", "截面规格", "HN400X200", "AM_SectSize",
                              "2", "材质",     "Q235",  "Material",    "1", "底标高",   "-0.5",      "LE_TyXLevel"};
    ASSERT_EQ(list.GetSize(), 16);
    for (INT_PTR at = 0; at < list.GetSize(); ++at) EXPECT_EQ(list[at], expected[at]) << at;
}

TEST_F(InterItem, LevelAttributesAreThoseWithLE) {
    CStringArray levels;
    ASSERT_TRUE(CInterItem::GetObjLevelInfo(kBeam, levels));
    ASSERT_EQ(levels.GetSize(), 4);
    EXPECT_EQ(levels[2], "-0.5");
    EXPECT_EQ(levels[3], "LE_TyXLevel");
    EXPECT_FALSE(CInterItem::GetObjLevelInfo(kNode, levels));
    EXPECT_EQ(levels.GetSize(), 0);

    // A level attribute stored as an "Oth" entry is a level attribute too.
    CStringArray list;
    ASSERT_TRUE(CInterItem::GetAttList(kBeam, list));
    const char* other[] = {"2", "顶标高", "3.2", "LE_TySLevel"};
    for (const char* text : other) list.Add(text);
    // The list is read, extended and written back whole, because SetAttList replaces what was
    // there. If it appended, the old level attribute would be listed twice and the count below
    // would be 12, not 8.
    ASSERT_TRUE(CInterItem::SetAttList(kBeam, list));
    Reopen();
    ASSERT_TRUE(CInterItem::GetObjLevelInfo(kBeam, levels));
    ASSERT_EQ(levels.GetSize(), 8);
    for (INT_PTR field = 0; field < 4; ++field) EXPECT_EQ(levels[4 + field], other[field]) << field;
}

TEST_F(InterItem, DataListIsTheDescriptionsRawAttributes) {
    CStringArray data;
    ASSERT_TRUE(CInterItem::GetDataList(kBeam, data));
    ASSERT_GE(data.GetSize(), 2);
    EXPECT_EQ(data[0], "Att0");
    CStringArray replaced;
    replaced.Add("Att0");
    // Each entry after the heading is key, label and value joined by @. GetAttVal returns 工字钢
    // right after the write, so both calls work on the same data.
    replaced.Add("AM_SectType@截面类型@工字钢");
    ASSERT_TRUE(CInterItem::SetDataList(kBeam, replaced));
    CString type;
    ASSERT_TRUE(CInterItem::GetAttVal(kBeam, "AM_SectType", type));
    EXPECT_EQ(type, "工字钢");
    EXPECT_FALSE(CInterItem::SetDataList(kNode, replaced));
}

TEST_F(InterItem, SectionSizeInUseByMemberOrNodeLinkBar) {
    CString usedBy = "unchanged";
    EXPECT_TRUE(CInterItem::IsSecSizeUsed("HN300X150", usedBy));
    EXPECT_EQ(usedBy, kBeam);
    EXPECT_TRUE(CInterItem::IsSecSizeUsed("L50X5", usedBy));
    EXPECT_EQ(usedBy, kNode);
    usedBy = "unchanged";
    // HN300 is only the beginning of the stored HN300X150, and the size must match whole. On
    // failure usedBy keeps its text, unlike the output of GetAttVal, which is emptied.
    EXPECT_FALSE(CInterItem::IsSecSizeUsed("HN300", usedBy));
    EXPECT_EQ(usedBy, "unchanged");
    // L50X5 is in use by the node item, but this call asks about one item only, and the beam does
    // not use it.
    EXPECT_FALSE(CInterItem::IsVarItemUsingSecSize(kBeam, "L50X5"));
}

}  // namespace
