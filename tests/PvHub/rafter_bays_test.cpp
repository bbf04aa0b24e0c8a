/*
 * Checks how pvhub::BaysAcrossRoof pairs picked rafters into bays. Small helpers build rafters on
 * either slope of a roof, and the resulting pairs are turned into text so that a whole answer
 * compares with one string.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "purlins/rafter_bays.h"

namespace {

using pvhub::SegmentLine;

// A rafter rising 1 in 10 along +y at x, from y `from` to y `to`.
SegmentLine Rising(double x, double from = 0, double to = 12000) { return {{x, from, from / 10}, {x, to, to / 10}}; }
// One falling from the ridge at y 6000, on the other slope of a gable.
SegmentLine Falling(double x) { return {{x, 6000, 600}, {x, 12000, 0}}; }

// The numbers are places in the pick order, not positions on the roof; no bays give an empty
// string.
std::string Text(const std::vector<pvhub::RafterBay>& bays) {
    std::string text;
    for (const auto& bay : bays) text += std::to_string(bay.first) + ">" + std::to_string(bay.second) + " ";
    return text;
}

// A run of bays starts at whichever outer rafter was picked earlier. Picking x = 6000, 12000, 0
// gives "1>0 0>2 ", from 12000 over 6000 to 0. Rafters that only follow one another in the same
// line form no bay, and vertical ones, having no direction in plan, are joined as picked.
TEST(RafterBays, BaysJoinNeighboursAcrossTheRoofWhateverThePickOrder) {
    const struct {
        const char* what;
        std::vector<SegmentLine> rafters;
        const char* bays;
    } cases[] = {
        {"in order", {Rising(0), Rising(6000), Rising(12000)}, "0>1 1>2 "},
        {"in order the other way", {Rising(12000), Rising(6000), Rising(0)}, "0>1 1>2 "},
        {"the middle one last", {Rising(0), Rising(12000), Rising(6000)}, "0>2 2>1 "},
        {"the middle one first", {Rising(6000), Rising(0), Rising(12000)}, "1>0 0>2 "},
        {"the middle one first, the last one next", {Rising(6000), Rising(12000), Rising(0)}, "1>0 0>2 "},
        {"drawn either way", {Rising(0), {{12000, 12000, 1200}, {12000, 0, 0}}, Rising(6000)}, "0>2 2>1 "},
        {"gable, one slope after the other",
         {Rising(0, 0, 6000), Rising(6000, 0, 6000), Falling(0), Falling(6000)},
         "0>1 2>3 "},
        {"gable, frame after frame",
         {Rising(0, 0, 6000), Falling(0), Rising(6000, 0, 6000), Falling(6000)},
         "0>2 1>3 "},
        {"two pieces beside one rafter", {Rising(0), Rising(6000, 0, 6000), Rising(6000, 6000, 12000)}, "0>1 0>2 "},
        {"pieces on both sides", {Rising(0, 6000, 12000), Rising(6000), Rising(0, 0, 6000)}, "0>1 2>1 "},
        {"staggered: the nearest one", {Rising(0, 0, 5000), Rising(6000, 7000, 12000)}, "0>1 "},
        {"along each other only", {Rising(0, 0, 6000), Falling(0)}, ""},
        {"no length in plan: pick order",
         {{{0, 0, 0}, {0, 0, 10}}, {{5, 0, 0}, {5, 0, 10}}, {{2, 0, 0}, {2, 0, 10}}},
         "0>1 1>2 "},
        {"one rafter", {Rising(0)}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(pvhub::BaysAcrossRoof(c.rafters, 1.0)), c.bays) << c.what;
}

}  // namespace
