// A node's cut on a nearly closed ring beam takes the end of the ring the node holds and
// nothing else: rings of 330 to 359 degrees at 3000 leave a column (HW300*300) square to
// its flange turning right, or come round to it turning left, or leave one column and
// come round to a second standing at the ring's far end, its flange square to the ring
// there. Each end plate JD-1's outer face stands 170 from its column's axis square to the
// ring's end and meets the outer flange tip first, on the circle of radius r + b/2: it
// takes r asin(170 / (r + b/2)) along the ring's middle. The plane runs through the
// ring's centre, so the ring's other end, back beside the node, lies behind it too and
// keeps its steel. Two narrow H sizes, radii from the section's depth to 10 000.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/SteelNode.h"
#include "acdb/open_object.h"
#include "curved_nodes_fixture.h"

// Inside the curved nodes' names, which come before the other test files' in one build
// unit.
namespace curvednodes::rings {

const HSize kHN300{"热轧H型钢（窄翼缘）", "HN300*150", 300, 150, 6.5, 9};
const HSize kHN600{"热轧H型钢（窄翼缘）", "HN600*200", 600, 200, 11, 17};

// The ends of the ring held by a node.
enum class Held { kStart, kEnd, kBoth };

class RingNodeCuts : public CurvedMemberNodes {
protected:
    void SetUp() override {
        CurvedMemberNodes::SetUp();
        InsertSize(*type_, kHN300);
        InsertSize(*type_, kHN600);
    }

    // The ring in the drawing (the nodes filed on it find it there), not closed for good:
    // the drawing keeps it.
    PvProfiledBar* Appended(std::unique_ptr<PvProfiledBar> bar) {
        PvProfiledBar* kept = bar.get();
        append(bar.release());
        return kept;
    }

    // The node's record of the ring: its member record whose role the ring plays.
    CMemberLocalize* RecordOf(const CNodeLocalize& node, const PvProfiledBar* ring) const {
        for (int i = 0; i < node.GetMemberNum(); ++i) {
            const auto* member = dynamic_cast<const CBarMember*>(placer_->Matcher().GetRole(i).member);
            if (member != nullptr && member->GetBar() == ring) return node.GetMember(i);
        }
        return nullptr;
    }

    // Files the node with its record on the ring, as placing it in the drawing does.
    void File(std::unique_ptr<CNodeLocalize> record, CMemberLocalize& member, PvProfiledBar* ring) {
        PvProfiledBar* open = nullptr;
        ASSERT_EQ(acdbOpenObject(open, ring->objectId(), AcDb::kForWrite), Acad::eOk);
        member.SetRealMember(open);
        auto* node = new PvSteelNode();
        node->SetNodeLocalize(record.release());
        open->AddMemberLocalize(append(node));
        open->close();
    }

    // The ring's length once the nodes at its ends held have cut it; negative when a node
    // is not placed.
    double CutLength(const HSize& size, double radius, double degrees, Held held) {
        const double sweep = degrees * kPi / 180;
        // About -Z angle 0 lies along -X: the ring leaves the origin along +Y turning
        // right. About +Z angle pi lies along -X: it comes round to the origin along -Y.
        const MemberCase path =
            held == Held::kEnd ? Arc(Object::kSteelMainBeam, size, {radius, 0, kLevel}, kUp, radius, kPi - sweep, kPi)
                               : Arc(Object::kSteelMainBeam, size, {radius, 0, kLevel}, kDown, radius, 0, sweep);
        // Hung from the top middle of its section, as a beam is drawn: its section
        // reaches 309 from its path.
        std::unique_ptr<PvProfiledBar> hung = BarOf(path);
        hung->SetInsPtInfo(3, 0, 0, 0);
        PvProfiledBar* ring = Appended(std::move(hung));
        const auto first = BarOf(Column(kHW300));
        std::unique_ptr<CNodeLocalize> record = Place(kBeamColumn, {first.get(), ring});
        CMemberLocalize* member = record ? RecordOf(*record, ring) : nullptr;
        if (member == nullptr) return -1;
        std::unique_ptr<PvProfiledBar> second;
        if (held == Held::kBoth) {
            File(std::move(record), *member, ring);
            // The second column at the ring's far end, turned so that the ring meets its
            // flange square.
            const AcDbCurve* curve = ring->GetObjectPos()->AsProfilePos()->GetCurve();
            AcGePoint3d end;
            AcGeVector3d along;
            double endParam = 0;
            curve->getEndPoint(end);
            curve->getEndParam(endParam);
            curve->getFirstDeriv(endParam, along);
            second = BarOf(Line(Object::kSteelColumn, kHW300, {end.x, end.y, 0}, {end.x, end.y, 3600}));
            auto* turned = new ObjXBLIPos();
            const AcDbLine axis({end.x, end.y, 0}, {end.x, end.y, 3600});
            turned->SetCurve(&axis);
            turned->SetAngle(std::atan2(along.y, along.x) * 180 / kPi - 90);
            second->SetObjectPos(turned);
            record = Place(kBeamColumn, {second.get(), ring});
            member = record ? RecordOf(*record, ring) : nullptr;
            if (member == nullptr) return -1;
        }
        ring->SetTempMemLocalize(member);
        double length = -1;
        if (!ring->CalLength(length, *ring->GetSolidMode())) length = -1;
        ring->SetTempMemLocalize(nullptr);
        return length;
    }
};

TEST_F(RingNodeCuts, EachNodeTakesItsOwnEndOfANearlyClosedRing) {
    const struct {
        Held held;
        const char* name;
        int cuts;
    } ends[] = {{Held::kStart, "at its start", 1}, {Held::kEnd, "at its end", 1}, {Held::kBoth, "at both ends", 2}};
    for (const HSize* size : {&kHN300, &kHN600}) {
        for (const double radius : {size->h, 1500.0, 3000.0, 10000.0}) {
            for (const double degrees : {330.0, 340.0, 350.0, 355.0, 359.0}) {
                for (const auto& end : ends) {
                    const std::string name = std::string(size->name) + ", R " + std::to_string(std::lround(radius)) +
                                             ", " + std::to_string(std::lround(degrees)) + " degrees, a node " +
                                             end.name;
                    const double whole = radius * degrees * kPi / 180;
                    const double cut = CutAlong(radius, size->b / 2, PlateFace(kHW300));
                    EXPECT_NEAR(CutLength(*size, radius, degrees, end.held), whole - end.cuts * cut, 0.5) << name;
                }
            }
        }
    }
}

}  // namespace curvednodes::rings
