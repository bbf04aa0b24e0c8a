/*
 * Checks how picked members are tried against a definition's roles and what the matcher holds
 * afterwards. A test builds a Definition and FakeMembers at exact coordinates, runs single matcher
 * steps or the whole of MatchMembers, then reads back roles, variables and printed text. Roles are
 * checked by member address, so the members have to stay in place while the matcher is in use.
 */
#include <gtest/gtest.h>

#include "match_fixture.h"

using namespace jointtest;

namespace {

TEST(MemberMatcher, EveryOrderingInSwapOrder) {
    FakeMember a(kMainBeam, {0, 0, 0}, {1, 0, 0}), b = a, c = a;
    // The three members are copies, so only their addresses tell the orderings apart. Swapping
    // each member into first place and permuting the rest puts {c, b, a} before {c, a, b}, where a
    // sorted permutation would have them the other way round.
    const auto orderings = CMemberMatcher::GetAllMatchs({&a, &b, &c});
    const std::vector<CMemberOrdering> expected{{&a, &b, &c}, {&a, &c, &b}, {&b, &a, &c},
                                                {&b, &c, &a}, {&c, &b, &a}, {&c, &a, &b}};
    EXPECT_EQ(orderings, expected);
    EXPECT_TRUE(CMemberMatcher::GetAllMatchs({}).empty());
}

TEST(MemberMatcher, RolesFitByKind) {
    Definition def(Roles(Role("300", "1,3"), Role("301,302", "0")));
    FakeMember column(kColumn, {0, 0, 0}, {0, 0, 6000});
    FakeMember beam(kSecondaryBeam, {0, 0, 3000}, {5000, 0, 3000});
    EXPECT_FALSE(def.matcher->AdaptMemberToBar({&beam, &column}));
    EXPECT_TRUE(def.matcher->AdaptMemberToBar({&column, &beam}));
    EXPECT_EQ(def.matcher->GetRole(0).member, &column);
    EXPECT_EQ(def.matcher->GetRole(1).member, &beam);
    // A role with no kinds listed takes no member.
    Definition none(Roles(Role("", "0")));
    EXPECT_FALSE(none.matcher->AdaptMemberToBar({&column}));
}

TEST(MemberMatcher, ColumnPairGetsTheSameRolesInBothOrderings) {
    const struct {
        const char* what;
        FakeMember lower, upper;
    } cases[] = {
        {"stacked", {kColumn, {0, 0, 0}, {0, 0, 3000}}, {kColumn, {0, 0, 3000}, {0, 0, 6000}}},
        // Equal mid-point heights: position decides, not the order picked.
        {"level", {kColumn, {0, 0, 0}, {0, 0, 3000}}, {kColumn, {5000, 0, 0}, {5000, 0, 3000}}},
    };
    // Stacked columns have mid-heights 1500 and 4500; level ones both have 1500 and differ only in
    // x, 0 against 5000. The definition is reused for both orderings, so the second fit has to
    // overwrite the roles of the first.
    for (auto c : cases) {
        Definition def(Roles(Role("300", "0"), Role("300", "0")));
        for (const CMemberOrdering& ordering :
             {CMemberOrdering{&c.lower, &c.upper}, CMemberOrdering{&c.upper, &c.lower}}) {
            ASSERT_TRUE(def.matcher->AdaptMemberToBar(ordering)) << c.what;
            EXPECT_EQ(def.matcher->GetRole(0).member, &c.lower) << c.what;
            EXPECT_EQ(def.matcher->GetRole(1).member, &c.upper) << c.what;
        }
    }
}

TEST(MemberMatcher, ColumnFootAlreadyTaken) {
    const struct {
        AcArray<int> flags;
        bool showGe;
        bool fits;
    } cases[] = {{{0}, false, false}, {{0}, true, true}, {{1}, false, true}, {{}, false, true}};
    // The column is drawn upward, so its foot is end 0. A node on end 0 blocks the fit, one on end
    // 1 does not, and show mode lets the taken foot through without a message.
    for (const auto& c : cases) {
        Definition def(Roles(Role("300", "0")));
        FakeMember column(kColumn, {0, 0, 0}, {0, 0, 3000});
        column.NodeFlags(c.flags);
        def.matcher->SetShowGe(c.showGe);
        EXPECT_EQ(def.matcher->AdaptMemberToBar({&column}), c.fits);
        EXPECT_EQ(CommandLine(), c.fits ? "" : "柱脚已经布置节点\n");
    }
}

// A side-connected main beam with a secondary beam running off its side.
struct BeamToBeam {
    BeamToBeam() : def(Roles(Role("301,302", "1"), Role("301,302", "0"))) {
        main.Side(1, AcGeVector3d::kYAxis, 100);
        secondary.Side(1, AcGeVector3d::kXAxis, 100);
    }
    Definition def;
    FakeMember main{kMainBeam, {0, 0, 3000}, {6000, 0, 3000}, 400};
    FakeMember secondary{kSecondaryBeam, {3000, 0, 3000}, {3000, 5000, 3000}, 250};
};

TEST(MemberMatcher, FirstPassingOrderingWinsAndFailedOnesLeaveNoVariables) {
    BeamToBeam frame;
    // Picked secondary first: that ordering fails the position fit.
    ASSERT_TRUE(frame.def.matcher->MatchMembers({&frame.secondary, &frame.main}));
    EXPECT_EQ(CommandLine(), "构件端点相交节点太远\n选中构件不能布置该连接\n");
    EXPECT_EQ(frame.def.matcher->GetRole(0).member, &frame.main);
    EXPECT_EQ(frame.def.matcher->GetRole(0).connectSide, 1);
    EXPECT_EQ(frame.def.matcher->GetRole(1).directFlag, 0);
    EXPECT_TRUE(frame.def.matcher->GetNodePoint().isEqualTo({3000, 0, 3000}));

    CString height;
    // The failed ordering had the secondary, 250 high, in role 0; 400 shows that the passing one
    // supplies the value.
    ASSERT_TRUE(frame.def.variables.GetVararableValue("_0m_H", height));
    EXPECT_EQ(height, "400");
    double value = 0;
    EXPECT_TRUE(frame.def.variables.CalValue("_1m_H*2", value));
    EXPECT_EQ(value, 500);

    frame.def.variables.Reset();
    EXPECT_FALSE(frame.def.variables.GetVararableValue("_0m_H", height));
    EXPECT_FALSE(frame.def.variables.CalValue("_1m_H", value));
    EXPECT_TRUE(frame.def.variables.CalValue("PI", value));
}

TEST(MemberMatcher, WrongCountFailsSilently) {
    BeamToBeam frame;
    EXPECT_FALSE(frame.def.matcher->MatchMembers({&frame.main}));
    EXPECT_EQ(CommandLine(), "");
}

TEST(MemberMatcher, SideConnectedBaseChecksEndReachAndRotation) {
    const struct {
        double startBeforeAxis;
        const char* rotateAngles;
        const char* message;
    } cases[] = {
        {600, "", ""},
        {600.5, "", "构件端点相交节点太远\n"},
        {0, "0", ""},
        {0, "90,180", "不符合旋转条件\n"},
    };
    // A beam starting 600 behind the column's axis fits and 600.5 does not, so the limit itself is
    // allowed. An empty angle list checks no rotation. Side 1 is expected even in refused rows,
    // because the beam runs towards +X.
    for (const auto& c : cases) {
        Definition def(Roles(Role("300", "1,3"), Role("301", "0", c.rotateAngles)));
        FakeMember column(kColumn, {0, 0, 0}, {0, 0, 6000});
        column.Side(1, AcGeVector3d::kXAxis, 100).Side(3, -AcGeVector3d::kXAxis, 100);
        FakeMember beam(kMainBeam, {-c.startBeforeAxis, 0, 3000}, {5000, 0, 3000});
        ASSERT_TRUE(def.matcher->AdaptMemberToBar({&column, &beam}));
        AcGePoint3d point;
        ASSERT_TRUE(def.matcher->GetNodePos(point));
        EXPECT_EQ(def.matcher->IsSuitableForMembers(), *c.message == '\0') << c.startBeforeAxis << c.rotateAngles;
        EXPECT_EQ(CommandLine(), c.message);
        EXPECT_EQ(def.matcher->GetRole(0).connectSide, 1);
    }
}

TEST(MemberMatcher, EndAlreadyTakenUnlessShowingGeometry) {
    for (bool showGe : {false, true}) {
        BeamToBeam frame;
        frame.secondary.NodeFlags({0});
        frame.def.matcher->SetShowGe(showGe);
        // The flag sits on the secondary's start, the end that meets the main beam. Without show
        // mode the picked ordering fails on the taken end and the swapped one on distance, each
        // followed by a refusal line.
        EXPECT_EQ(frame.def.matcher->MatchMembers({&frame.main, &frame.secondary}), showGe);
        EXPECT_EQ(
            CommandLine(),
            showGe ? "" : "这端已经布置节点\n选中构件不能布置该连接\n构件端点相交节点太远\n选中构件不能布置该连接\n");
    }
}

}  // namespace

namespace {

TEST(MemberMatcher, RelativeSidesTurnWithTheMember) {
    const struct {
        const char* what;
        int kind;
        AcGePoint3d start, end;
        double expected;  // signed distance of the plane from the axis start along its normal
    } cases[] = {
        {"column up", kColumn, {0, 0, 0}, {0, 0, 3000}, 200},
        {"column down", kColumn, {0, 0, 3000}, {0, 0, 0}, 100},
        {"beam forward", kMainBeam, {-3000, 0, 3000}, {3000, 0, 3000}, 200},
        {"beam reversed", kMainBeam, {3000, 0, 3000}, {-3000, 0, 3000}, 100},
    };
    // The side lies 150 from the axis and the extra distance is 50: drawing the member up or
    // forward gives 150 + 50 = 200, drawing it the other way 150 - 50 = 100.
    for (const auto& c : cases) {
        Definition def(Roles(Role("300,301", "1"), Role("302", "0")));
        FakeMember base(c.kind, c.start, c.end);
        base.Side(1, AcGeVector3d::kYAxis, 150);
        FakeMember secondary(kSecondaryBeam, {0, 0, 3000}, {0, 5000, 3000});
        // At z = 3000 the secondary would meet the column at its upper end; 1500 puts the joint
        // halfway along its side.
        if (c.kind == kColumn) secondary = FakeMember(kSecondaryBeam, {0, 0, 1500}, {0, 5000, 1500});
        ASSERT_TRUE(def.matcher->MatchMembers({&base, &secondary})) << c.what << CommandLine();
        AcGePlane plane;
        ASSERT_TRUE(def.matcher->GetPlaneOfRelSecSide(0, 50, plane)) << c.what;
        EXPECT_DOUBLE_EQ(-plane.signedDistanceTo(c.start), c.expected) << c.what;
    }
}

}  // namespace
