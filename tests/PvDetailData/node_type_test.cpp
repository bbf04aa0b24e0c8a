// Library node types of equipment records: getting, replacing, and counting the
// plates and bolts that take their variables from an item.

#include <gtest/gtest.h>

#include <memory>

#include "PvDetailData/PvDetailData.h"
#include "PvJointSchema/PvJointSchema.h"
#include "equipment_fixture.h"
#include "temp_dir.h"

namespace {

class LibraryNodeTypes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CIEquipmentData::Open(equtest::FixturePath())); }
};

// How many node types the record holding `nodeType` has.
int NodeTypesBeside(const CNodeTypeDesc& nodeType) {
    const auto* record = static_cast<const CXMLComposite*>(nodeType.GetParent());
    int count = 0;
    for (int i = 0; i < record->GetChildCount(); ++i)
        if (record->GetChildAt(i)->IsKindOf(CNodeTypeDesc::GetThisClass())) ++count;
    return count;
}

TEST_F(LibraryNodeTypes, AreTheFirstNodeTypeOfARecord) {
    CNodeTypeDesc* byName = CIEquipmentData::GetLibNodeTypeDesc(equtest::kRecordPath, true);
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->GetName(), "梁端节点");
    EXPECT_EQ(byName->GetNodeType(), 10102);
    EXPECT_EQ(CIEquipmentData::GetLibNodeTypeDesc(equtest::kRecordIndexPath, false), byName);

    // A type is no record, even with a node type below it.
    EXPECT_EQ(CIEquipmentData::GetLibNodeTypeDesc(equtest::kTypePath, true), nullptr);
    EXPECT_EQ(CIEquipmentData::GetLibNodeTypeDesc(equtest::kBareRecordPath, true), nullptr);
    EXPECT_EQ(CIEquipmentData::GetLibNodeTypeDesc("钢结构设备\\塔吊", true), nullptr);
    // An index path read as names finds nothing.
    EXPECT_EQ(CIEquipmentData::GetLibNodeTypeDesc(equtest::kRecordIndexPath, true), nullptr);
}

TEST_F(LibraryNodeTypes, AreReplacedAndSavedWithTheLibrary) {
    pv::test::TempDir dir;
    auto* replacement = new CNodeTypeDesc("新节点", "新节点", LinkSmallType{20101});
    ASSERT_TRUE(CIEquipmentData::ChangeNodeTypeDesc(replacement, equtest::kRecordIndexPath, false));
    EXPECT_EQ(CIEquipmentData::GetLibNodeTypeDesc(equtest::kRecordPath, true), replacement);
    EXPECT_EQ(NodeTypesBeside(*replacement), 1);

    // A record without a node type gets one.
    auto* added = new CNodeTypeDesc("柱脚", "柱脚", LinkSmallType{30101});
    ASSERT_TRUE(CIEquipmentData::ChangeNodeTypeDesc(added, equtest::kBareRecordPath, true));

    const CString saved = dir.File("PvSteelEquipment.equ").c_str();
    ASSERT_TRUE(CIEquipmentData::SaveAs(saved));
    CReadEqu reread;
    ASSERT_TRUE(reread.Open(saved));
    auto* record = static_cast<CXMLComposite*>(reread.GetTopXML()->GetNodeItem(equtest::kRecordPath));
    ASSERT_EQ(record->GetChildCount(), 1);
    auto* nodeType = dynamic_cast<CNodeTypeDesc*>(record->GetChildAt(0));
    ASSERT_NE(nodeType, nullptr);
    EXPECT_EQ(nodeType->GetName(), "新节点");
    EXPECT_EQ(nodeType->GetNodeType(), 20101);
    auto* bareRecord = static_cast<CXMLComposite*>(reread.GetTopXML()->GetNodeItem(equtest::kBareRecordPath));
    ASSERT_EQ(bareRecord->GetChildCount(), 1);
    auto* addedBack = dynamic_cast<CNodeTypeDesc*>(bareRecord->GetChildAt(0));
    ASSERT_NE(addedBack, nullptr);
    EXPECT_EQ(addedBack->GetName(), "柱脚");
}

TEST_F(LibraryNodeTypes, AReplacementThatCannotBeMadeLeavesBothSidesAlone) {
    CNodeTypeDesc* current = CIEquipmentData::GetLibNodeTypeDesc(equtest::kRecordPath, true);

    // Its own node type stays, rather than being freed and added back.
    EXPECT_TRUE(CIEquipmentData::ChangeNodeTypeDesc(current, equtest::kRecordPath, true));
    EXPECT_EQ(CIEquipmentData::GetLibNodeTypeDesc(equtest::kRecordPath, true), current);
    EXPECT_EQ(current->GetName(), "梁端节点");

    // A node type of another tree is refused; the record keeps its own.
    CReadEqu other;
    ASSERT_TRUE(other.Open(equtest::FixturePath()));
    auto* foreign = static_cast<CNodeTypeDesc*>(other.GetTopXML()->GetNodeItem(equtest::kTypePath + "\\吊车梁节点"));
    EXPECT_FALSE(CIEquipmentData::ChangeNodeTypeDesc(foreign, equtest::kRecordPath, true));
    EXPECT_EQ(foreign->GetParent(), other.GetTopXML()->GetNodeItem(equtest::kTypePath));
    EXPECT_EQ(CIEquipmentData::GetLibNodeTypeDesc(equtest::kRecordPath, true), current);

    // No record there: the caller keeps the descriptor.
    auto kept = std::make_unique<CNodeTypeDesc>("节点", "节点", LinkSmallType{10101});
    EXPECT_FALSE(CIEquipmentData::ChangeNodeTypeDesc(kept.get(), equtest::kTypePath, true));
    EXPECT_FALSE(CIEquipmentData::ChangeNodeTypeDesc(kept.get(), "钢结构设备\\塔吊", true));
    EXPECT_EQ(kept->GetParent(), nullptr);
    EXPECT_FALSE(CIEquipmentData::ChangeNodeTypeDesc(nullptr, equtest::kRecordPath, true));
    EXPECT_EQ(CIEquipmentData::GetLibNodeTypeDesc(equtest::kRecordPath, true), current);
}

TEST_F(LibraryNodeTypes, CountThePartsOfAVariableItem) {
    enum class Part { kPlate, kBolt };
    struct Case {
        Part part;
        const char* indexPath;
        const char* varItem;
        bool found;
        int count;
    };
    const Case cases[] = {
        {Part::kPlate, "1\\1\\1\\2", "端板", true, 2},
        {Part::kPlate, "1\\1\\1\\2", "加劲板", true, 1},
        {Part::kPlate, "1\\1\\1\\2", "端", true, 0},  // names compare whole
        {Part::kPlate, "1\\1\\1\\2", "螺栓", true, 0},
        {Part::kBolt, "1\\1\\1\\2", "螺栓", true, 2},
        {Part::kBolt, "1\\1\\1\\2", "端板", true, 0},
        {Part::kPlate, "1\\1\\1\\4", "端板", false, 0},  // a record without node type
        {Part::kBolt, "1\\1\\1", "螺栓", false, 0},  // a type, not a record
        {Part::kPlate, "1\\1\\9", "端板", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.indexPath) + " " + c.varItem);
        int count = -1;
        const bool found = c.part == Part::kPlate ? CIEquipmentData::GetPlateVarItemNum(c.indexPath, c.varItem, count)
                                                  : CIEquipmentData::GetBoltVarItemNum(c.indexPath, c.varItem, count);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(count, c.count);
    }
}

}  // namespace
