// Plates, link bars, cuts, bolt groups, bolts and bolt planes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "PvJointSchema/PvJointSchema.h"
#include "desc_fixture.h"

namespace {

using jointtest::Attributes;
using jointtest::Loaded;
using jointtest::Maker;
using jointtest::WrittenAttributes;

// Missing attributes are still written, as empty text or as 0 for numbers. The stored lists are
// shuffled on purpose of the comparison: the order of writing comes from the class, not from the
// order of reading.
TEST(PartDesc, EveryAttributeIsWrittenEveryTimeInItsOrder) {
    const struct {
        const char* what;
        // Each maker returns a new object as its base type, so one loop can handle six classes;
        // the loop takes ownership.
        std::function<CXMLBase*(const Attributes&)> make;
        Attributes stored;
        Attributes written;
    } cases[] = {
        {"plate",
         Maker<CPlateDesc>(),
         {{"varitem", "PL1"}, {"planes", "P1,P2,P3"}, {"material", "3"}, {"lenexp", "_PL1_Len"}},
         {{"material", "3"},
          {"lenexp", "_PL1_Len"},
          {"widthexp", ""},
          {"thickexp", ""},
          {"planes", "P1,P2,P3"},
          {"varitem", "PL1"}}},
        {"link bar",
         Maker<CLinkBarDesc>(),
         {{"sectype", "11,12,30"}, {"firstindex", "2"}, {"sect", "L63x5"}},
         {{"sectype", "11,12,30"},
          {"sect", "L63x5"},
          {"len", ""},
          {"attach1", ""},
          {"attach2", ""},
          {"attach3", ""},
          {"firstindex", "2"},
          {"secondindex", "0"}}},
        {"cut", Maker<CCutDesc>(), {{"planes", "P1"}}, {{"planes", "P1"}}},
        {"bolt group",
         Maker<CBoltGroupDesc>(),
         {{"priorflag", "1"}, {"bolttype", "4"}, {"diam", "20"}},
         {{"material", "0"},
          {"boltgrade", "0"},
          {"bolttype", "4"},
          {"diam", "20"},
          {"len", ""},
          {"num", ""},
          {"fathername", ""},
          {"fatherindex", ""},
          {"priorflag", "1"}}},
        {"bolt",
         Maker<CBoltDesc>(),
         {{"num", "4"}, {"boltgrade", "7"}, {"point", "PT1"}},
         {{"material", "0"},
          {"boltgrade", "7"},
          {"diam", ""},
          {"len", ""},
          {"dlen", ""},
          {"dwidth", ""},
          {"dthick", ""},
          {"fathername", ""},
          {"point", "PT1"},
          {"plane", ""},
          {"num", "4"}}},
        {"bolt plane", Maker<CBoltPlaneDesc>(), {{"father", "PL1"}}, {{"plane", ""}, {"father", "PL1"}}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CXMLBase> desc(c.make(c.stored));
        EXPECT_EQ(WrittenAttributes(*desc), c.written) << c.what;
    }
}

// Numbers are read from their leading digits, and text without them, or a missing attribute, gives
// 0. The enumerations therefore start from their zero value: Q215 for material, Grade3_6 for the
// bolt grade and CommonHexA for the bolt type.
TEST(PartDesc, NumbersReadWithIntegerConversion) {
    const std::unique_ptr<CPlateDesc> noMaterial(Loaded<CPlateDesc>({{"lenexp", "100"}}));
    EXPECT_EQ(noMaterial->GetMaterial(), SteelSystem::Q215);
    // "3ab" stops at the first letter and reads as 3, which is Q345.
    const std::unique_ptr<CPlateDesc> leadingDigits(Loaded<CPlateDesc>({{"material", "3ab"}}));
    EXPECT_EQ(leadingDigits->GetMaterial(), SteelSystem::Q345);

    const std::unique_ptr<CBoltGroupDesc> group(Loaded<CBoltGroupDesc>({{"material", "1"}, {"boltgrade", "x"}}));
    EXPECT_EQ(group->GetMaterial(), SteelSystem::Q235);
    EXPECT_EQ(group->GetBoltGrade(), SteelSystem::Grade3_6);
    EXPECT_EQ(group->GetBoltType(), SteelSystem::CommonHexA);

    const std::unique_ptr<CLinkBarDesc> bar(Loaded<CLinkBarDesc>({{"sectype", "7"}, {"secondindex", "12ab"}}));
    EXPECT_EQ(bar->GetSecTypeArray(), (AcArray<int>{7}));
    EXPECT_EQ(bar->GetSecondIndex(), 12);
    EXPECT_EQ(bar->GetFirstIndex(), 0);
}

TEST(PartDesc, PlaneNameListsSayWhetherTheyAreComplete) {
    CStringArray names;
    names.Add("stale");
    const std::unique_ptr<CPlateDesc> twoPlanes(Loaded<CPlateDesc>({{"planes", "P1,P2"}}));
    // The answer says whether there are enough names, not whether any were read. A plate needs
    // three, so two names give false and still fill the array. The stale entry is gone, since this
    // list is emptied first.
    EXPECT_FALSE(twoPlanes->GetPlaneNames(names));
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[1], "P2");
    EXPECT_EQ(twoPlanes->GetPlaneNames(), "P1,P2");

    const std::unique_ptr<CPlateDesc> threePlanes(Loaded<CPlateDesc>({{"planes", "P1,P2,P3"}}));
    EXPECT_TRUE(threePlanes->GetPlaneNames(names));
    EXPECT_EQ(names.GetSize(), 3);

    // A cut needs only one plane. An empty text gives false, and it also clears the three names
    // left from the plate above.
    const std::unique_ptr<CCutDesc> emptyCut(Loaded<CCutDesc>({{"planes", ""}}));
    EXPECT_FALSE(emptyCut->GetPlaneNames(names));
    EXPECT_EQ(names.GetSize(), 0);
    const std::unique_ptr<CCutDesc> oneCut(Loaded<CCutDesc>({{"planes", "P4"}}));
    EXPECT_TRUE(oneCut->GetPlaneNames(names));
}

TEST(PartDesc, ChildListsAppendAndCountTheirMinimum) {
    CLinkBarDesc bar;
    bar.Add(new CCutDesc);
    bar.Add(new CPlaneDesc);
    bar.Add(new CPlaneDesc);

    AcArray<CCutDesc*> cuts;
    EXPECT_TRUE(bar.GetCutDescArray(cuts));
    // Unlike the plane name lists, child lists are not emptied, so the single cut is now in the
    // array twice.
    EXPECT_TRUE(bar.GetCutDescArray(cuts));
    EXPECT_EQ(cuts.length(), 2);

    AcArray<CPlaneDesc*> planes;
    // False reports too few planes, but the two found are handed over all the same, so callers
    // must look at the answer and not only at the array.
    EXPECT_FALSE(bar.GetPlaneDescArray(planes));  // three are needed
    EXPECT_EQ(planes.length(), 2);
    bar.Add(new CPlaneDesc);
    // Emptied first because the getter appends; otherwise the two planes from the earlier call
    // would be in the array twice.
    planes.removeAll();
    EXPECT_TRUE(bar.GetPlaneDescArray(planes));

    CBoltGroupDesc group;
    group.Add(new CBoltPlaneDesc);
    AcArray<CBoltPlaneDesc*> boltPlanes;
    EXPECT_FALSE(group.GetBoltPlaneDescArray(boltPlanes));  // two are needed
    EXPECT_EQ(boltPlanes.length(), 1);
    CBoltDesc bolt;
    bolt.Add(new CBoltPlaneDesc);
    bolt.Add(new CBoltPlaneDesc);
    boltPlanes.removeAll();
    // A single bolt is satisfied with two bolt planes as well; the same query on the group above
    // failed with one.
    EXPECT_TRUE(bolt.GetBoltPlaneDescArray(boltPlanes));
}

// The marker is taken out and then the leading character dropped: "_B1_Len" becomes "_B1" and then
// "B1". A rest of one single-byte character is kept, so "x_Len" gives "x". For a group, "_Len"
// already counts as marked and leaves nothing, and the diameter is not tried after it.
TEST(PartDesc, VarItemNameComesFromTheFirstMarkedExpression) {
    const struct {
        const char* len;
        const char* diam;
        const char* num;
        // The two columns differ only in the diameter: a group looks for _BoltDiam and a bolt for
        // _MaoDiam. Thus "_M3_MaoDiam" with number "2" names M3 for the bolt and nothing for the
        // group.
        const char* boltGroupItem;
        const char* boltItem;
    } cases[] = {
        {"_B1_Len", "_B1_BoltDiam", "4", "B1", "B1"},
        {"20", "_M3_MaoDiam", "2", "", "M3"},
        {"20", "_M3_MaoDiam", "_M3_Num", "M3", "M3"},
        {"20", "_G2_BoltDiam", "1", "G2", ""},
        {"20", "24", "_N1_Num", "N1", "N1"},
        {"20", "24", "4", "", ""},
        {"_B1_Len*2", "", "", "B1*2", "B1*2"},  // only the marker goes
        {"_Len", "_B1_BoltDiam", "", "", ""},  // nothing left but the length's rest
        {"x_Len", "", "", "x", "x"},
        {"_B1_Len+_B1_Len", "", "", "B1+_B1", "B1+_B1"},
        {"_板1_Len", "", "", "板1", "板1"},
        {"板_Len", "", "", "", ""},  // a leading multi-byte character goes whole
        {"_b1_len", "", "", "", ""},  // markers are case-sensitive
    };
    for (const auto& c : cases) {
        // The constructor takes diameter, length and number in this order, while the table lists
        // length first.
        const CBoltGroupDesc group("G", "螺栓群", "PL1", "1", SteelSystem::Q235, SteelSystem::Grade8_8,
                                   SteelSystem::HighStrengthLargeHex, c.diam, c.len, c.num);
        EXPECT_EQ(group.GetVarItemName(), c.boltGroupItem) << c.len << ' ' << c.diam << ' ' << c.num;

        // The bolt is filled through setters with the same three texts, so differences between the
        // two results come from the classes and not from the input.
        CBoltDesc bolt;
        bolt.SetLenExp(c.len);
        bolt.SetDiamExp(c.diam);
        bolt.SetNumExp(c.num);
        EXPECT_EQ(bolt.GetVarItemName(), c.boltItem) << c.len << ' ' << c.diam << ' ' << c.num;
    }
}

TEST(PartDesc, ConstructorsFillWhatTheyAreGiven) {
    const CBoltGroupDesc group("G1", "螺栓群", "PL1", "2", SteelSystem::Q345, SteelSystem::Grade10_9,
                               SteelSystem::TorshearHighStrength, "20", "60", "_G1_Num");
    EXPECT_EQ(group.GetFatherName(), "PL1");
    EXPECT_EQ(group.GetFatherSideIndex(), "2");
    // The prior flag is no constructor argument and starts as empty text until SetPriorFlag or a
    // load fills it.
    EXPECT_EQ(group.GetPriorFlag(), "");
    EXPECT_EQ(group.GetBoltType(), SteelSystem::TorshearHighStrength);
    EXPECT_EQ(group.GetDiamExp(), "20");
    EXPECT_EQ(group.GetLenExp(), "60");

    // The three attach planes are neighbouring text arguments, so swapping them would compile;
    // distinct names let the test notice it.
    const CLinkBarDesc bar("LB1", "连杆", "L63x5", "_LB1_Len", "P1", "P2", "P3");
    EXPECT_EQ(bar.GetSecSize(), "L63x5");
    EXPECT_EQ(bar.GetLenExp(), "_LB1_Len");
    EXPECT_EQ(bar.GetAttachPlane1(), "P1");
    EXPECT_EQ(bar.GetAttachPlane3(), "P3");
}

}  // namespace
