/*
 * Checks how a node's record of members, plates, link bars, bolt groups and bolts is filed, read
 * back and searched. Most tests write to a memory filer, rewind it and read into a fresh record,
 * or compare the sequence of typed values written. Streams composed by hand cover an older part
 * format and a part that must be refused. Members are found through ids in a drawing, whereas the
 * other parts travel inside the record.
 */
#include <memory>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/SteelNode.h"
#include "acdb/open_object.h"
#include "entities_fixture.h"

namespace {

using Seq = std::vector<std::string>;

TEST(NodeLocalizeFilingTest, FilesEachListAfterItsCount) {
    // The counts are for members, plates, link bars, bolt groups and bolts in that order. They all
    // differ, so two lists filed in the wrong order would show. The whole record comes to 38
    // values.
    CNodeLocalize record(2, 3, 0, 1, 4);
    const Seq seq = RecordedOf(record);
    // Version, then per list its count and its records, each opening with its version.
    const Seq emptyMember = {"UInt16 1", "Int32 0", "Int32 -1", "Handle 0", "Int32 0"};
    // With no plate set, the presence byte is 0 and no part data follows, but the empty cut list
    // and the validity byte are still written.
    const Seq emptyPlate = {"UInt16 2", "Int8 0", "Int32 0", "Int8 1"};
    const Seq emptyPart = {"UInt16 2", "Int8 0"};
    Seq expected = {"UInt16 1", "Int32 2"};
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), emptyMember.begin(), emptyMember.end());
    expected.push_back("Int32 3");
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), emptyPlate.begin(), emptyPlate.end());
    // An empty list still files its count; without it the reader would take the next list's count
    // for this one.
    expected.push_back("Int32 0");
    expected.push_back("Int32 1");
    expected.insert(expected.end(), emptyPart.begin(), emptyPart.end());
    expected.push_back("Int32 4");
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), emptyPart.begin(), emptyPart.end());
    EXPECT_EQ(seq, expected);

    AcDbMemoryFiler filer;
    record.dwgOutFields(&filer);
    filer.rewind();
    CNodeLocalize read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(read.GetMemberNum(), 2);
    EXPECT_EQ(read.GetPlateNum(), 3);
    EXPECT_EQ(read.GetLinkBarNum(), 0);
    EXPECT_EQ(read.GetBoltGroupNum(), 1);
    EXPECT_EQ(read.GetBoltNum(), 4);
    // The link from a member back to its record is an address and cannot be filed, so reading has
    // to set it to the record being filled.
    EXPECT_EQ(read.GetMember(0)->GetNodeLocalize(), &read);
}

TEST(NodeLocalizeFilingTest, PartsCutsAndValidityTravelWithTheRecord) {
    CNodeLocalize record(1, 1, 1, 1, 1);
    AcArray<AcGePlane> planes;
    planes.append(AcGePlane(AcGePoint3d(1, 0, 0), AcGeVector3d::kXAxis));
    record.GetMember(0)->AddCut(planes);
    record.GetMember(0)->SetRealConnectSide(3);
    record.GetMember(0)->SetDirectFlag(1);
    record.GetMember(0)->SetCommonArea(7.5);
    auto* plate = new PvSteelPlate();
    plate->SetSizes(200, 100, 10);
    plate->setColorIndex(5);
    record.GetPlate(0)->SetRealPlate(plate);
    record.GetPlate(0)->AddCut(planes);
    record.GetPlate(0)->SetIsValid(false);
    auto* linkBar = new PvProfiledBar();
    linkBar->setColorIndex(5);
    linkBar->setVisibility(AcDb::kInvisible);
    record.GetLinkBar(0)->SetRealLinkBar(linkBar);
    auto* group = new PvBoltGroup();
    group->AddBoltDef(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 20));
    record.GetBoltGroup(0)->SetRealBoltGroup(group);
    record.GetBolt(0)->SetRealBolt(new PvBolt());
    EXPECT_EQ(record.GetPlate(plate), record.GetPlate(0));
    EXPECT_EQ(record.GetPlate(static_cast<const PvSteelPlate*>(nullptr)), nullptr);

    AcDbMemoryFiler filer;
    record.dwgOutFields(&filer);
    filer.rewind();
    // The target starts with two members and a cached area of 1.0, so the checks below show that
    // reading replaces old content: one member remains, and its area is 0.0, neither 1.0 nor the
    // 7.5 of the source.
    CNodeLocalize read(2, 0, 0, 0, 0);
    read.GetMember(0)->SetCommonArea(1.0);
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(RecordedOf(read), RecordedOf(record));
    EXPECT_EQ(read.GetMemberNum(), 1);
    EXPECT_EQ(read.GetMember(0)->GetRealConnectSide(), 3);
    EXPECT_EQ(read.GetMember(0)->GetCutNum(), 1);
    EXPECT_EQ(read.GetMember(0)->GetCommonArea(), 0.0);  // the cache is not filed
    EXPECT_FALSE(read.GetPlate(0)->IsValid());
    ASSERT_NE(read.GetPlate(0)->GetRealPlate(), nullptr);
    EXPECT_EQ(read.GetPlate(0)->GetRealPlate()->GetLen(), 200);
    // The parts' entity data travel with them: nothing else files it.
    EXPECT_EQ(read.GetPlate(0)->GetRealPlate()->colorIndex(), 5);
    EXPECT_EQ(read.GetLinkBar(0)->GetRealLinkBar()->colorIndex(), 5);
    EXPECT_EQ(read.GetLinkBar(0)->GetRealLinkBar()->visibility(), AcDb::kInvisible);
    EXPECT_EQ(read.GetBoltGroup(0)->GetRealBoltGroup()->GetBoltNum(), 1);
    EXPECT_EQ(read.GetMember(-1), nullptr);
    EXPECT_EQ(read.GetMember(1), nullptr);
}

// Ends a plate record written by hand after its part's entity data: the plate's own
// fields, no cuts, valid; ready to read.
void EndPlateRecord(AcDbMemoryFiler& stream, const PvSteelPlate& plate) {
    // The caller has already written the version, the presence byte and any entity data; the order
    // here must match the reader's.
    plate.dwgOutFields(&stream);
    CGeCutList().dwgOutFields(&stream);
    stream.writeInt8(1);
    stream.rewind();
}

TEST(NodeLocalizeFilingTest, PartRecordsOfTheFirstVersionStillRead) {
    // The first version filed a part's own fields alone: the part read keeps the entity
    // data of a new one.
    PvSteelPlate plate;
    plate.SetSizes(200, 100, 10);
    plate.setColorIndex(5);
    AcDbMemoryFiler stream;
    // Version 1, then a presence byte of 1, with no entity data between it and the plate's fields.
    // The colour 5 set above is therefore never written, and the plate read back stays ByLayer.
    stream.writeUInt16(1);
    stream.writeInt8(1);
    EndPlateRecord(stream, plate);
    CPlateLocalize record;
    ASSERT_EQ(record.dwgInFields(&stream), Acad::eOk);
    // A reader that expected entity data in this version would lose its place; ending exactly at
    // the end shows that it did not.
    EXPECT_TRUE(stream.atEnd());
    ASSERT_NE(record.GetRealPlate(), nullptr);
    EXPECT_EQ(record.GetRealPlate()->GetLen(), 200);
    EXPECT_EQ(record.GetRealPlate()->colorIndex(), AcDb::kByLayer);
}

using NodeMembersTest = EntitiesFixture;

TEST_F(NodeMembersTest, MembersAreFoundByHandle) {
    const AcDbObjectId barId = append(new PvProfiledBar());
    const AcDbObjectId nodeId = append(new PvSteelNode());
    PvProfiledBar* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, barId, AcDb::kForRead), Acad::eOk);
    // Member 0 is left unset and members 1 and 2 share a bar, so the search has to pass over an
    // empty entry and settle on the first match.
    CNodeLocalize record(3, 0, 0, 0, 0);
    record.GetMember(1)->SetRealMember(bar);
    record.GetMember(2)->SetRealMember(bar);
    bar->close();

    EXPECT_EQ(record.GetMember(barId), record.GetMember(1));
    EXPECT_EQ(record.GetMember(nodeId), nullptr);
    EXPECT_EQ(record.GetMember(1)->GetRealMemberId(), barId);
    EXPECT_EQ(record.GetMember(1)->GetRealMember(), bar);
    EXPECT_TRUE(record.GetMember(0)->GetRealMemberId().isNull());
    EXPECT_EQ(record.GetMember(0)->GetRealMember(), nullptr);

    record.SetRealNodeId(nodeId);
    EXPECT_NE(record.GetRealSteelNode(), nullptr);
    // Setting accepts the id of a bar; the class is checked when the node is asked for, which then
    // gives null.
    record.SetRealNodeId(barId);
    EXPECT_EQ(record.GetRealSteelNode(), nullptr);
}

TEST_F(NodeMembersTest, APartGivenReactorsByItsStreamIsRefused) {
    // A part is no object of the drawing: it has neither reactors nor a dictionary.
    const AcDbObjectId other = append(new PvProfiledBar());
    PvSteelPlate plate;
    AcDbMemoryFiler stream(AcDb::kFileFiler, db_.get());
    stream.writeUInt16(2);
    stream.writeInt8(1);
    // A reactor count of 1 with its id, followed by a null dictionary id, so the reactor is what
    // the reader must object to.
    stream.writeInt32(1);
    stream.writeSoftPointerId(other);
    stream.writeHardOwnershipId(AcDbObjectId());
    stream.writeString("0");
    stream.writeUInt16(5);
    stream.writeInt8(0);
    stream.writeString("ByLayer");
    EndPlateRecord(stream, plate);
    CPlateLocalize record;
    EXPECT_EQ(record.dwgInFields(&stream), Acad::eDwgObjectImproperlyRead);
    // A refused part leaves the record without a plate, not with one half read.
    EXPECT_EQ(record.GetRealPlate(), nullptr);
}

}  // namespace
