/*
 * Exercises CNodeMemberDesc through its public queries, its XML attributes and its copy
 * operations. The link-planes text decides the kind of connection: the exact text "0" makes an end
 * connection, which offers rotate angles, and other text makes a side connection, which offers
 * sides. Stored attributes go in through jointtest::Loaded and come back through
 * WrittenAttributes, so reading and writing are checked as a pair. Copying transfers only the link
 * planes and the angles, so a copy is not a duplicate of its source.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PvJointSchema/CutDesc.h"
#include "PvJointSchema/NodeMemberDesc.h"
#include "desc_fixture.h"

namespace {

using jointtest::Attributes;
using jointtest::Loaded;
using jointtest::WrittenAttributes;

TEST(NodeMemberDesc, EndConnectionOffersAnglesNotSides) {
    const CNodeMemberDesc member("M1", "柱", "0", "0,90,180,270");
    EXPECT_TRUE(member.IsEndConnect());
    EXPECT_FALSE(member.IsSectSideConnect());

    // Seeded with 9 to show that a refused query leaves the caller's list as it was instead of
    // emptying it.
    AcArray<int> sides{9};
    EXPECT_FALSE(member.GetAllowConnectSides(sides));
    EXPECT_EQ(sides, (AcArray<int>{9}));

    // The -1 stays in front because accepted angles are appended; a caller who wants only this
    // member's angles must pass an empty list.
    AcArray<double> angles{-1.0};
    EXPECT_TRUE(member.GetAllowRotateAngles(angles));
    EXPECT_EQ(angles, (AcArray<double>{-1.0, 0.0, 90.0, 180.0, 270.0}));
}

TEST(NodeMemberDesc, SideConnectionOffersSidesNotAngles) {
    // Only the exact text "0" is an end connection.
    for (const char* linkPlanes : {"1,3", "", "0 ", "00"}) {
        // Read as a number, the empty text, "0 " and "00" would all be zero, so the check has to
        // compare the text itself.
        const CNodeMemberDesc member("M1", "梁", linkPlanes, "0,90");
        EXPECT_TRUE(member.IsSectSideConnect()) << '"' << linkPlanes << '"';
        AcArray<double> angles;
        EXPECT_FALSE(member.GetAllowRotateAngles(angles));
        EXPECT_TRUE(angles.isEmpty());
    }
    AcArray<int> sides{9};
    EXPECT_TRUE(CNodeMemberDesc("M1", "梁", "1,3", "").GetAllowConnectSides(sides));
    EXPECT_EQ(sides, (AcArray<int>{9, 1, 3}));
}

TEST(NodeMemberDesc, AttributesWrittenAndReadBack) {
    const struct {
        Attributes stored;
        // Attributes keeps its entries in sequence, so the comparison fixes the order of writing
        // as well as the values.
        Attributes written;
        bool directUsed;
    } cases[] = {
        // Flag true and no description: neither attribute is written.
        {{{"kind", "300,303"}, {"sectype", "0"}, {"linkplanes", "0"}, {"rotangles", "0,90"}, {"linkto", "2"}},
         {{"kind", "300,303"}, {"sectype", "0"}, {"linkplanes", "0"}, {"rotangles", "0,90"}, {"linkto", "2"}},
         true},
        // Empty lists stay empty texts.
        {{{"kind", ""}, {"sectype", ""}},
         {{"kind", ""}, {"sectype", ""}, {"linkplanes", ""}, {"rotangles", ""}, {"linkto", ""}},
         true},
        {{{"directused", "0"}, {"sectdesc", "H400x200"}},
         {{"kind", ""},
          {"sectype", ""},
          {"linkplanes", ""},
          {"rotangles", ""},
          {"linkto", ""},
          {"directused", "0"},
          {"sectdesc", "H400x200"}},
         false},
        // Any text but "0" reads as directly used.
        {{{"directused", "1"}},
         {{"kind", ""}, {"sectype", ""}, {"linkplanes", ""}, {"rotangles", ""}, {"linkto", ""}},
         true},
        {{{"directused", "no"}},
         {{"kind", ""}, {"sectype", ""}, {"linkplanes", ""}, {"rotangles", ""}, {"linkto", ""}},
         true},
        {{{"directused", ""}},
         {{"kind", ""}, {"sectype", ""}, {"linkplanes", ""}, {"rotangles", ""}, {"linkto", ""}},
         true},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CNodeMemberDesc> member(Loaded<CNodeMemberDesc>(c.stored));
        EXPECT_EQ(member->IsDirectUsed(), c.directUsed);
        EXPECT_EQ(WrittenAttributes(*member), c.written);
    }
}

TEST(NodeMemberDesc, ListsAreDecodedAndReplacedOnEachRead) {
    // The empty piece and "x" both become 0 and keep their places, so "300,,x" gives three kinds,
    // not one.
    const std::unique_ptr<CNodeMemberDesc> member(Loaded<CNodeMemberDesc>({{"kind", "300,,x"}, {"sectype", "7"}}));
    EXPECT_EQ(member->GetKindArray(), (AcArray<int>{300, 0, 0}));
    EXPECT_EQ(member->GetSecTypeArray(), (AcArray<int>{7}));
    // Loading the same object again without sectype drops the 7 read before: an absent attribute
    // resets its list and does not leave the old value.
    jointtest::LoadAttributes(*member, {{"kind", "301"}});
    EXPECT_EQ(member->GetKindArray(), (AcArray<int>{301}));
    EXPECT_TRUE(member->GetSecTypeArray().isEmpty());
}

TEST(NodeMemberDesc, CopiesCarryLinkPlanesAndAnglesOnly) {
    const std::unique_ptr<CNodeMemberDesc> source(Loaded<CNodeMemberDesc>({{"name", "M1"},
                                                                           {"kind", "300"},
                                                                           {"linkplanes", "1,3"},
                                                                           {"rotangles", "90"},
                                                                           {"linkto", "2"},
                                                                           {"directused", "0"},
                                                                           {"sectdesc", "H"}}));
    // A child is added so that the count of 0 on the copy proves children are left behind.
    source->Add(new CCutDesc);

    const CNodeMemberDesc copy(*source);
    EXPECT_EQ(copy.GetStrLinkPlanes(), "1,3");
    EXPECT_EQ(copy.GetRotateAngles(), "90");
    EXPECT_EQ(copy.GetName(), "");
    EXPECT_TRUE(copy.GetKindArray().isEmpty());
    EXPECT_EQ(copy.GetLinkTo(), "");
    EXPECT_EQ(copy.GetSectDesc(), "");
    EXPECT_TRUE(copy.IsDirectUsed());
    EXPECT_EQ(copy.GetChildCount(), 0);

    // The constructor starts from blank fields, but assignment writes into an existing member, so
    // whatever is not carried over keeps the target's value, here the name M2.
    CNodeMemberDesc target("M2", "柱", "0", "0");
    target = *source;
    EXPECT_EQ(target.GetName(), "M2");
    EXPECT_EQ(target.GetStrLinkPlanes(), "1,3");
    EXPECT_EQ(target.GetRotateAngles(), "90");
    EXPECT_TRUE(target.IsDirectUsed());
}

}  // namespace
