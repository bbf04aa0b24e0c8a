#pragma once
// Booleans that consume their second solid, solid vertices, and the box tests that
// decide whether points lie near a plane.

#include "acdb/extents.h"
#include "acge/ge_arrays.h"
#include "acge/plane.h"
#include "acrx/ac_array.h"
#include "acrx/error_status.h"

class AcDb3dSolid;

// result := result united with piece; piece is deleted (and nulled) whatever happens.
// An empty solid as result takes the piece; a null result fails. status receives the
// kernel's answer.
bool SolidUnite(AcDb3dSolid*& result, AcDb3dSolid*& piece, Acad::ErrorStatus* status = nullptr);
// result := result less piece; piece is deleted (and nulled).
bool SolidSubtract1(AcDb3dSolid*& result, AcDb3dSolid*& piece, Acad::ErrorStatus* status = nullptr);
// result := result united with, or less, every piece, in one kernel step. The pieces
// are deleted and the list emptied whatever happens. When the one step fails the
// pieces are taken one at a time, so one that the kernel cannot combine costs only
// itself; false (status: the last failure) when any failed or result is null.
bool SolidUniteAll(AcDb3dSolid*& result, AcArray<AcDb3dSolid*>& pieces, Acad::ErrorStatus* status = nullptr);
bool SolidSubtractAll(AcDb3dSolid*& result, AcArray<AcDb3dSolid*>& pieces, Acad::ErrorStatus* status = nullptr);

// A new solid of the volume the two share; null when they share none. first is
// consumed (deleted and nulled) whatever happens; second is left as it was. errors
// counts what went wrong: a missing or empty solid, a kernel failure (each gives
// null).
AcDb3dSolid* SolidIntersect(AcDb3dSolid*& first, const AcDb3dSolid* second, int& errors);

// How far two shapes may reach into each other and still only touch: the kernel's
// least tolerance, within which it takes two faces for one.
constexpr double kSolidsTouching = 1e-7;
// Whether the boxes lie apart along an axis, or touch there within kSolidsTouching: then
// solids in them share no volume, and their intersection is empty, as the kernel gives it.
bool BoxesShareNoVolume(const AcDbExtents& a, const AcDbExtents& b);

class CPvBrep {
public:
    // The solid's vertices appended; false for a null or empty solid.
    static bool GetSolidVertices(const AcDb3dSolid* solid, AcGePoint3dArray& vertices);
};

// The box around a plane: points whose signed distance to the plane lies in
// [below, above] along its normal.
class GeRelation {
public:
    // True when the extents reach into the box (some corner inside, or corners on
    // both sides of it).
    static bool IsExtentInterPlaneBox(const AcDbExtents& extents, const AcGePlane& plane, double below, double above);
    // True when some point lies in the box or the points lie on both sides of it.
    static bool IsPointsInterPlaneBox(const AcGePoint3dArray& points, const AcGePlane& plane, double below,
                                      double above);
};
