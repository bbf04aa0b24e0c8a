#include <gtest/gtest.h>

#include "PvEntities/NodeParts.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/CoatingArea.h"
#include "QuantityRun/MemberCalculator.h"
#include "PvToolbox/CalMethod.h"
#include "acdbgeom/polyline.h"
#include "quantity_project_fixture.h"

namespace {

class MemberCalculatorTest : public QuantityProjectTest {
protected:
    void SetUp() override {
        QuantityProjectTest::SetUp();
        ResetCalLog();
        beam_ = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 1000}, {6000, 0, 1000});
    }

    static std::string ItemText(const CCalculator& calculator, const char* item) {
        for (const auto& row : calculator.Result().ItemRows())
            if (row->itemName == item) return row->valueText.GetString();
        return "(none)";
    }

    // A node on the beam with one plate of 400 x 400 x 20 centred at the point, lying flat.
    AcDbObjectId PlateNode(const AcGePoint3d& centre) {
        const AcDbObjectId node = AddNode("钢结构\\节点\\梁柱节点\\JD-1", centre, {beam_});
        PvSteelNode* open = nullptr;
        EXPECT_EQ(acdbOpenObject(open, node, AcDb::kForWrite), Acad::eOk);
        auto* plate = new PvSteelPlate();
        plate->SetSizes(400, 400, 20);
        plate->SetPlane({AcGePlane(centre, AcGeVector3d::kXAxis), AcGePlane(centre, AcGeVector3d::kYAxis),
                         AcGePlane(centre, AcGeVector3d::kZAxis)});
        auto* record = new CNodeLocalize(1, 1, 0, 0, 0);
        PvProfiledBar* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, beam_, AcDb::kForRead), Acad::eOk);
        record->GetMember(0)->SetRealMember(bar);
        bar->close();
        record->GetPlate(0)->SetRealPlate(plate);
        record->SetRealNodeId(node);
        open->SetNodeLocalize(record);
        open->AddBarReactor(beam_);
        open->close();
        return node;
    }

    AcDbObjectId beam_;
};

TEST_F(MemberCalculatorTest, AMembersExposedAreaIsItsOutlineAlongItsLength) {
    CMemberCalculator calculator(beam_, CCalculator::kModeCheck);
    AcDbObjectIdArray ids;
    ASSERT_TRUE(calculator.Calculate(ids));
    PvProfiledBar* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, beam_, AcDb::kForRead), Acad::eOk);
    const AcDbPolyline* outline = nullptr;
    ASSERT_TRUE(bar->GetSteelSec()->GetSingleArea(outline));
    const double perimeter = CalMethod::getLengthOfCurve(outline) * 1e-3;
    bar->close();
    EXPECT_NEAR(calculator.Result().ItemRows()[2]->value, perimeter * 6, perimeter * 6 * 0.003);
    EXPECT_EQ(ItemText(calculator, "外露面积"), ItemText(calculator, "外露面积").substr(0, 5) + "(实体面积)");
}

// A plate lying on the beam's top flange covers 400 x 150 of it.
TEST_F(MemberCalculatorTest, AContactIsIntersectedOnceAndForgottenWhenEitherSideChanges) {
    const AcDbObjectId node = PlateNode({3000, 0, 1160});
    const auto coveredRecord = [&]() -> CMemberLocalize* {
        PvSteelNode* open = nullptr;
        EXPECT_EQ(acdbOpenObject(open, node, AcDb::kForRead), Acad::eOk);
        CMemberLocalize* record = open->GetNodeLocalize()->GetMember(0);
        open->close();
        return record;
    };
    const auto nodeArea = [&] {
        PvSteelNode* open = nullptr;
        EXPECT_EQ(acdbOpenObject(open, node, AcDb::kForRead), Acad::eOk);
        double value = 0;
        CString text, error;
        EXPECT_TRUE(NodeCoatingArea(*open, value, text, error));
        open->close();
        return std::string(text.GetString());
    };
    const auto memberCovered = [&] {
        CMemberCalculator calculator(beam_, CCalculator::kModeCheck);
        AcDbObjectIdArray ids;
        EXPECT_TRUE(calculator.Calculate(ids));
        const std::string text = ItemText(calculator, "外露面积");
        return text.substr(text.find(" - ") + 3);
    };

    EXPECT_EQ(nodeArea(), "0.352(实体面积) - 0.060(遮盖面积)");
    ASSERT_TRUE(coveredRecord()->HasCaledCommonArea());
    // The member takes the node's answer instead of intersecting again.
    coveredRecord()->SetCommonArea(0.5);
    EXPECT_EQ(memberCovered(), "0.500(遮盖面积)");

    ForgetCoveredAreas(beam_);
    EXPECT_FALSE(coveredRecord()->HasCaledCommonArea());
    EXPECT_EQ(memberCovered(), "0.060(遮盖面积)");
    coveredRecord()->SetCommonArea(0.5);
    ForgetCoveredAreas(node);
    EXPECT_EQ(nodeArea(), "0.352(实体面积) - 0.060(遮盖面积)");
    coveredRecord()->SetCommonArea(0.5);
    ClearCoveredAreas();
    EXPECT_FALSE(coveredRecord()->HasCaledCommonArea());

    // Opening either side for a change is enough to forget.
    for (const AcDbObjectId& changed : {beam_, node}) {
        nodeArea();
        ASSERT_TRUE(coveredRecord()->HasCaledCommonArea());
        AcDbObject* open = nullptr;
        ASSERT_EQ(acdbOpenObject(open, changed, AcDb::kForWrite), Acad::eOk);
        open->close();
        EXPECT_FALSE(coveredRecord()->HasCaledCommonArea()) << (changed == node ? "node" : "beam");
    }
}

}  // namespace
