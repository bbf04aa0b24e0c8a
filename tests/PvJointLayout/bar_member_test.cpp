/*
 * Checks what CBarMember reports about a bar entity, and what matching two beams laid end to end
 * yields for roles, node point and section variables.
 */
#include <gtest/gtest.h>

#include "../PvEntities/bar_fixture.h"
#include "PvJointLayout/BarMember.h"
#include "match_fixture.h"

namespace {

class BarMemberTest : public BarFixture {};

TEST_F(BarMemberTest, ProfiledBarsAsMatchingSeesThem) {
    auto first = NewBar({0, 0, 0}, {3000, 0, 0});
    auto second = NewBar({3000, 0, 0}, {6000, 0, 0});
    first->SetKind(Object::kSteelMainBeam);
    second->SetKind(Object::kSteelMainBeam);
    CBarMember a(first.get()), b(second.get());
    EXPECT_TRUE(a.IsProfiledBar());
    EXPECT_EQ(a.GetKind(), jointtest::kMainBeam);
    EXPECT_EQ(a.GetSecType(), kSecRolledHNarrow);
    AcGeLineSeg3d axis;
    ASSERT_TRUE(a.GetSecMidAxis(axis));
    EXPECT_NEAR(axis.length(), 3000, 1e-6);
    EXPECT_TRUE(a.GetNodeDirectFlags().isEmpty());

    // Roles that take the bar's section kind.
    jointtest::Definition def(
        jointtest::Roles(jointtest::Role("301", "0", "", "", "24"), jointtest::Role("301", "0", "", "", "24")));
    // Both roles accept either bar, so the order passed in decides: b goes in first and must hold
    // role 0. The node point is x 3000, where the two bars touch.
    ASSERT_TRUE(def.matcher->MatchMembers({&b, &a})) << jointtest::CommandLine();
    EXPECT_EQ(def.matcher->GetRole(0).member, &b);
    EXPECT_NEAR(def.matcher->GetNodePoint().x, 3000, 1e-6);
    CString height;
    ASSERT_TRUE(def.variables.GetVararableValue("_0m_H", height));
    EXPECT_EQ(height, "400");

    // A member without a bar must answer false to both queries instead of reading through the null
    // pointer.
    const CBarMember nothing(nullptr);
    EXPECT_FALSE(nothing.IsProfiledBar());
    EXPECT_FALSE(nothing.GetSecMidAxis(axis));
}

}  // namespace
