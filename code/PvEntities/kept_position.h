#pragma once
// An object's position text kept with the object. The grid search is a function of
// what it is given (the numbers of the object's plan box or centre line, and its
// heights) and of the grid axes alone: a text found from the same numbers, bit for bit,
// under the same revision of the axes is the text the search would find again. A
// calculation asks every object for its position in every run, and each answer walks
// every axis; an object that did not move, under axes that did not change, is answered
// from what it keeps.

#include <array>
#include <cstddef>
#include <functional>

#include "acdbgeom/curve.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"
#include "mfc/cstring.h"

namespace pventities {

// The numbers a position is worked out from.
class PositionInputs {
public:
    static constexpr std::size_t kMost = 20;
    PositionInputs& Add(double value);
    PositionInputs& Add(bool value) { return Add(value ? 1.0 : 0.0); }
    PositionInputs& Add(const AcGePoint3d& point) { return Add(point.x).Add(point.y).Add(point.z); }
    PositionInputs& Add(const AcGeVector3d& vector) { return Add(vector.x).Add(vector.y).Add(vector.z); }
    // Equal when of the same count and equal bit for bit (so -0 differs from 0, and a
    // NaN equals the same NaN).
    bool operator==(const PositionInputs& other) const;
    // A hash of the numbers' bits, equal for equal inputs.
    std::size_t Hash() const;

private:
    std::array<double, kMost> values_{};
    std::size_t count_ = 0;
};

// What a position query gives: the grid text when the search set one (a query that
// leaves its caller's text alone sets none), and the height range that follows it.
struct PositionText {
    bool gridSet = false;
    CString grid;
    CString heights;
    // The caller's text as the query leaves it.
    void ApplyTo(CString& text) const;
};

// The grid part of a position searched from a plan figure alone (a rectangle, or a
// line laid on the plan), given by its numbers: the search is a function of them and of
// the axes. Within an AxesUnchangedScope the answer for equal numbers, bit for bit, is
// searched once and shared by every object that asks (members stacked floor above floor
// stand in one grid cell), and forgotten when the outermost scope ends; outside a scope
// `search` answers each time.
struct PlanGrid {
    bool set = false;  // whether the search set the text (see PositionText::gridSet)
    CString text;
};
PlanGrid SharedPlanGrid(const PositionInputs& plan, const std::function<PlanGrid()>& search);
// The grid part of a plan rectangle's position (a column's or a node's plan box) from
// its lowest and highest corner, shared so.
PlanGrid PlanRectangleGrid(double lowX, double lowY, double highX, double highY);
// The grid part of a member's position along its centre line laid on the plan, shared
// so when that is a line; another curve is searched each time.
PlanGrid PlanLineGrid(const AcDbCurve& projected);

// The revision of the grid axes as they now are (see axes::CollectAxes); within an
// AxesUnchangedScope, as the scope read it first.
unsigned long long AxesRevision();

class KeptPosition {
public:
    // The text for the inputs: the kept one when it was worked out from equal inputs
    // under the axes' current revision, else `work`'s, kept when the axes did not change
    // meanwhile. The reference holds until the next call.
    template <class Work>
    const PositionText& Find(const PositionInputs& inputs, Work work) {
        const unsigned long long axes = AxesRevision();
        if (known_ && axes_ == axes && inputs_ == inputs) return text_;
        text_ = work();
        Keep(inputs, axes);
        return text_;
    }

private:
    // Keeps text_ as the answer to the inputs when the axes are still of that revision.
    void Keep(const PositionInputs& inputs, unsigned long long axes);

    bool known_ = false;
    unsigned long long axes_ = 0;
    PositionInputs inputs_;
    PositionText text_;
};

}  // namespace pventities
