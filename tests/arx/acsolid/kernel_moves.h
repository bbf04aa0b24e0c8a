#pragma once
// Rigid moves the kernel tests put shapes through: a turn about an axis and a shift,
// applied as a location, the way the solid layer moves its solids.

#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

namespace kernel_test {

inline TopoDS_Shape Moved(const TopoDS_Shape& shape, const gp_Trsf& trsf) { return shape.Moved(TopLoc_Location(trsf)); }

// The turn by angle about the axis, then the shift.
inline gp_Trsf Turned(const gp_Ax1& axis, double angle, const gp_Vec& shift) {
    gp_Trsf turn;
    turn.SetRotation(axis, angle);
    gp_Trsf move;
    move.SetTranslation(shift);
    return move * turn;
}

}  // namespace kernel_test
