/*
 * Checks the plain data of plates, bolts and bolt groups: the values a new part starts with, sizes
 * set one by one, the bolt length a group answers and the text a part lists. The size test asks
 * for the extents again after a change, so a setter that left the old geometry standing would
 * fail. Listings are read back from a shared command line transcript, which is cleared before each
 * part.
 */
#include <string>

#include "PvEntities/NodeParts.h"
#include "acrx/acut.h"
#include "entities_fixture.h"

namespace {

using PartValuesTest = EntitiesFixture;

TEST_F(PartValuesTest, NewBoltsAndGroupsStartFromTheirStandardValues) {
    const PvBolt bolt;
    EXPECT_EQ(bolt.GetDiam(), 1.0);
    EXPECT_EQ(bolt.GetLen(), 100.0);
    EXPECT_EQ(bolt.GetDLen(), 70.0);
    EXPECT_EQ(bolt.GetDWidth(), 70.0);
    EXPECT_EQ(bolt.GetDThick(), 6.0);
    EXPECT_EQ(bolt.GetBoltGrade(), SteelSystem::Grade10_9);
    EXPECT_EQ(bolt.GetMaterial(), SteelSystem::Q235);
    EXPECT_EQ(bolt.GetDMaterial(), SteelSystem::Q235);
    EXPECT_EQ(bolt.GetAngle(), 0.0);

    const PvBoltGroup group;
    EXPECT_EQ(group.GetDiam(), 1.0);
    EXPECT_EQ(group.GetBoltGrade(), SteelSystem::Grade10_9);
    EXPECT_EQ(group.GetBoltType(), SteelSystem::TorshearHighStrength);
    EXPECT_EQ(group.GetMaterial(), SteelSystem::Q235);
    EXPECT_EQ(group.GetBoltNum(), 0);
    EXPECT_EQ(group.FindBoltDef(0), nullptr);
}

TEST_F(PartValuesTest, TheBoltLengthOfAGroupIsMeasuredOrReadFromItsText) {
    // A text that starts with a number gives that number, so 12.5mm is 12.5 and 45 wins over the
    // bolt's own 30. The text 自动计算 measures the bolt instead, from (0, 0, 0) to (0, 0, 30), and
    // gives 0 when none is defined.
    const struct {
        const char* text;
        bool withBolt;
        double length;
    } cases[] = {
        {"自动计算", true, 30},  {"自动计算", false, 0}, {"45", true, 45},
        {"12.5mm", false, 12.5}, {"长度", true, 0},      {"", true, 0},
    };
    for (const auto& c : cases) {
        PvBoltGroup group;
        group.SetStrLen(c.text);
        if (c.withBolt) group.AddBoltDef(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 30));
        EXPECT_DOUBLE_EQ(group.GetBoltLen(), c.length) << c.text << " " << c.withBolt;
    }
    PvBoltGroup group;
    group.AddBoltDef(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 30));
    ASSERT_NE(group.FindBoltDef(0), nullptr);
    EXPECT_EQ(group.FindBoltDef(0)->end, AcGePoint3d(0, 0, 30));
    // Indexes count from 0, and one outside the list on either side gives null.
    EXPECT_EQ(group.FindBoltDef(1), nullptr);
    EXPECT_EQ(group.FindBoltDef(-1), nullptr);
}

TEST_F(PartValuesTest, SingleSizeSettersReshapeTheSolid) {
    PvSteelPlate plate;
    plate.SetLen(300);
    plate.SetWidth(200);
    plate.SetThick(12);
    ASSERT_TRUE(
        plate.SetPlane({AcGePlane(AcGePoint3d(), AcGeVector3d::kXAxis), AcGePlane(AcGePoint3d(), AcGeVector3d::kYAxis),
                        AcGePlane(AcGePoint3d(), AcGeVector3d::kZAxis)}));
    AcDbExtents box;
    ASSERT_EQ(plate.getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.maxPoint().z, 6, 1e-6);
    // The plate is centred on its planes, so its top lies at half the thickness: 12 / 2 = 6
    // before, 20 / 2 = 10 now.
    plate.SetThick(20);
    ASSERT_EQ(plate.getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.maxPoint().z, 10, 1e-6);
    EXPECT_EQ(plate.GetCenterPoint(), AcGePoint3d(0, 0, 0));

    PvBolt bolt;
    bolt.SetDiam(20);
    bolt.SetPlane(AcGePlane(AcGePoint3d(), AcGeVector3d::kZAxis));
    double low = 0, high = 0;
    ASSERT_TRUE(bolt.GetHeightExtent(low, high));
    // A new bolt's washer is 6 thick, so a thickness of 10 lifts the bolt's top by 4.
    bolt.SetDThick(10);
    double thickLow = 0, thickHigh = 0;
    ASSERT_TRUE(bolt.GetHeightExtent(thickLow, thickHigh));
    EXPECT_NEAR(thickHigh - high, 4, 1e-6);
}

TEST_F(PartValuesTest, APlateKeepsOnlyAValidNodeId) {
    PvSteelPlate plate;
    EXPECT_FALSE(plate.SetNodeId(AcDbObjectId()));
    EXPECT_TRUE(plate.GetNodeHandle().isNull());
}

TEST_F(PartValuesTest, PartsListTheirSizes) {
    PvSteelPlate plate;
    plate.SetSizes(300, 200, 12);
    PvBolt bolt;
    bolt.SetSizes(20, 80);
    PvBoltGroup group;
    group.SetDiam(16);
    group.AddBoltDef(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 30));
    const struct {
        const PvSteelData* part;
        const char* tail;
    } cases[] = {
        {&plate, "\n长：300.00\n宽：200.00\n厚：12.00"},
        {&bolt, "\n螺栓直径：20.00\n螺栓长度：80.00"},
        {&group, "\n螺栓个数：1\n螺栓直径：16.00"},
    };
    for (const auto& c : cases) {
        AcCommandLineTranscript::instance().clear();
        c.part->list();
        const std::string text = AcCommandLineTranscript::instance().take();
        // The sizes are subtracted below as unsigned numbers; with a text shorter than the tail
        // the difference would wrap round, so the test stops here.
        ASSERT_GE(text.size(), std::string(c.tail).size()) << c.tail;
        // Only the end is compared, so whatever is listed before the sizes does not matter.
        EXPECT_EQ(text.substr(text.size() - std::string(c.tail).size()), c.tail);
    }
}

}  // namespace
