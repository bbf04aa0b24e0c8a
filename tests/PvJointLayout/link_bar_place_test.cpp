// Link bars of a node: their section, their variables and their bars.
#include <gtest/gtest.h>

#include "../PvEntities/bar_fixture.h"
#include "PvEntities/NodeLocalize.h"
#include "PvJointLayout/BarMember.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvJointSchema/LinkBarDesc.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "node_definitions.h"

using namespace jointtest;

namespace {

// A column's base plate with a link bar of the item LB lying on the plate's
// top plane against the plane PX, centred on PY and cut by it.
class LinkBarPlaceTest : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        definition_ = FootPlateNode("0,0,1", "24");
        auto bar = Described<CLinkBarDesc>({{"name", "L1"},
                                            {"len", "_LB_Len"},
                                            {"sect", "_LB_Sect"},
                                            {"attach1", "PZ"},
                                            {"attach2", "PX"},
                                            {"attach3", "PY"},
                                            {"firstindex", "12"},
                                            {"secondindex", "1"}});
        bar->Add(Described<CCutDesc>({{"planes", "PY"}}).release());
        definition_->Add(bar.release());
        column_ = NewBar({0, 0, 0}, {0, 0, 3000});
        column_->SetKind(Object::kSteelColumn);
        CommandLine();
    }
    void TearDown() override {
        for (CVarItemDesc* item : items_)
            delete item;
        BarFixture::TearDown();
    }

    // The item LB with variables given as name and value.
    void Item(std::initializer_list<std::pair<const char*, const char*>> variables) {
        auto* item = new CVarItemDesc;
        item->SetName("LB");
        for (const auto& [name, value] : variables) {
            auto* variable = new CVarDesc;
            variable->SetName(name);
            variable->SetRealValue(value);
            variable->SetShowValue(value);
            // Sizes are texts; the other variables numbers.
            variable->SetFormatType(std::string(name) == "Sect" ? 's' : 'g');
            item->Add(variable);
        }
        items_.append(item);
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

TEST_F(LinkBarPlaceTest, TakesTheSectionOfTheMemberItsItemNames) {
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
    ASSERT_TRUE(placer_->Variables().GetVararableValue("_L1_H", height));
    EXPECT_EQ(height, "400");
    EXPECT_EQ(CommandLine(), "");
}

TEST_F(LinkBarPlaceTest, ALinkBarThatCannotBeMadeIsLeftOut) {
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
        for (CVarItemDesc* item : items_)
            delete item;
        items_.setLogicalLength(0);
        Item(c.variables);
        const auto record = Place();
        EXPECT_EQ(record->GetLinkBar(0)->GetRealLinkBar(), nullptr);
        EXPECT_NE(CommandLine().find(c.said), std::string::npos) << c.said;
    }
}

}  // namespace
