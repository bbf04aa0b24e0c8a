// Axis positions of entities, columns, walls and beams.

#include "PvEntities/ObjAxisPos.h"

#include <numbers>
#include <cmath>
#include <memory>

#include "PvToolbox/CalMethod.h"
#include "PvToolbox/DbTools.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/open_object.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "mfc/number_text.h"
#include "axis_grid.h"

using namespace pventities::axes;

namespace {

// Extension used when testing whether an axis, or one of its offsets, meets the entity.
constexpr double kExtension = 10.0;
// Reach of the partner search among crossing axes; SearchB uses the much shorter kNearRay for the
// others.
constexpr double kRayDistance = 100.0;
constexpr double kNearRay = 10.0;

// The mode sets which search runs first, how wide the crossing band is, and whether crossing axes
// are marked in the label.
enum class Mode { kColumn, kObject };

// The grid-cell search of one query.
class CellSearch {
public:
    // Meant for a single Run: the lists are not cleared, so a second call would add to the first
    // one's results. The entity is only borrowed and must outlive the search.
    CellSearch(const AcDbEntity* entity, const AcGePoint3d& reference, Mode mode)
        : entity_(entity), reference_(reference), mode_(mode) {}

    CString Run() {
        axes_ = CollectAxes();
        // The lists hold plain pointers into axes_, so the set must stay alive and unchanged as
        // long as they are used.
        for (const Axis& axis : *axes_) remaining_.push_back(&axis);
        FindCrossing();
        if (mode_ == Mode::kColumn) {
            SearchA();
            if (result_.size() < 4) SearchB();
        } else {
            SearchB();
            if (result_.size() < 4) SearchA();
            ReplaceRepeats();
        }
        return Labels();
    }

private:
    bool Full() const { return result_.size() >= 4; }

    // Axes crossing the entity, their offsets on both sides crossing it too.
    void FindCrossing() {
        // Half the width of the band the entity must span. An axis at x = 0 counts for an object
        // only if the curves at x = 180 and x = -180 are met as well; a column needs 30 each way.
        const double offset = mode_ == Mode::kColumn ? 30.0 : 180.0;
        for (auto it = remaining_.rbegin(); it != remaining_.rend();) {
            const Axis* axis = *it;
            // The entity may itself be one of the collected axes and must not count as crossing
            // itself.
            bool crosses = axis->id != entity_->objectId() && Meets(entity_, axis->curve.get(), kExtension);
            for (double side : {offset, -offset}) {
                if (!crosses) break;
                std::unique_ptr<AcDbCurve> parallel(PVToolKit::GetOffsetCurve(axis->curve.get(), side));
                crosses = parallel && Meets(entity_, parallel.get(), kExtension);
            }
            if (crosses) {
                crossing_.push_back(axis);
                // Erasing during a backward walk: next(it).base() is the forward position of the
                // current axis, and the iterator erase returns, turned back, points at the one
                // before it. Erasing B from A, B, C goes on with A.
                it = decltype(it)(remaining_.erase(std::next(it).base()));
            } else {
                ++it;
            }
        }
    }

    // With ignoreSelf the axis's own entries are skipped, so the question is whether another
    // parallel axis has been taken; without it, the axis being there already counts as well.
    bool HasParallel(const Axis* axis, bool ignoreSelf) const {
        for (const Axis* taken : result_) {
            if (ignoreSelf && taken == axis) continue;
            if (taken == axis || Parallel(*taken, *axis)) return true;
        }
        return false;
    }

    // Fills the result from the crossing axes, nearest first for a column and farthest first for
    // an object. Each direction not yet covered adds an axis and, if there is one and room is
    // left, its partner.
    void SearchA() {
        const bool ascending = mode_ == Mode::kColumn;
        for (const Axis* axis : SortedByDistance(crossing_, reference_, ascending)) {
            if (Full()) return;
            if (HasParallel(axis, false)) continue;
            result_.push_back(axis);
            AcGePoint3d foot;
            NearestPoint(*axis, reference_, foot);
            const AxisList candidates = SortedByDistance(crossing_, foot, ascending);
            if (const Axis* partner = PerpendicularPartner(axis, reference_, candidates, kRayDistance)) {
                if (!Full()) result_.push_back(partner);
            }
        }
    }

    void SearchB() {
        // Gathered in a list of its own because the next loop appends to result_, which must not
        // grow while it is being walked.
        const AxisList lonely = [&] {
            AxisList list;
            for (const Axis* axis : result_) {
                if (!HasParallel(axis, true)) list.push_back(axis);
            }
            return list;
        }();
        for (const Axis* axis : lonely) {
            // An axis without a parallel is entered again to stand for both lines of its family: A
            // and 1 at right angles become A, 1, A, 1.
            if (!Full()) result_.push_back(axis);
        }
        const AxisList sorted = SortedByDistance(remaining_, reference_, true);
        for (const Axis* axis : sorted) {
            if (Full()) return;
            if (HasParallel(axis, false)) continue;
            result_.push_back(axis);
            if (Full()) return;
            AcGePoint3d onAxis;
            axis->curve->getClosestPointTo(reference_, onAxis, true);
            // A reference lying on the axis shows no side on which to look for a partner, so the
            // axis is entered twice, as it is when no partner is found.
            const Axis* partner = onAxis.distanceTo(reference_) <= 1e-6
                                      ? nullptr
                                      : PerpendicularPartner(axis, reference_, sorted, kNearRay);
            result_.push_back(partner != nullptr ? partner : axis);
        }
    }

    // A repeated axis gives its later place to its partner among the crossing axes.
    void ReplaceRepeats() {
        // Starts at 1 because the first entry cannot repeat an earlier one. With B as the crossing
        // partner of A, the entries A, A, 1, 1 become A, B, 1, 1; a partner already in the result
        // is not used again.
        for (std::size_t i = 1; i < result_.size(); ++i) {
            const Axis* axis = result_[i];
            if (std::find(result_.begin(), result_.begin() + static_cast<long>(i), axis) ==
                result_.begin() + static_cast<long>(i))
                continue;
            AcGePoint3d foot;
            NearestPoint(*axis, reference_, foot);
            const Axis* partner =
                PerpendicularPartner(axis, reference_, SortedByDistance(crossing_, foot, true), kRayDistance);
            if (partner != nullptr && !Contains(result_, partner)) result_[i] = partner;
        }
    }

    CString Labels() const {
        if (result_.size() < 2) return CString();  // one axis makes no family
        AxisList family1, family2;
        const AcGeVector3d firstDirection = DirectionNear(*result_[0], reference_);
        std::size_t closest = 0;
        double best = std::numbers::pi;
        for (std::size_t i = 1; i < result_.size(); ++i) {
            const double angle = FoldedAngle(firstDirection, DirectionNear(*result_[i], reference_));
            if (angle < best) {
                best = angle;
                closest = i;
            }
        }
        // Looks for the axis closest in direction to the first, within 45 degrees. Directions of
        // 0, 90, 2 and 90 degrees pair entries 0 and 2 and leave 1 and 3 as the second family. Two
        // near-parallel axes leave that family empty, and its label too.
        if (closest != 0 && best < std::numbers::pi / 4) {
            for (std::size_t i = 0; i < result_.size(); ++i) {
                (i == 0 || i == closest ? family1 : family2).push_back(result_[i]);
            }
        } else if (result_.size() == 2) {
            family1 = {result_[0]};
            family2 = {result_[1]};
        } else {
            // No axis runs close to the first, so the order of the search decides: the last two
            // entries form the second family and the one or two before them the first.
            family1.assign(result_.begin(), result_.end() - 2);
            family2.assign(result_.end() - 2, result_.end());
        }
        return JoinOrdered(Label(family1), Label(family2));
    }

    CString Label(const AxisList& family) const {
        if (family.empty()) return CString();
        auto mark = [&](const Axis* axis) {
            return MarkedAxis{axis, mode_ == Mode::kObject && Contains(crossing_, axis)};
        };
        // Only the first two axes of a family are named; a single one is passed as both ends.
        return FamilyLabel(mark(family[0]), mark(family.size() > 1 ? family[1] : family[0]), crossing_);
    }

    const AcDbEntity* entity_;
    AcGePoint3d reference_;
    Mode mode_;
    AxisSet axes_;
    AxisList remaining_;
    AxisList crossing_;
    // Holds four entries at most, repeats included; their order matters to Labels.
    AxisList result_;
};

AcGePoint3d objectReference(const AcDbEntity* entity) {
    AcGePoint3d point = AcGePoint3d::kOrigin;
    AcDbExtents box;
    // Polylines and block references use the middle of their box: (0, 0, 0) to (10, 4, 0) gives
    // (5, 2, 0). A polyline without extents falls through to the curve's midpoint, and an entity
    // that fits neither case keeps the origin.
    if ((AcDbPolyline::cast(entity) != nullptr || AcDbBlockReference::cast(entity) != nullptr) &&
        entity->getGeomExtents(box) == Acad::eOk) {
        point = box.minPoint() + (box.maxPoint() - box.minPoint()) / 2.0;
    } else if (const AcDbCurve* curve = AcDbCurve::cast(entity)) {
        CalMethod::GetMidPoint(curve, point);
    }
    return point;
}

}  // namespace

Acad::ErrorStatus CIObjAxisPos::getObjectPosition(const AcDbEntity* entity, CString& text) {
    // Cleared before the null check, so a refused call does not leave an earlier answer in the
    // text.
    text.Empty();
    if (entity == nullptr) return Acad::eInvalidInput;
    text = CellSearch(entity, objectReference(entity), Mode::kObject).Run();
    return Acad::eOk;
}

Acad::ErrorStatus CIObjAxisPos::getObjectPosition(const AcDbObjectId& id, CString& text) {
    text.Empty();
    AcDbEntity* entity = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(entity, id, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    const Acad::ErrorStatus result = getObjectPosition(entity, text);
    // The entity is closed whatever the search returned; left open for read, it would block a
    // later open for write.
    entity->close();
    return result;
}

// Joins the two heights as in "_0~3000"; the order is the caller's, as low and high are not
// compared.
CString CIObjAxisPos::HeightRangeText(double low, double high) {
    // Built in one text: no sum of temporaries.
    CString text("_");
    text += pv::mfc::FixedText(low, 0);
    text += '~';
    text += pv::mfc::FixedText(high, 0);
    return text;
}

Acad::ErrorStatus CIObjAxisPos::GetColumnPosition(const AcDbEntity* entity, const AcGePoint3d& point, CString& text) {
    text.Empty();
    if (entity == nullptr) return Acad::eInvalidInput;
    // The shift of 1 in x and y takes the reference off axes through the column's point. For a
    // point on the axis x = 0 the distance becomes 1, so SearchB can still look for a partner.
    text = CellSearch(entity, point + AcGeVector3d(1, 1, 0), Mode::kColumn).Run();
    return Acad::eOk;
}

Acad::ErrorStatus CIObjAxisPos::GetWallOrBeamPosition(double width, const AcDbObjectId& id, CString& text) {
    AcDbCurve* curve = nullptr;
    // Any failed open, an object that is not a curve included, is reported as eWasErased, and the
    // text is left as it was.
    if (acdbOpenObject(curve, id, AcDb::kForRead) != Acad::eOk) return Acad::eWasErased;
    const Acad::ErrorStatus es = GetWallOrBeamPosition(width, curve, text);
    curve->close();
    return es;
}

Acad::ErrorStatus CIObjAxisPos::GetWallOrBeamPosition(double width, const AcDbHandle& handle, CString& text) {
    const AcDbObjectId id = Relation::GetObjectFromHandle(handle);
    // A handle that leads to no object is told apart from a failed open by its own status.
    if (id.isNull()) return Acad::eNotApplicable;
    return GetWallOrBeamPosition(width, id, text);
}
