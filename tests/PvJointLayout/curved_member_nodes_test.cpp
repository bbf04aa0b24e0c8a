// The shipped node definitions on members along arcs: each node kind on quarter, half
// and three-quarter circles turning either way, at a curve's start or its far end, on
// its side and at an arch's foot or crown, with sections of the three rolled H kinds.
// Each member is as long as its own curve less what the node's cut takes at the node's
// end, and the node has its plates and bolts, all worked out by hand below.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PvEntities/NodeParts.h"
#include "curved_nodes_fixture.h"

// Named: the names below would meet the other test files' in one build unit.
namespace curvednodes {

constexpr char kRidge[] = "钢结构\\门刚节点\\屋脊节点\\WJ-1";

// The node's figures: its plates (count and the first one's sizes) and bolts.
struct NodeParts {
    int plates;
    double length, width, thick;
    int bolts;
};

// An end plate JD-1 on a beam: as high as the beam between its flanges and a hole either
// way, 220 by 20, with two rows of M20 at three holes' pitch between two holes from the ends.
NodeParts EndPlate(const HSize& beam) {
    const double length = beam.h - 2 * beam.tf + 44;
    return {1, length, 220, 20, 2 * static_cast<int>(std::lround((length - 88) / 66 + 0.45))};
}

// The shear plate LJD-1: 160 long, as high as the shallower beam between its flanges less
// 20, 10 thick, with a row of M20 as the end plate's; the secondary beam stops 10 off the
// main beam's web.
NodeParts ShearPlate(const HSize& main, const HSize& secondary) {
    const double width = std::min(main.h - 2 * main.tf, secondary.h - 2 * secondary.tf) - 20;
    return {1, 160, width, 10, std::max(1, static_cast<int>(std::lround((width - 88) / 66 + 0.45)))};
}
double WebGap(const HSize& main) { return 10 + main.tw / 2; }

// The column base ZJ-1: a plate 200 larger than the section, 30 thick, four M24 anchors.
NodeParts BasePlate(const HSize& column) { return {1, column.h + 200, column.b + 200, 30, 4}; }

// What the ridge's plate takes of a rafter of radius `radius` rising to the crown at
// `kink` off level, its section's depth out from the arc's centre (`half` to its top):
// the vertical plane 20 off the crown meets the rafter's top, on the circle of radius
// radius + half about the centre radius * sin(kink) behind the crown, last.
double RidgeCut(double radius, double half, double kink) {
    return radius * (kPi / 2 - kink - std::acos((radius * std::sin(kink) + 20) / (radius + half)));
}

// The ridge WJ-1: two end plates a hole either way higher than the rafter and as wide, 20
// thick, bolted through by two rows of M20; each rafter cut 20 off the splice plane.
NodeParts RidgePlates(const HSize& rafter) {
    const double length = rafter.h + 88;
    return {2, length, rafter.b, 20, 2 * static_cast<int>(std::lround((length - 88) / 66 + 0.45))};
}

struct Case {
    const char* name;
    const char* node;
    std::vector<MemberCase> members;
    NodeParts parts;
};

// The rafters' kink at the ridge, and how far their centres lie from the crown.
constexpr double kKink = 0.05;
const double kCrownOffset = 6000 * std::sin(kKink);

TEST_F(CurvedMemberNodes, EachNodeKindOnArcsIsBilledAsItsOwnCurveStands) {
    const auto beam = Object::kSteelMainBeam;
    const auto secondary = Object::kSteelSecondaryBeam;
    const auto column = Object::kSteelColumn;
    // Beams of radius 3000 leaving the column's flange along +Y, or reaching it along -Y.
    // About +Z an arc's angle 0 lies along +X and it turns left; about -Z angle 0 lies
    // along -X and it turns right.
    const double r = 3000;
    const Case cases[] = {
        {"beam-to-column, a quarter turning left from the column",
         kBeamColumn,
         {Column(kHW300), Arc(beam, kHN400, {-r, 0, kLevel}, kUp, r, 0, kPi / 2, CutAlong(r, 100, PlateFace(kHW300)))},
         EndPlate(kHN400)},
        {"beam-to-column, a quarter turning right from the column",
         kBeamColumn,
         {Column(kHW300), Arc(beam, kHM294, {r, 0, kLevel}, kDown, r, 0, kPi / 2, CutAlong(r, 100, PlateFace(kHW300)))},
         EndPlate(kHM294)},
        // Its last quarter lies behind the plate's face and stays.
        {"beam-to-column, 270 degrees turning right from the column",
         kBeamColumn,
         {Column(kHN400),
          Arc(beam, kHW300, {r, 0, kLevel}, kDown, r, 0, 1.5 * kPi, CutAlong(r, 150, PlateFace(kHN400)))},
         EndPlate(kHW300)},
        {"beam-to-column, a half circle reaching the column at its far end",
         kBeamColumn,
         {Column(kHW300), Arc(beam, kHN400, {r, 0, kLevel}, kUp, r, 0, kPi, CutAlong(r, 100, PlateFace(kHW300)))},
         EndPlate(kHN400)},
        {"beam-to-column, a quarter turning right to the column at its far end",
         kBeamColumn,
         {Arc(beam, kHM294, {-r, 0, kLevel}, kDown, r, kPi / 2, kPi, CutAlong(r, 100, PlateFace(kHM294))),
          Column(kHM294)},
         EndPlate(kHM294)},
        // Secondary beams 4000 long framing radially into the middle of a quarter circle
        // of radius 6000 about the origin: the main beam stays whole.
        {"beam-to-beam, a secondary beam on the outer side",
         kBeamBeam,
         {Arc(beam, kHN400, {0, 0, kLevel}, kUp, 6000, 0, kPi / 2),
          Line(secondary, kHM294, {4242.640687, 4242.640687, kLevel}, {7071.067812, 7071.067812, kLevel},
               WebGap(kHN400))},
         ShearPlate(kHN400, kHM294)},
        {"beam-to-beam, a secondary beam on the inner side of an arc turning right",
         kBeamBeam,
         {Arc(beam, kHW300, {0, 0, kLevel}, kDown, 6000, kPi / 2, kPi),
          Line(secondary, kHM294, {4242.640687, 4242.640687, kLevel}, {1414.213562, 1414.213562, kLevel},
               WebGap(kHW300))},
         ShearPlate(kHW300, kHM294)},
        // A curved secondary beam reaching a straight main beam square to its web at its
        // far end, along -Y.
        {"beam-to-beam, a curved secondary beam at its far end",
         kBeamBeam,
         {Line(beam, kHN400, {-3000, 0, kLevel}, {3000, 0, kLevel}),
          Arc(secondary, kHM294, {r, 0, kLevel}, kUp, r, kPi / 2, kPi, CutAlong(r, 100, WebGap(kHN400)))},
         ShearPlate(kHN400, kHM294)},
        // Arches standing on their feet: about +Y angle 0 lies along -X, about -Y along +X,
        // and both rise from there. The base's cut is the foot's own plane.
        {"base, a straight column", kColumnBase, {Column(kHW300)}, BasePlate(kHW300)},
        {"base, an arch's foot at its start",
         kColumnBase,
         {Arc(column, kHW300, kOrigin, AcGeVector3d::kYAxis, r, 0, kPi - 0.3)},
         BasePlate(kHW300)},
        {"base, an arch's foot at its far end",
         kColumnBase,
         {Arc(column, kHN400, kOrigin, AcGeVector3d::kYAxis, r, 0.3, kPi)},
         BasePlate(kHN400)},
        {"base, an arch turning the other way",
         kColumnBase,
         {Arc(column, kHM294, kOrigin, -AcGeVector3d::kYAxis, r, 0, kPi / 2)},
         BasePlate(kHM294)},
        // Rafters of radius 6000 in the XZ plane, 60 degrees less the kink long, rising at
        // 0.05 off level to a pointed crown at x 0 (their centres 6000 sin 0.05 either
        // side); the splice plane stands upright through the crown, the plates' outer
        // faces 20 off it, beyond the top of each rafter's end (h/2 sin 0.05 off it).
        {"ridge, the right rafter running down from the crown",
         kRidge,
         {Arc(beam, kHN400, {kCrownOffset, 0, 0}, AcGeVector3d::kYAxis, 6000, kPi / 6, kPi / 2 - kKink,
              RidgeCut(6000, 200, kKink)),
          Arc(beam, kHN400, {-kCrownOffset, 0, 0}, AcGeVector3d::kYAxis, 6000, kPi / 2 + kKink, 5 * kPi / 6,
              RidgeCut(6000, 200, kKink))},
         RidgePlates(kHN400)},
        {"ridge, both rafters rising to the crown",
         kRidge,
         {Arc(beam, kHW300, {kCrownOffset, 0, 0}, AcGeVector3d::kYAxis, 6000, kPi / 6, kPi / 2 - kKink,
              RidgeCut(6000, 150, kKink)),
          Arc(beam, kHW300, {-kCrownOffset, 0, 0}, -AcGeVector3d::kYAxis, 6000, kPi / 6, kPi / 2 - kKink,
              RidgeCut(6000, 150, kKink))},
         RidgePlates(kHW300)},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<PvProfiledBar>> bars;
        std::vector<const PvProfiledBar*> picked;
        for (const MemberCase& member : c.members) {
            bars.push_back(BarOf(member));
            picked.push_back(bars.back().get());
        }
        const auto record = Place(c.node, picked);
        if (!record) {
            ADD_FAILURE() << c.name << ": no node\n" << jointtest::CommandLine();
            continue;
        }

        int plates = 0;
        for (int i = 0; i < record->GetPlateNum(); ++i) plates += record->GetPlate(i)->GetRealPlate() != nullptr;
        EXPECT_EQ(plates, c.parts.plates) << c.name;
        if (const PvSteelPlate* plate = record->GetPlateNum() > 0 ? record->GetPlate(0)->GetRealPlate() : nullptr) {
            EXPECT_NEAR(plate->GetLen(), c.parts.length, 1e-6) << c.name;
            EXPECT_NEAR(plate->GetWidth(), c.parts.width, 1e-6) << c.name;
            EXPECT_NEAR(plate->GetThick(), c.parts.thick, 1e-6) << c.name;
        }
        int bolts = record->GetBoltNum();
        for (int i = 0; i < record->GetBoltGroupNum(); ++i) {
            if (const PvBoltGroup* group = record->GetBoltGroup(i)->GetRealBoltGroup()) bolts += group->GetBoltNum();
        }
        EXPECT_EQ(bolts, c.parts.bolts) << c.name;

        // Each member with the node's record as the one being built: the cuts it holds
        // reach the bar at the end the node holds it by.
        for (int i = 0; i < record->GetMemberNum(); ++i) {
            const auto* member = dynamic_cast<const CBarMember*>(placer_->Matcher().GetRole(i).member);
            ASSERT_NE(member, nullptr) << c.name;
            const size_t index = std::find(picked.begin(), picked.end(), member->GetBar()) - picked.begin();
            ASSERT_LT(index, bars.size()) << c.name;
            PvProfiledBar& bar = *bars[index];
            bar.SetTempMemLocalize(record->GetMember(i));
            double length = -1;
            ASSERT_TRUE(bar.CalLength(length, *bar.GetSolidMode())) << c.name << ", member " << index;
            EXPECT_NEAR(length, c.members[index].length, 0.5) << c.name << ", member " << index;
            bar.SetTempMemLocalize(nullptr);
        }
    }
}

}  // namespace curvednodes
