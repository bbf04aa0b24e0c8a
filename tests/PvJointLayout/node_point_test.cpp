/*
 * Checks where the members of a joint meet and how far apart they may lie. A Definition supplies
 * the roles and FakeMembers the axes; the matcher adapts an ordering to the roles and is then
 * asked for the node. Distances sit close to either side of a limit, so a changed tolerance shows
 * up, and most tests compare the command line text too.
 */
#include <gtest/gtest.h>

#include "match_fixture.h"

using namespace jointtest;

namespace {

struct Outcome {
    bool found;
    std::string message;
};

Outcome NodePointOf(Definition& def, const CMemberOrdering& ordering) {
    EXPECT_TRUE(def.matcher->AdaptMemberToBar(ordering));
    AcGePoint3d point;
    const bool found = def.matcher->GetNodePos(point);
    // Reading the command line also empties it, so an outcome holds the text said since the last
    // read.
    return {found, CommandLine()};
}

TEST(NodePoint, CollinearMembersMeetWithin500) {
    // The limit itself is out: a gap of 499 meets, 500 does not, and that refusal prints nothing.
    for (const auto& [gap, found] : {std::pair{499.0, true}, {500.0, false}}) {
        Definition def(Roles(Role("301", "0"), Role("301", "0")));
        FakeMember base(kMainBeam, {0, 0, 0}, {3000, 0, 0});
        FakeMember next(kMainBeam, {3000 + gap, 0, 0}, {6000, 0, 0});
        const Outcome outcome = NodePointOf(def, {&base, &next});
        EXPECT_EQ(outcome.found, found) << gap;
        EXPECT_EQ(outcome.message, "");
        if (found) {
            EXPECT_TRUE(def.matcher->GetNodePoint().isEqualTo({3000, 0, 0}));
            // The flag tells which end is at the node: 1 for the base, which ends at 3000, 0 for
            // the next member, which starts near there.
            EXPECT_EQ(def.matcher->GetRole(0).directFlag, 1);
            EXPECT_EQ(def.matcher->GetRole(1).directFlag, 0);
        }
    }
}

TEST(NodePoint, EveryParallelMemberIsChecked) {
    Definition def(Roles(Role("301", "0"), Role("301", "0"), Role("301", "0")));
    FakeMember base(kMainBeam, {0, 0, 0}, {3000, 0, 0});
    FakeMember next(kMainBeam, {3000, 0, 0}, {6000, 0, 0});
    // The first two members meet at 3000; this one starts 17000 beyond, so one good pair must not
    // be enough.
    FakeMember farAway(kMainBeam, {20000, 0, 0}, {23000, 0, 0});
    EXPECT_FALSE(NodePointOf(def, {&base, &next, &farAway}).found);
}

TEST(NodePoint, SingleMemberMeetsAtItsLowerEnd) {
    const struct {
        AcGePoint3d start, end, node;
    } cases[] = {
        {{0, 0, 3000}, {0, 0, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 3000}, {0, 0, 0}},
        {{0, 0, 0}, {5000, 0, 0}, {5000, 0, 0}},  // level: the end point
    };
    for (const auto& c : cases) {
        Definition def(Roles(Role("300,301", "0")));
        FakeMember member(kMainBeam, c.start, c.end);
        ASSERT_TRUE(NodePointOf(def, {&member}).found);
        EXPECT_TRUE(def.matcher->GetNodePoint().isEqualTo(c.node));
    }
}

TEST(NodePoint, CrossingMemberLimits) {
    // The sideways cases pass the column at height 3000, within its 6000; the last runs 1000 above
    // its top and gets a different message.
    const struct {
        const char* what;
        AcGePoint3d start, end;
        bool found;
        const char* message;
    } cases[] = {
        {"499 off the axis plane", {0, 499, 3000}, {5000, 499, 3000}, true, ""},
        {"501 off the axis plane", {0, 501, 3000}, {5000, 501, 3000}, false, "距离过远\n"},
        {"above the column", {0, 0, 7000}, {5000, 0, 7000}, false, "基线不相交\n"},
    };
    for (const auto& c : cases) {
        Definition def(Roles(Role("300", "1"), Role("301", "0")));
        FakeMember column(kColumn, {0, 0, 0}, {0, 0, 6000});
        FakeMember beam(kMainBeam, c.start, c.end);
        const Outcome outcome = NodePointOf(def, {&column, &beam});
        EXPECT_EQ(outcome.found, c.found) << c.what;
        EXPECT_EQ(outcome.message, c.message) << c.what;
    }
}

TEST(NodePoint, LaterMembersCrossWithin1000OfTheNode) {
    // Here the limit itself is in: 1000 passes, unlike the 500 between parallel members.
    for (const auto& [rise, found] : {std::pair{1000.0, true}, {1001.0, false}}) {
        Definition def(Roles(Role("300", "1"), Role("301", "0"), Role("302", "0")));
        FakeMember column(kColumn, {0, 0, 0}, {0, 0, 6000});
        FakeMember beam(kMainBeam, {0, 0, 3000}, {5000, 0, 3000});
        FakeMember other(kSecondaryBeam, {0, 0, 3000 + rise}, {0, 5000, 3000 + rise});
        const Outcome outcome = NodePointOf(def, {&column, &beam, &other});
        EXPECT_EQ(outcome.found, found) << rise;
        EXPECT_EQ(outcome.message, found ? "" : "构件相距太远\n") << rise;
        // The first two members fix the node, and a refusal over the third leaves it in place.
        EXPECT_TRUE(def.matcher->GetNodePoint().isEqualTo({0, 0, 3000}));
    }
}

}  // namespace
