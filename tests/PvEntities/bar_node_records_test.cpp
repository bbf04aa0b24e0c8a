// A bar reaches the records of its nodes through its node list, a link bar the record
// of the node that owns it (or the record being built while that node is held open).
#include <functional>

#include "PvEntities/BarBody.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/SteelNode.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "bar_fixture.h"

namespace {

// A beam in a node whose record holds the beam and a link bar.
class BarNodeRecordsTest : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        beam_ = append(NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)).release());
        auto* record = new CNodeLocalize(1, 0, 1, 0, 0);
        PvProfiledBar* beam = nullptr;
        ASSERT_EQ(acdbOpenObject(beam, beam_, AcDb::kForWrite), Acad::eOk);
        record->GetMember(0)->SetRealMember(beam);
        link_ = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 300, 0)).release();
        link_->SetIsLinkBar(true);
        record->GetLinkBar(0)->SetRealLinkBar(link_);
        auto* node = new PvSteelNode();
        node->SetNodeLocalize(record);
        node_ = append(node);
        record_ = record;
        beam->AddMemberLocalize(node_);
        beam->close();
        EXPECT_TRUE(link_->SetNodeId(node_));
    }

    // The node opened for write while `change` changes its record.
    void WriteNode(const std::function<void()>& change) const {
        PvSteelNode* node = nullptr;
        ASSERT_EQ(acdbOpenObject(node, node_, AcDb::kForWrite), Acad::eOk);
        change();
        node->close();
    }

    AcDbObjectId beam_, node_;
    PvProfiledBar* link_ = nullptr;  // the record's
    CNodeLocalize* record_ = nullptr;
};

TEST_F(BarNodeRecordsTest, MemberRecordsByIndexAndById) {
    PvProfiledBar* beam = nullptr;
    ASSERT_EQ(acdbOpenObject(beam, beam_, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(beam->GetLocalizeNum(), 1);
    EXPECT_EQ(beam->GetNodeLocalize(0), record_);
    EXPECT_EQ(beam->GetNodeLocalize(node_), record_);
    EXPECT_EQ(beam->GetMemberLocalize(0), record_->GetMember(0));
    EXPECT_EQ(beam->GetMemberLocalize(node_), record_->GetMember(0));
    EXPECT_EQ(beam->GetNodeLocalize(1), nullptr);
    EXPECT_EQ(beam->GetMemberLocalize(-1), nullptr);
    beam->close();

    // Unlinking by an index out of range keeps the node.
    ASSERT_EQ(acdbOpenObject(beam, beam_, AcDb::kForWrite), Acad::eOk);
    beam->RemoveMemberLocalize(3);
    EXPECT_EQ(beam->GetLocalizeNum(), 1);
    beam->RemoveMemberLocalize(0);
    EXPECT_EQ(beam->GetLocalizeNum(), 0);
    beam->close();
}

TEST_F(BarNodeRecordsTest, ALinkBarFindsItsNodeOrTheRecordBeingBuilt) {
    EXPECT_EQ(link_->GetNodeLocalize(), record_);
    EXPECT_EQ(link_->GetLinkBarLocalize(), record_->GetLinkBar(0));

    // While the placer holds the node open, the temporary record answers.
    CNodeLocalize building(0, 0, 0, 0, 0);
    link_->SetTempNodeLocalize(&building);
    PvSteelNode* held = nullptr;
    ASSERT_EQ(acdbOpenObject(held, node_, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(link_->GetNodeLocalize(), &building);
    held->close();

    // No node: no record, and an invalid id stores the null handle.
    EXPECT_FALSE(link_->SetNodeId(AcDbObjectId::kNull));
    EXPECT_TRUE(link_->GetNodeHandle().isNull());
    EXPECT_EQ(link_->GetNodeLocalize(), nullptr);
    EXPECT_EQ(link_->GetLinkBarLocalize(), nullptr);
}

TEST_F(BarNodeRecordsTest, NodeLinksTakeEachNodeOnceAndRefuseNullIds) {
    PvProfiledBar* beam = nullptr;
    ASSERT_EQ(acdbOpenObject(beam, beam_, AcDb::kForWrite), Acad::eOk);
    EXPECT_TRUE(beam->AddMemberLocalize(node_));
    EXPECT_FALSE(beam->AddMemberLocalize(AcDbObjectId()));
    EXPECT_EQ(beam->GetLocalizeNum(), 1);
    AcCommandLineTranscript::instance().clear();
    EXPECT_FALSE(beam->RemoveMemberLocalize(AcDbObjectId()));
    EXPECT_EQ(AcCommandLineTranscript::instance().take(), "RemoveMemberLocalize出错，nodeId无效");
    EXPECT_EQ(beam->GetLocalizeNum(), 1);
    beam->close();
}

TEST_F(BarNodeRecordsTest, LinkBarMaterialTravelsWithTheBar) {
    link_->SetLinkBarMaterial(SteelSystem::Q345);
    link_->SetLinkBarMatName("Q345B");
    AcDbMemoryFiler filer;
    ASSERT_EQ(link_->dwgOutFields(&filer), Acad::eOk);
    PvProfiledBar read;
    filer.rewind();
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(read.GetLinkBarMaterial(), SteelSystem::Q345);
    EXPECT_EQ(read.GetLinkBarMatName(), "Q345B");
    EXPECT_TRUE(read.IsLinkBar());
    EXPECT_EQ(read.GetNodeHandle(), link_->GetNodeHandle());
}

TEST_F(BarNodeRecordsTest, SectionIdOnlyWhenThereIsOne) {
    PvSectionID id;
    EXPECT_EQ(link_->GetSectionID(id), 1);
    EXPECT_EQ(id, section_);
    PvProfiledBar bare;
    EXPECT_EQ(bare.GetSectionID(id), 0);
}

// Whether a cut reaches a bar is found without listing the cuts; the answer is GetCuts'
// for a cut from each place one comes from, and a straight bar's length comes from its
// placement only while none does. What the nodes' records say is kept with the bar's body,
// and a node written with a cut of its record changed (which marks nothing on the bar) is
// seen all the same.
TEST_F(BarNodeRecordsTest, NoCutReachesFollowsEachPlaceACutComesFrom) {
    const AcArray<AcGePlane> cut{AcGePlane(AcGePoint3d(1000, 0, 0), AcGeVector3d(-1, 0, 0))};
    PvProfiledBar* beam = nullptr;
    ASSERT_EQ(acdbOpenObject(beam, beam_, AcDb::kForWrite), Acad::eOk);
    CMemberLocalize building;
    const struct {
        const char* name;
        PvProfiledBar* bar;
        std::function<void()> add, remove;
    } cases[] = {
        {"its node's member record", beam, [&] { WriteNode([&] { record_->GetMember(0)->AddCut(cut); }); },
         [&] { WriteNode([&] { record_->GetMember(0)->RemoveCut(0); }); }},
        {"the record being built", beam,
         [&] {
             building.AddCut(cut);
             beam->SetTempMemLocalize(&building);
         },
         [&] { beam->SetTempMemLocalize(nullptr); }},
        {"its own", beam, [&] { beam->AddCut(cut); }, [&] { beam->RemoveCut(0); }},
        {"a link bar's record", link_, [&] { record_->GetLinkBar(0)->AddCut(cut); },
         [&] { record_->GetLinkBar(0)->RemoveCut(0); }},
    };
    for (const auto& c : cases) {
        const PvBarBody* body = c.bar->GetBody()->AsBarBody();
        ASSERT_NE(body, nullptr) << c.name;
        for (const bool cutAdded : {false, true, false}) {
            if (cutAdded) c.add();
            CutList listed;
            ASSERT_TRUE(body->GetCuts(listed)) << c.name;
            EXPECT_EQ(listed.size(), cutAdded ? 1u : 0u) << c.name;
            EXPECT_EQ(body->NoCutReaches(), !cutAdded) << c.name;
            double length = -1;
            EXPECT_EQ(body->UncutStraightLength(length), !cutAdded) << c.name;
            if (cutAdded) c.remove();
        }
    }
    beam->close();
    // A body without its bar has no cuts to tell.
    PvUniformBarBody alone(nullptr);
    EXPECT_FALSE(alone.NoCutReaches());
}

}  // namespace
