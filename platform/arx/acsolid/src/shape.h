#pragma once
// The kernel side of the solid layer: the boundary representation a region or solid
// holds, and the conversions and steps its operations share. Only this library's
// sources include it.

#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <Standard_Failure.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "acdb/extents.h"
#include "acge/matrix3d.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"
#include "acrx/ac_array.h"
#include "acrx/adesk.h"
#include "acrx/error_status.h"
#include "bytes_sum.h"
#include "draw_budget.h"

class AcDbCurve;
class AcDbObject;
class AcDbDwgFiler;
class AcGiWorldDraw;

namespace acsolid_detail {

// What the last drawing of a shape that was not drawn here as it always was left: its
// record, made apart, or its box (draw_budget.h). It stands for the shape it was made
// of, and is made again once the shape changes.
struct KeptDrawing {
    TopoDS_Shape of;
    std::shared_ptr<const RecordedDrawing> drawing;
    bool asBox = false;
};

class Shape {
public:
    TopoDS_Shape value;
    KeptDrawing drawn;
    // Whether the entity was said to be drawn as its box: once for the entity, whatever
    // its later shapes (an undo, a move back and forth).
    bool namedAsBox = false;
};

// What an operation answers when the kernel cannot carry it out (a boolean that
// fails, a sweep that would cross itself); the entity keeps its previous shape.
constexpr Acad::ErrorStatus kModelingFailure = Acad::eNotApplicable;

inline gp_Pnt toPnt(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }
inline gp_Vec toVec(const AcGeVector3d& v) { return {v.x, v.y, v.z}; }
inline gp_Dir toDir(const AcGeVector3d& v) { return {v.x, v.y, v.z}; }
inline AcGePoint3d toPoint(const gp_Pnt& p) { return {p.X(), p.Y(), p.Z()}; }
inline AcGeVector3d toVector(const gp_XYZ& v) { return {v.X(), v.Y(), v.Z()}; }

// Runs a kernel step; an exception from the kernel (or memory) becomes
// kModelingFailure, so none crosses the host API.
template <typename Step>
Acad::ErrorStatus guarded(Step&& step) noexcept {
    try {
        return step();
    } catch (const Standard_Failure&) {
        return kModelingFailure;
    } catch (const std::bad_alloc&) {
        return Acad::eOutOfMemory;
    } catch (const std::exception&) {
        return kModelingFailure;
    }
}

// Whether the shape holds at least one sub-shape of the kind and nothing of a
// lower dimension outside it (solids: no free faces, edges or vertices).
bool holdsOnly(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind);
// Each solid turned so that its faces point outwards.
TopoDS_Shape orientedSolids(const TopoDS_Shape& shape);

// The kernel's union, subtraction or intersection of two shapes; kModelingFailure
// when the kernel reports an error.
enum class Boolean { kUnite, kSubtract, kCommon };
Acad::ErrorStatus combined(Boolean operation, const TopoDS_Shape& a, const TopoDS_Shape& b, TopoDS_Shape& result);
// Counts one kernel boolean of the kind (acsolid::booleanCounts); combined() counts its
// own.
void countBoolean(Boolean operation);
// Counts one triangulation of a shape's faces for drawing (acsolid::meshesRun).
void countMesh();
// The same with every tool in one kernel step: a united with all of them, or less all
// of them (kCommon keeps what lies inside any tool).
Acad::ErrorStatus combined(Boolean operation, const TopoDS_Shape& a, const std::vector<TopoDS_Shape>& tools,
                           TopoDS_Shape& result);

// Rigid, mirror and uniform scale maps; eInvalidInput for others.
Acad::ErrorStatus transformed(const TopoDS_Shape& shape, const AcGeMatrix3d& xform, TopoDS_Shape& result);

double surfaceArea(const TopoDS_Shape& shape);
AcGePoint3d areaCentroid(const TopoDS_Shape& shape);
// The exact box, or (loose) a quick one that may be somewhat larger.
enum class Box { kExact, kLoose };
Acad::ErrorStatus boundingBox(const TopoDS_Shape& shape, AcDbExtents& extents, Box kind = Box::kExact);
// A length that reaches past the whole shape from the point in any direction (for
// half-spaces, cutting sheets and axes built around it).
double reachFrom(const TopoDS_Shape& shape, const AcGePoint3d& point);
// Every vertex once, in the order of the shape's traversal.
void vertexPoints(const TopoDS_Shape& shape, AcArray<AcGePoint3d>& points);
// Vertices (end), edge midpoints (mid), circle centres (centre).
void snapPoints(const TopoDS_Shape& shape, int osnapMode, AcArray<AcGePoint3d>& points);

// Each edge as a polyline; then, with faces, one shell of the triangulated faces (the
// triangulation counted, see acsolid::meshesRun), within what a drawing may cost
// (draw_budget.h): a shape past it is drawn as its box. The answer says so, and whether
// this is the first time the entity is drawn as its box.
enum class Drawn { kInFull, kAsBoxFirst, kAsBoxAgain };
Drawn drawShape(Shape& shape, AcGiWorldDraw* mode, bool faces);

// Says something of a body on the command line, naming the drawing's object it belongs
// to: the entity itself when it is one of the drawing's objects, or else the object that
// files it in its own record (a steel member's body), as a drawing file's read names an
// object it refuses. what is the sentence after the name.
void reportBody(const AcDbObject& body, const char* what);

// The shape as a byte count, the binary B-rep bytes and their checksum (a zero
// count alone for a null shape).
Acad::ErrorStatus fileOutShape(AcDbDwgFiler* filer, const TopoDS_Shape& shape);
// Reads what fileOutShape wrote. Bytes that fail their checksum or hold no B-rep of
// the kind are refused with eDwgObjectImproperlyRead, the shape left as it was.
Acad::ErrorStatus fileInShape(AcDbDwgFiler* filer, TopAbs_ShapeEnum kind, TopoDS_Shape& shape);
// The two halves of each, for a solid that keeps its filed bytes and makes its shape
// from them when it is first needed: the kernel's binary B-rep of a shape (empty for a
// null shape) and the shape in such bytes (eDwgObjectImproperlyRead when they hold no
// B-rep of the kind); the bytes filed with their count and checksum, and read back
// with both checked (eDwgObjectImproperlyRead when either fails, the bytes left as
// they were).
Acad::ErrorStatus shapeBytes(const TopoDS_Shape& shape, std::string& bytes);
Acad::ErrorStatus shapeFromBytes(const std::string& bytes, TopAbs_ShapeEnum kind, TopoDS_Shape& shape);
// The checksum filed beside the bytes is bytes_sum.h's. With sumLeftToRead, for a read
// that checks sums at its end (pending_sums.h), the bytes are read without their sum
// checked, which the caller leaves to the read once they stand where they stay.
Acad::ErrorStatus fileOutShapeBytes(AcDbDwgFiler* filer, const std::string& bytes, Adesk::UInt64 sum);
Acad::ErrorStatus fileInShapeBytes(AcDbDwgFiler* filer, std::string& bytes, Adesk::UInt64& sum,
                                   bool sumLeftToRead = false);

// The straight and circular edges of a line, arc, circle or polyline, in world
// coordinates and in the curve's order; closed is set when they form a loop.
Acad::ErrorStatus curveEdges(const AcDbCurve* curve, std::vector<TopoDS_Edge>& edges, bool& closed);
// The carrier normal a curve declares (polyline, arc, circle, line); zero for others.
AcGeVector3d declaredNormal(const AcDbCurve* curve);

// A planar face for each closed loop the curves form (closed curves alone, open ones
// joined end to end), each with its normal: the normal of the loop's plane, on the
// side of the normal its curves declare. The face's own normal is that normal.
struct PlanarFace {
    TopoDS_Face face;
    AcGeVector3d normal;
};
Acad::ErrorStatus facesFromCurves(const AcArray<void*>& curves, std::vector<PlanarFace>& faces);
// New lines, arcs and circles along the faces' boundaries; arcs turn about normal.
Acad::ErrorStatus boundaryCurves(const TopoDS_Shape& faces, const AcGeVector3d& normal, AcArray<void*>& curves);

}  // namespace acsolid_detail
