// The project template's purlin, girt, sag-rod and strut items: filed where the purlin
// commands and the kinds look for them, each with a section of the catalogue.
#include <gtest/gtest.h>

#include "PvAttribStore/InterItem.h"
#include "PvProfiles/SectionKinds.h"
#include "hub_fixture.h"
#include "purlins/purlin_bar_settings.h"

namespace {

using TemplateMemberItems = pv::test::HubProjectTest;

TEST_F(TemplateMemberItems, AreFiledUnderTheMemberFolderWithTheirKindAndSection) {
    const struct {
        const char* path;
        Object::Kind kind;
        bool roundBar;
    } cases[] = {
        {"钢结构\\杆件\\檩条\\LT-1", Object::kSteelPurlin, false},
        {"钢结构\\杆件\\檩条\\QL-1", Object::kSteelPurlin, false},
        {"钢结构\\杆件\\拉条\\LAT-1", Object::kSteelTie, true},
        {"钢结构\\杆件\\拉条\\XLT-1", Object::kSteelTie, true},
        {"钢结构\\杆件\\撑杆\\CG-1", Object::kSteelStrut, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInterItem::GetKindFromAttName(c.path), c.kind) << c.path;
        int sectionKind = -1;
        ASSERT_TRUE(pvhub::FindItemSectionKind(c.path, sectionKind)) << c.path;
        EXPECT_EQ(sectionKind == kSecRoundBar, c.roundBar) << c.path;
    }
}

}  // namespace
