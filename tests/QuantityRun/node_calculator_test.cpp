#include <gtest/gtest.h>

#include "MemberModel/FaceUser.h"
#include "PvEntities/NodeParts.h"
#include "PvProjectStore/FloorData.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/MemberCalculator.h"
#include "QuantityRun/NodeCalculator.h"
#include "QuantityRun/NumberText.h"
#include "quantity_project_fixture.h"

namespace {

constexpr const char* kColumnBase = "钢结构\\框架节点\\柱脚节点\\ZJ-1";

class NodeCalculatorTest : public QuantityProjectTest {
protected:
    void SetUp() override {
        QuantityProjectTest::SetUp();
        ResetCalLog();
        CIFloorData::CacheAllFloorInfo();
        ASSERT_TRUE(CFaceUser2::LoadFile(CComData::GetComParPrjDir(), true));
        column_ = AddMember(kColumn, Object::kSteelColumn, {0, 0, 0}, {0, 0, 3000});
        base_ = AddNode(kColumnBase, {0, 0, 0}, {column_});
        AddBaseParts();
    }

    // A 400 x 400 x 20 base plate under the column, a plate whose record is no longer
    // valid, four anchor bolts of 24 x 500 with 70 x 70 x 6 washers and a group of four
    // M20 x 60 bolts.
    void AddBaseParts() {
        PvSteelNode* node = nullptr;
        ASSERT_EQ(acdbOpenObject(node, base_, AcDb::kForWrite), Acad::eOk);
        auto* record = new CNodeLocalize(1, 2, 0, 1, 4);
        PvProfiledBar* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, column_, AcDb::kForRead), Acad::eOk);
        record->GetMember(0)->SetRealMember(bar);
        bar->close();
        for (int i = 0; i < 2; ++i) {
            const AcGePoint3d centre(0, 0, -10 - 100 * i);
            auto* plate = new PvSteelPlate();
            plate->SetSizes(400, 400, 20);
            plate->SetPlane({AcGePlane(centre, AcGeVector3d::kXAxis), AcGePlane(centre, AcGeVector3d::kYAxis),
                             AcGePlane(centre, AcGeVector3d::kZAxis)});
            plate->SetMaterial(SteelSystem::Material(1));
            record->GetPlate(i)->SetRealPlate(plate);
        }
        record->GetPlate(1)->SetIsValid(false);
        for (int i = 0; i < 4; ++i) {
            auto* bolt = new PvBolt();
            bolt->SetSizes(24, 500);
            bolt->SetWasher(70, 70, 6, 0);
            bolt->SetPlacement({i < 2 ? -150.0 : 150.0, i % 2 ? -150.0 : 150.0, 0},
                               AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis));
            bolt->SetMaterials(1, 1, 9, "锚栓");
            record->GetBolt(i)->SetRealBolt(bolt);
        }
        auto* group = new PvBoltGroup();
        group->SetBolt(20, 7, 3, 1, "螺栓", "60");
        for (int i = 0; i < 4; ++i) group->AddBoltDef({100.0 * i, 0, 0}, {100.0 * i, 0, 60});
        record->GetBoltGroup(0)->SetRealBoltGroup(group);
        record->SetRealNodeId(base_);
        node->SetNodeLocalize(record);
        node->close();
    }

    AcDbObjectId column_, base_;
};

TEST_F(NodeCalculatorTest, AColumnBaseIsItsPlateWashersAndBolts) {
    const auto calculator = CreateCalculator(Object::kSteelNode, base_, CCalculator::kModeCheck);
    AcDbObjectIdArray ids;
    ASSERT_TRUE(calculator->Calculate(ids));
    const CCalResultSet& result = calculator->Result();

    ASSERT_EQ(result.SteelRows().size(), 5u);
    const CCalRowSteel& plate = *result.SteelRows()[0];
    EXPECT_EQ(plate.sizeText, "20*400");
    EXPECT_EQ(plate.weightFormula, "20*400*400*7.85/1e6");
    EXPECT_NEAR(plate.unitWeight, 25.12, 1e-9);
    EXPECT_NEAR(plate.unitArea, 0.352, 1e-9);
    for (size_t i = 1; i < 5; ++i) {
        const CCalRowSteel& washer = *result.SteelRows()[i];
        EXPECT_EQ(washer.matName, "垫板");
        EXPECT_EQ(washer.sizeText, "6*70");
        EXPECT_EQ(washer.weightFormula, "6*70*70*7.85/1e6");
        EXPECT_NEAR(washer.unitWeight, 0.23079, 1e-9);
        EXPECT_NEAR(washer.unitArea, 0.01148, 1e-9);
        EXPECT_EQ(washer.areaFormula, "0.011");
        EXPECT_EQ(washer.count, 1);
    }

    ASSERT_EQ(result.BoltRows().size(), 5u);
    const auto bolt = [&](size_t i) {
        const CCalRowBolt& row = *result.BoltRows()[i];
        return std::vector<double>{double(row.steelCode), double(row.boltKind), double(row.boltGrade), row.diameter,
                                   row.length, double(row.count)};
    };
    EXPECT_EQ(bolt(0), (std::vector<double>{6, 3, 7, 20, 60, 4}));
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(bolt(i), (std::vector<double>{1, 5, 9, 24, 500, 1}));

    EXPECT_EQ(result.ItemRows()[0]->valueText, "26.043");
    EXPECT_EQ(result.ItemRows()[1]->valueText, "0.398");
}

// Whichever of the two is calculated last, the base's component ends under its column's.
TEST_F(NodeCalculatorTest, ANodeIsFiledUnderTheMemberItsRuleNames) {
    SetNodeRule("AM_ZJJD", "钢柱$300");
    for (const bool nodeFirst : {true, false}) {
        AcDbObjectIdArray ids;
        const AcDbObjectId order[] = {nodeFirst ? base_ : column_, nodeFirst ? column_ : base_};
        for (const AcDbObjectId& id : order) {
            const int kind = id == base_ ? Object::kSteelNode : Object::kSteelColumn;
            ASSERT_TRUE(CreateCalculator(kind, id, CCalculator::kModeCalculate)->Calculate(ids));
        }
        // Filed under the column, the node is no component of its own: a move back succeeds once.
        EXPECT_TRUE(CFaceUser::MovePicComponent(HandleToText(base_), "")) << nodeFirst;
        EXPECT_FALSE(CFaceUser::MovePicComponent(HandleToText(base_), "")) << nodeFirst;
        CFaceUser::Clear();
        ASSERT_TRUE(CFaceUser2::LoadFile(CComData::GetComParPrjDir(), true));
    }
}

TEST(CalculatorFactory, MembersAndNodesHaveCalculatorsAndNothingElse) {
    const AcDbObjectId none;
    for (int kind = 295; kind <= 320; ++kind) {
        const auto calculator = CreateCalculator(kind, none, CCalculator::kModeCheck);
        const bool member = kind >= 300 && kind <= 307 && kind != 305;
        EXPECT_EQ(dynamic_cast<CMemberCalculator*>(calculator.get()) != nullptr, member) << kind;
        EXPECT_EQ(dynamic_cast<CNodeCalculator*>(calculator.get()) != nullptr, kind == 315) << kind;
        EXPECT_EQ(calculator != nullptr, member || kind == 315) << kind;
    }
    EXPECT_EQ(CreateCalculator(0, none, CCalculator::kModeCheck), nullptr);
}

}  // namespace
