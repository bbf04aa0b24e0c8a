/*
 * Checks the order in which simple and precise solids are tried, and that no solid is built more
 * often than needed. CountedSolids hands ModeSolids a builder that returns prearranged outcomes
 * and counts its calls; the tests then run TryModes with callbacks that fail or succeed. The first
 * test asks in each attempt whether it is the last one, the second never asks, and the build
 * counts show the difference.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "solid_modes.h"

namespace {

using quantityrun::kPreciseSolidMode;
using quantityrun::kSimpleSolidMode;
using quantityrun::ModeSolid;
using quantityrun::ModeSolids;
using quantityrun::SolidMode;

// A mode is a type: a bare number names none (the files' numbers go through
// SolidFactory::ModeOfNumber).
static_assert(!std::is_invocable_v<decltype(&ModeSolids::Of), ModeSolids&, int>);
static_assert(!std::is_convertible_v<int, SolidMode>);

// How one mode's solid comes out of its build.
struct Made {
    bool solid;
    int errors;
};

// Solids that count their builds per mode.
struct CountedSolids {
    Made simple;
    Made precise;
    int simpleBuilds = 0;
    int preciseBuilds = 0;

    ModeSolids Solids() {
        // The builder holds a pointer to this object, so the CountedSolids must outlive the
        // ModeSolids made from it.
        return ModeSolids([this](SolidMode mode) {
            const Made& made = mode == kSimpleSolidMode ? simple : precise;
            ++(mode == kSimpleSolidMode ? simpleBuilds : preciseBuilds);
            ModeSolid solid;
            if (made.solid) solid.solid = std::make_unique<AcDb3dSolid>();
            solid.errors = made.errors;
            return solid;
        });
    }
};

TEST(ModeSolids, ModesAreTriedSimpleFirstAndTheLastOneIsKnown) {
    struct Case {
        const char* name;
        Made simple;
        Made precise;
        // The attempts as (mode, last), each attempt failing.
        std::vector<std::pair<SolidMode, bool>> attempts;
    };
    // A solid is usable when it was built with 0 errors. After a usable simple solid the precise
    // one is tried only if it is usable too; without a usable simple solid the precise mode is the
    // single attempt, even where neither was built.
    const Case cases[] = {
        {"both usable", {true, 0}, {true, 0}, {{kSimpleSolidMode, false}, {kPreciseSolidMode, true}}},
        {"precise with errors", {true, 0}, {true, 1}, {{kSimpleSolidMode, true}}},
        {"precise missing", {true, 0}, {false, 0}, {{kSimpleSolidMode, true}}},
        {"simple with errors", {true, 2}, {true, 0}, {{kPreciseSolidMode, true}}},
        {"neither usable", {false, 0}, {true, 1}, {{kPreciseSolidMode, true}}},
        {"neither built", {false, 0}, {false, 0}, {{kPreciseSolidMode, true}}},
    };
    for (const Case& c : cases) {
        CountedSolids counted{c.simple, c.precise};
        ModeSolids solids = counted.Solids();
        std::vector<std::pair<SolidMode, bool>> attempts;
        const bool done = solids.TryModes([&attempts](SolidMode mode, const std::function<bool()>& last) {
            attempts.emplace_back(mode, last());
            return false;
        });
        EXPECT_FALSE(done) << c.name;
        EXPECT_EQ(attempts, c.attempts) << c.name;
        EXPECT_LE(counted.simpleBuilds, 1) << c.name;
        EXPECT_LE(counted.preciseBuilds, 1) << c.name;
    }
}

TEST(ModeSolids, PreciseSolidIsBuiltOnlyWhenAContactNeedsIt) {
    CountedSolids counted{{true, 0}, {true, 0}};
    ModeSolids solids = counted.Solids();
    EXPECT_EQ(counted.simpleBuilds + counted.preciseBuilds, 0);
    EXPECT_TRUE(solids.Any());
    // Settled in the simple mode without asking whether it is the last one.
    std::vector<SolidMode> tried;
    EXPECT_TRUE(solids.TryModes([&tried](SolidMode mode, const std::function<bool()>&) {
        tried.push_back(mode);
        return true;
    }));
    EXPECT_EQ(tried, std::vector<SolidMode>{kSimpleSolidMode});
    // Any() and the settled attempt share one simple build. A call of last() would have had to
    // look at the precise solid first.
    EXPECT_EQ(counted.simpleBuilds, 1);
    EXPECT_EQ(counted.preciseBuilds, 0);
}

}  // namespace
