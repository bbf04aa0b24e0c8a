// Link bars of a node (their section, variables and bars) and bolt groups on a
// member face and on a link bar.
#include <gtest/gtest.h>

#include "../PvEntities/bar_fixture.h"
#include <algorithm>
#include <cmath>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvJointLayout/BarMember.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvJointSchema/BoltDesc.h"
#include "PvJointSchema/BoltGroupDesc.h"
#include "PvJointSchema/BoltPlaneDesc.h"
#include "PvJointSchema/LinkBarDesc.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "acge/vector2d.h"
#include "node_definitions.h"

using namespace jointtest;

namespace {

// A column's base plate with a link bar of the item LB lying on the plate's
// top plane against the plane PX, centred on PY and cut by it.
class PartPlaceTest : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        UseLinkBarSides("12", "1");
        column_ = NewBar({0, 0, 0}, {0, 0, 3000});
        column_->SetKind(Object::kSteelColumn);
        CommandLine();
    }
    // The definition with its link bar resting on these sides of its section.
    void UseLinkBarSides(const char* first, const char* second) {
        definition_ = FootPlateNode("0,0,1", "24");
        auto bar = Described<CLinkBarDesc>({{"name", "L1"},
                                            {"len", "_LB_Len"},
                                            {"sect", "_LB_Sect"},
                                            {"attach1", "PZ"},
                                            {"attach2", "PX"},
                                            {"attach3", "PY"},
                                            {"firstindex", first},
                                            {"secondindex", second}});
        bar->Add(Described<CCutDesc>({{"planes", "PY"}}).release());
        definition_->Add(bar.release());
    }

    // A section of a kind of its own in the catalogue.
    void AddSection(secTypeAttdId kind, const char* typeName, const char* preName, const char* sizeName,
                    std::initializer_list<std::pair<const char*, double>> parameters) {
        PvSteelSecType* type = nullptr;
        ASSERT_TRUE(PvSteelSecMgr::AddSecType(nodeId_, kind, type));
        type->SetSecTypeName(typeName);
        type->SetTypePreName(preName);
        PvSteelSec* size = nullptr;
        PvSteelSecType::NewSteelSec(size);
        size->SetSizeName(sizeName);
        for (const auto& [key, value] : parameters) size->SetParamValue(key, value);
        type->InsertSecSize(size);
    }

    // The bolts' coordinates along Y, sorted.
    static std::vector<double> AlongY(const PvBoltGroup& group) {
        std::vector<double> along;
        for (int i = 0; i < group.GetBoltNum(); ++i) along.push_back(group.GetBoltDef(i).start.y);
        std::sort(along.begin(), along.end());
        return along;
    }

    void TearDown() override {
        ClearItems();
        BarFixture::TearDown();
    }
    void ClearItems() {
        for (CVarItemDesc* item : items_) delete item;
        items_.setLogicalLength(0);
    }

    // The item LB (the only one) with variables given as name and value.
    void Item(std::initializer_list<std::pair<const char*, const char*>> variables) {
        ClearItems();
        auto* item = new CVarItemDesc;
        item->SetName("LB");
        for (const auto& [name, value] : variables) {
            auto* variable = new CVarDesc;
            variable->SetName(name);
            variable->SetRealValue(value);
            variable->SetShowValue(value);
            // Sizes are texts; the other variables numbers.
            variable->SetFormatType(std::string(name).find("Sect") == 0 ? 's' : 'g');
            item->Add(variable);
        }
        items_.append(item);
    }

    // A group of `count` bolts of diameter 20 on the father's side, between the
    // plane `plane` and that plane moved by 20 along its normal.
    void BoltGroup(const char* father, const char* side, int count, const std::string& plane) {
        definition_->Add(
            Described<CPlaneDesc>({{"name", plane + "2"}, {"type", "4"}, {"relplane", plane}, {"rellen", "20"}})
                .release());
        auto group = Described<CBoltGroupDesc>({{"name", "BG"},
                                                {"fathername", father},
                                                {"fatherindex", side},
                                                {"diam", "20"},
                                                {"num", std::to_string(count)}});
        group->Add(Described<CBoltPlaneDesc>({{"father", "柱"}, {"plane", plane}}).release());
        group->Add(Described<CBoltPlaneDesc>({{"father", "柱"}, {"plane", plane + "2"}}).release());
        definition_->Add(group.release());
    }

    // Places the node on the column; its record.
    std::unique_ptr<CNodeLocalize> Place() {
        placer_ = CNodeTypePlace::CreateFromDefinition(definition_.get(), [](const CString&) { return 1; });
        EXPECT_TRUE(placer_);
        CBarMember member(column_.get());
        EXPECT_TRUE(placer_->ResolveOnMembers({&member}, items_)) << CommandLine();
        return placer_->MakeRecord(items_);
    }

    std::unique_ptr<CNodeTypeDesc> definition_;
    std::unique_ptr<PvProfiledBar> column_;
    std::unique_ptr<CNodeTypePlace> placer_;
    AcArray<CVarItemDesc*> items_;
};

TEST_F(PartPlaceTest, TakesTheSectionOfTheMemberItsItemNames) {
    Item({{"Len", "600"}, {"Sect", "_柱_Sect"}, {"Material", "2"}});
    const auto record = Place();
    ASSERT_EQ(record->GetLinkBarNum(), 1);
    const PvProfiledBar* bar = record->GetLinkBar(0)->GetRealLinkBar();
    ASSERT_NE(bar, nullptr) << CommandLine();
    EXPECT_TRUE(bar->IsLinkBar());
    EXPECT_EQ(bar->colorIndex(), 5);
    EXPECT_EQ(bar->GetLinkBarMaterial(), 2);
    EXPECT_EQ(bar->GetSectionID(), section_);
    // 600 long across the plane PY, on top of the plate's plane.
    AcDbExtents box;
    ASSERT_EQ(bar->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.minPoint().y, -300, 1e-6);
    EXPECT_NEAR(box.maxPoint().y, 300, 1e-6);
    EXPECT_NEAR(box.minPoint().z, 0, 1e-6);
    EXPECT_EQ(record->GetLinkBar(0)->GetCutNum(), 1);
    // The section's parameters are node variables.
    CString height;
    ASSERT_TRUE(placer_->GetVararableValue("_L1_H", height));
    EXPECT_EQ(height, "400");
    EXPECT_EQ(CommandLine(), "");
}

TEST_F(PartPlaceTest, ALinkBarThatCannotBeMadeIsLeftOut) {
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> variables;
        const char* said;
    } cases[] = {
        // No length: no bar 0 long.
        {{{"Sect", "_柱_Sect"}}, "计算型钢长度出错\n"},
        // A size the catalogue does not hold.
        {{{"Len", "600"}, {"Sect", "L50X5"}}, "截面L50X5不存在找不到指定的连接型钢：L50X5\n"},
        // A member the node does not have.
        {{{"Len", "600"}, {"Sect", "_梁_Sect"}}, "获得截面名失败_梁_Sect\n"},
    };
    for (const auto& c : cases) {
        Item(c.variables);
        const auto record = Place();
        EXPECT_EQ(record->GetLinkBar(0)->GetRealLinkBar(), nullptr);
        EXPECT_NE(CommandLine().find(c.said), std::string::npos) << c.said;
    }
}

// A group on a face of the column lies along the face's edge nearest the node,
// rows moving up the column 2 and then 3 hole diameters (22) apart.
TEST_F(PartPlaceTest, BoltsOnAMemberFaceStartAtItsEdgeNearestTheNode) {
    BoltGroup("柱", "6", 4, "PY");
    Item({{"Len", "600"}, {"Sect", "_柱_Sect"}});
    const auto record = Place();
    const PvBoltGroup* group = record->GetBoltGroup(0)->GetRealBoltGroup();
    ASSERT_NE(group, nullptr) << CommandLine();
    ASSERT_EQ(group->GetBoltNum(), 4);
    // The flange edge is 200 long: two bolts a row, 66 and 132 along it.
    std::vector<double> heights, along;
    for (int i = 0; i < 4; ++i) {
        const AcGePoint3d start = group->GetBoltDef(i).start;
        EXPECT_NEAR(group->GetBoltDef(i).end.y - start.y, 20, 1e-6);
        heights.push_back(start.z);
        along.push_back(start.x);
    }
    EXPECT_EQ(heights, (std::vector<double>{44, 44, 110, 110}));
    EXPECT_NEAR(std::fabs(along[1] - along[0]), 66, 1e-6);
    EXPECT_EQ(CommandLine(), "");
}

// Bolts on link bars 600 long, hole diameter 22: an angle with legs under 125
// takes one line 2 hole diameters from each end; a T takes one row on its
// flange's top face (eight would fit, four spread over 600 - 88), inside the
// flange half its thickness under that face.
TEST_F(PartPlaceTest, BoltsOnALinkBarFollowItsSection) {
    const struct {
        secTypeAttdId kind;
        const char *type, *prefix, *size;
        std::initializer_list<std::pair<const char*, double>> parameters;
        const char *restFirst, *restSecond, *face;
        std::vector<double> along;
        double depth;  // under the face of side 4; negative: not looked at
    } cases[] = {
        {kSecEqualAngle,
         "热轧等边角钢",
         "L",
         "L100*10",
         {{"B", 100.0}, {"H", 100.0}, {"T", 10.0}},
         "12",
         "1",
         "1",
         {-256, 0, 256},
         -1},
        {kSecRolledTWide,
         "热轧T型钢（宽翼缘）",
         "TW",
         "TW200*200",
         {{"B", 200.0}, {"H", 200.0}, {"Tw", 8.0}, {"Tf", 12.0}},
         "8",
         "1",
         "4",
         {-256, -256.0 / 3, 256.0 / 3, 256},
         6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        AddSection(c.kind, c.type, c.prefix, c.size, c.parameters);
        UseLinkBarSides(c.restFirst, c.restSecond);
        BoltGroup("L1", c.face, static_cast<int>(c.along.size()), "PX");
        Item({{"Len", "600"}, {"Sect", c.size}, {"SectType", c.type}});
        const auto record = Place();
        const PvProfiledBar* bar = record->GetLinkBar(0)->GetRealLinkBar();
        ASSERT_NE(bar, nullptr) << CommandLine();
        const PvBoltGroup* group = record->GetBoltGroup(0)->GetRealBoltGroup();
        ASSERT_NE(group, nullptr) << CommandLine();
        ASSERT_EQ(group->GetBoltNum(), static_cast<int>(c.along.size()));
        const std::vector<double> along = AlongY(*group);
        for (size_t i = 0; i < along.size(); ++i) EXPECT_NEAR(along[i], c.along[i], 1e-6) << i;
        AcGePlane flange;
        for (int i = 0; c.depth >= 0 && i < group->GetBoltNum(); ++i) {
            ASSERT_TRUE(bar->GetPlaneOfSecSide(4, 0, flange));
            EXPECT_NEAR(flange.distanceTo(group->GetBoltDef(i).start), c.depth, 1e-6) << i;
        }
    }
}

// The washer plate of an anchor bolt turns with the column's section (90 degrees
// for a section not turned).
TEST_F(PartPlaceTest, AWasherPlateFollowsTheColumnSection) {
    definition_->Add(
        Described<CBoltDesc>({{"name", "M"}, {"len", "500"}, {"diam", "24"}, {"point", "O"}, {"plane", "PZ"}})
            .release());
    for (const double turn : {0.0, 30.0}) {
        column_->SetInsPtInfo(8, 0, 0, turn);
        const auto record = Place();
        const PvBolt* bolt = record->GetBolt(0)->GetRealBolt();
        ASSERT_NE(bolt, nullptr);
        // Along the section's Y axis: against the outer face of its bottom flange.
        AcGePlane bottom;
        ASSERT_TRUE(column_->GetPlaneOfSecSide(12, 0, bottom));
        const AcGeVector3d up = -bottom.normal();
        EXPECT_NEAR(bolt->GetFields().washerAngle, AcGeVector2d(up.x, up.y).angle(), 1e-9) << turn;
    }
}

}  // namespace
