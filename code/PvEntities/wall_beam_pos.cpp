// Axis position of a wall or beam along its axis curve: the axis it lies on (or the
// nearest end axis) and the axes at its ends. A member along an arc is read along the
// axis that holds its ends (arc_member_pos.h) where there is one, a straight member ending
// on an arc axis by the axes that hold its ends, one with a free end in a curved grid by
// the axes it lies on and between.

#include <numbers>
#include <cmath>
#include <memory>
#include <optional>

#include "PvEntities/ObjAxisPos.h"
#include "PvToolbox/CalMethod.h"
#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "arc_member_pos.h"
#include "axis_grid.h"

using namespace pventities::axes;

namespace {

constexpr double kShortestMember = 10.0;
constexpr double kWallRayDistance = 100.0;

// A polyline's first piece, the line or arc a polyline member is placed by.
std::unique_ptr<AcDbCurve> firstPiece(const AcDbPolyline& outline) {
    AcDbVoidPtrArray pieces;
    if (outline.explode(pieces) != Acad::eOk || pieces.isEmpty()) return nullptr;
    std::unique_ptr<AcDbCurve> first(AcDbCurve::cast(static_cast<AcDbEntity*>(pieces[0])));
    for (int i = 1; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
    return first;
}

double pointToAxis(const Axis& axis, const AcGePoint3d& point) { return DistanceTo(axis, point); }

class WallSearch {
public:
    WallSearch(double width, const AcDbCurve* member) : member_(member), reach_(OnAxisReach(width)) {
        member_->getStartPoint(start_);
        member_->getEndPoint(end_);
        CalMethod::GetMidPoint(member_, mid_);
        memberDirection_ =
            CalMethod::GetCurveDirect(member_, start_, memberDirection_) ? memberDirection_ : AcGeVector3d(0, 0, 0);
    }

    CString Run() {
        axes_ = CollectAxes();
        Classify();
        if (ends_.empty()) {
            allOutside_ = true;
            ends_ = interiors_;
            interiors_.clear();
        }
        if (ends_.empty() && onAxis_ == nullptr) return CString();
        ends_ = SortedByDistance(ends_, mid_, true);
        interiors_ = SortedByDistance(interiors_, mid_, false);
        const Axis* q = onAxis_ != nullptr ? onAxis_ : ends_.front();
        AxisList endsCrossing, endsOther, interiorCrossing, interiorOther;
        Split(ends_, q, endsCrossing, endsOther);
        Split(interiors_, q, interiorCrossing, interiorOther);

        // Label 2: the first end axis crossing Q and the next one along Q.
        MarkedAxis r2a, r2b;
        bool label2Outside = allOutside_;
        AxisList crossingPool = endsCrossing;
        if (crossingPool.empty()) {
            crossingPool = interiorCrossing;
            label2Outside = true;
        }
        if (!crossingPool.empty()) {
            r2a = {crossingPool.front(), label2Outside};
            r2b = {AlongPartner(q, r2a.axis, crossingPool), label2Outside};
            if (r2b.axis == nullptr) r2b = Farthest(interiorCrossing, r2a.axis);
        }

        // Label 1: Q and, without an on-axis, the next end axis along R.
        MarkedAxis r1a{q, allOutside_}, r1b;
        if (onAxis_ == nullptr && r2a.axis != nullptr) {
            r1b = {AlongPartner(r2a.axis, q, endsOther), allOutside_};
            if (r1b.axis == nullptr) r1b = Farthest(interiorOther, q);
        }
        if (r1b.axis == nullptr) r1b = r1a;
        if (r2b.axis == nullptr) r2b = r2a;

        const AxisList reference = onAxis_ != nullptr ? AxisList{onAxis_} : AxisList{};
        const CString label1 = FamilyLabel(r1a, r1b, reference);
        const CString label2 = r2a.axis != nullptr ? FamilyLabel(r2a, r2b, reference) : CString();
        if (label1.IsEmpty() || label2.IsEmpty()) return label1 + label2;
        if (onAxis_ != nullptr) return label1 + "/" + label2;
        const double angle = FoldedAngle(memberDirection_, DirectionNear(*q, mid_));
        return angle < std::numbers::pi / 6 ? label1 + "/" + label2 : label2 + "/" + label1;
    }

private:
    double DistanceToMember(const Axis& axis) const {
        const bool twoArcs = AcDbArc::cast(member_) != nullptr && AcDbArc::cast(axis.curve.get()) != nullptr;
        if (twoArcs) return Meets(member_, axis.curve.get(), reach_) ? 0.0 : pointToAxis(axis, mid_);
        if (Meets(member_, axis.curve.get(), 0.0)) return 0.0;
        double nearest = std::min({pointToAxis(axis, start_), pointToAxis(axis, end_), pointToAxis(axis, mid_)});
        AcGePoint3d axisStart, axisEnd, onMember;
        axis.curve->getStartPoint(axisStart);
        axis.curve->getEndPoint(axisEnd);
        for (const AcGePoint3d& p : {axisStart, axisEnd}) {
            if (member_->getClosestPointTo(p, onMember) == Acad::eOk)
                nearest = std::min(nearest, onMember.distanceTo(p));
        }
        return nearest;
    }

    void Classify() {
        for (const Axis& axis : *axes_) {
            if (axis.length < kShortestAxis) continue;
            const double toMember = DistanceToMember(axis);
            AcGePoint3d towards = start_;
            if (const AcDbArc* arc = AcDbArc::cast(axis.curve.get())) {
                const AcGeVector3d out = start_ - arc->center();
                if (!out.isZeroLength()) towards = arc->center() + out.normal() * arc->radius();
            }
            const double angle = FoldedAngle(memberDirection_, DirectionNear(axis, towards));
            if (angle < kOnAxisAngle && toMember < reach_) {
                if (onAxis_ == nullptr) onAxis_ = &axis;
                continue;
            }
            if (toMember > 1.0 || pointToAxis(axis, start_) < reach_ || pointToAxis(axis, end_) < reach_) {
                ends_.push_back(&axis);
            } else {
                interiors_.push_back(&axis);
            }
        }
    }

    void Split(const AxisList& list, const Axis* q, AxisList& crossing, AxisList& other) const {
        for (const Axis* axis : list) {
            if (axis == q) continue;
            (Meets(axis->curve.get(), q->curve.get(), kCrossExtension) ? crossing : other).push_back(axis);
        }
    }

    // The first candidate met by a ray along `along` from its point nearest the middle
    // of the member, running away from where `along` meets `from`.
    const Axis* AlongPartner(const Axis* along, const Axis* from, const AxisList& candidates) const {
        AcGePoint3d foot;
        if (!NearestPoint(*along, mid_, foot)) return nullptr;
        AcGePoint3dArray meeting;
        std::unique_ptr<AcDbCurve> longer(PVToolKit::ExtendCurve(along->curve.get(), kCrossExtension));
        const AcDbCurve* carrier = longer ? longer.get() : along->curve.get();
        if (carrier->intersectWith(from->curve.get(), AcDb::kExtendArg, meeting) != Acad::eOk || meeting.isEmpty()) {
            return nullptr;
        }
        AcGeVector3d direction = DirectionNear(*along, foot);
        if ((foot - meeting[0]).dotProduct(direction) < 0) direction = -direction;
        return RayPartner(from, foot, direction, candidates, kWallRayDistance);
    }

    // The candidate farthest from the axis's point nearest the member's middle, marked
    // outside; none when there are no candidates.
    MarkedAxis Farthest(const AxisList& candidates, const Axis* from) const {
        AcGePoint3d foot;
        if (candidates.empty() || !NearestPoint(*from, mid_, foot)) return {};
        return {SortedByDistance(candidates, foot, false).front(), true};
    }

    const AcDbCurve* member_;
    double reach_;
    AcGePoint3d start_, end_, mid_;
    AcGeVector3d memberDirection_;
    AxisSet axes_;
    const Axis* onAxis_ = nullptr;
    AxisList ends_, interiors_;
    bool allOutside_ = false;
};

}  // namespace

Acad::ErrorStatus CIObjAxisPos::GetWallOrBeamPosition(double width, const AcDbCurve* curve, CString& text) {
    if (curve == nullptr || CalMethod::getLengthOfCurve(curve) < kShortestMember) return Acad::eNotApplicable;
    // A member along an arc is read along the axis it runs on, from end to end; a straight
    // one ending on an arc axis, or with a free end in a curved grid, by the axes it lies on
    // and between.
    std::optional<CString> found;
    if (const AcDbArc* arc = AcDbArc::cast(curve)) found = ArcMemberPosition(width, *arc);
    if (const AcDbLine* line = AcDbLine::cast(curve)) found = StraightMemberPosition(width, *line);
    if (found) {
        text = *found;
        return Acad::eOk;
    }
    // The member's own curve: a line or an arc (a polyline's first piece).
    const AcDbPolyline* outline = AcDbPolyline::cast(curve);
    const std::unique_ptr<AcDbCurve> piece = outline != nullptr ? firstPiece(*outline) : nullptr;
    const AcDbCurve* member = outline != nullptr ? piece.get() : curve;
    if (member == nullptr) return Acad::eNotApplicable;
    text = WallSearch(width, member).Run();
    return Acad::eOk;
}
