#pragma once
// Enumerations shared by the geometry classes.

namespace AcGe {

// The concrete kind of a geometric entity, for type tests without run-time type information.
enum EntityId {
    kEntity2d,
    kCurve2d,
    kLinearEnt2d,
    kLine2d,
    kLineSeg2d,
    kCircArc2d,
    kEntity3d,
    kCurve3d,
    kLinearEnt3d,
    kLine3d,
    kLineSeg3d,
    kCircArc3d,
};

// Why an operation on degenerate input did nothing.
enum ErrorCondition {
    kOk,
    k0This,  // this vector has zero length
    k0Arg1,  // the first argument has zero length
    kDegenerateGeometry  // points or vectors do not span what the operation needs
};

}  // namespace AcGe
