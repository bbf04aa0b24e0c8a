// The sizes the section library refuses: each kind's rule at its edge, named by the
// type's shown names, or by the keys where the type shows none.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "../catalogue_fixture.h"
#include "kinds/size_rules.h"

namespace {

using Params = std::vector<std::pair<const char*, double>>;

using SizeRules = CatalogueTest;

// Most rules compare strictly. A welded H with Tf 12 is refused at H 24, exactly twice Tf, and
// accepted at 24.001. For the box, 0.8 × 200 = 160 must exceed twice T2, so 80 fails and 79
// passes.
TEST_F(SizeRules, ImpossibleSizesAreNamedByTheRuleTheyBreak) {
    const struct {
        secTypeAttdId kind;
        // Where this is empty the reason speaks of bare keys such as H and Tf; where it is filled,
        // the shown name takes the place of the key.
        std::vector<std::pair<const char*, const char*>> shown;  // the type's parameter table
        // The cross has one rule that allows equality: B 276 plus twice Tf 12 is 300, equal to H,
        // and passes, while B 280 gives 304 and is refused. Its other rule is strict: 2 × 106 + 8
        // = 220 equals H and is refused.
        Params params;
        const char* reason;  // null: the size can exist
    } cases[] = {
        {kSecWeldedH,
         {{"H", "截面高度H"}, {"B", "翼缘宽度B"}, {"Tw", "腹板厚度Tw"}, {"Tf", "翼缘厚度Tf"}},
         {{"H", 20}, {"B", 200}, {"Tw", 8}, {"Tf", 12}},
         "截面高度H应大于翼缘厚度Tf的两倍"},
        {kSecWeldedH, {}, {{"H", 24}, {"B", 200}, {"Tw", 8}, {"Tf", 12}}, "H应大于Tf的两倍"},
        {kSecWeldedH, {}, {{"H", 24.001}, {"B", 200}, {"Tw", 8}, {"Tf", 12}}, nullptr},
        {kSecWeldedH, {}, {{"H", 300}, {"B", 8}, {"Tw", 8}, {"Tf", 12}}, "B应大于Tw"},
        {kSecWeldedH, {}, {{"H", 20}, {"B", 200}, {"Tw", 8}}, nullptr},  // no Tf: nothing to judge
        {kSecRolledTWide, {}, {{"H", 12}, {"B", 200}, {"Tw", 8}, {"Tf", 12}}, "H应大于Tf"},
        {kSecTaperedHOneSided,
         {{"H1", "大端高度H1"}, {"H2", "小端高度H2"}, {"B", "翼缘宽度B"}, {"Tw", "腹板厚度Tw"}, {"T", "翼缘厚度T"}},
         {{"H1", 600}, {"H2", 24}, {"B", 200}, {"Tw", 8}, {"T", 12}},
         "小端高度H2应大于翼缘厚度T的两倍"},
        {kSecTaperedHSymmetric, {}, {{"H1", 24}, {"H2", 300}, {"B", 200}, {"Tw", 8}, {"T", 12}}, "H1应大于T的两倍"},
        {kSecWeldedBox,
         {{"B", "截面宽度B"}, {"H", "截面高度H"}, {"T1", "翼缘厚度T1"}, {"T2", "腹板厚度T2"}},
         {{"B", 200}, {"H", 300}, {"T1", 12}, {"T2", 80}},
         "截面宽度B的0.8倍应大于腹板厚度T2的两倍"},
        {kSecWeldedBox, {}, {{"B", 200}, {"H", 300}, {"T1", 12}, {"T2", 79}}, nullptr},
        {kSecWeldedBox, {}, {{"B", 200}, {"H", 24}, {"T1", 12}, {"T2", 10}}, "H应大于T1的两倍"},
        {kSecWeldedL, {}, {{"B", 100}, {"H", 10}, {"T1", 10}, {"T2", 10}}, "H应大于T1"},
        {kSecCruciform, {}, {{"B", 200}, {"H", 220}, {"Tw", 8}, {"Tf", 106}}, "H应大于Tf的两倍与Tw之和"},
        {kSecCruciform, {}, {{"B", 280}, {"H", 300}, {"Tw", 8}, {"Tf", 12}}, "H不能小于B与Tf的两倍之和"},
        {kSecCruciform, {}, {{"B", 276}, {"H", 300}, {"Tw", 8}, {"Tf", 12}}, nullptr},  // flanges meet at a corner
        {kSecUnequalAngle, {}, {{"B", 100}, {"b", 6}, {"T", 6}}, "b应大于T"},
        {kSecRectTube, {}, {{"H", 100}, {"B", 8}, {"T", 4}}, "B应大于T的两倍"},
        {kSecSeamlessTube, {}, {{"D", 8}, {"T", 4}}, "D应大于T的两倍"},
        {kSecLippedChannel, {}, {{"H", 160}, {"B", 60}, {"A", 2}, {"T", 2}}, "A应大于T"},
        {kSecRoundBar, {}, {{"D", 8}}, nullptr},
    };
    for (const auto& c : cases) {
        PvSteelSecType* type = AddType(-1, c.kind, "type", "X");
        // The table is filled before the size exists, because inserting a parameter writes a value
        // into the sizes already there and is refused for a key that one of them holds.
        for (const auto& [key, shown] : c.shown) type->InsertParam(key, shown, true);
        const PvSteelSec* size = AddSize(*type, "X1", c.params);
        const std::optional<CString> reason = pv::profiles::ImpossibleSizeReason(*type, *size);
        if (c.reason == nullptr) {
            EXPECT_FALSE(reason.has_value()) << c.kind << " " << (reason ? reason->GetString() : "");
        } else {
            // The fallback text turns an absent reason into a readable mismatch instead of a read
            // from an empty optional.
            EXPECT_EQ(reason.value_or("none"), CString(c.reason)) << c.kind;
        }
    }
}

}  // namespace
