#include "shape.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GProp_GProps.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include "acdb/dwg_filer.h"
#include "acdb/filed_count.h"
#include "acdb/memory_filer.h"
#include "acdb/gi_world_draw.h"
#include "acsolid/boolean_fuzz.h"
#include "brep_reader.h"
#include "draw_apart.h"
#include "draw_budget.h"
#include "brep_writer.h"
#include "face_area.h"

namespace acsolid_detail {

namespace {

// Sub-shapes of a lower dimension than the kind, found outside any shape of the kind.
bool hasLooseParts(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
    for (TopAbs_ShapeEnum lower = TopAbs_ShapeEnum(kind + 1); lower <= TopAbs_VERTEX;
         lower = TopAbs_ShapeEnum(lower + 1)) {
        if (lower == TopAbs_WIRE) continue;
        if (TopExp_Explorer(shape, lower, kind).More()) return true;
    }
    return false;
}

// A size for drawing tolerances: the diagonal of the shape's box.
double shapeSize(const TopoDS_Shape& shape) {
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    return box.IsVoid() ? 1.0 : std::sqrt(box.SquareExtent());
}

void drawEdge(const TopoDS_Edge& edge, double deflection, DrawSink& sink) {
    if (BRep_Tool::Degenerated(edge)) return;
    BRepAdaptor_Curve curve(edge);
    std::vector<AcGePoint3d> points;
    if (curve.GetType() == GeomAbs_Line) {
        points = {toPoint(curve.Value(curve.FirstParameter())), toPoint(curve.Value(curve.LastParameter()))};
    } else {
        GCPnts_QuasiUniformDeflection sampler(curve, deflection);
        if (!sampler.IsDone()) return;
        for (int i = 1; i <= sampler.NbPoints(); ++i) points.push_back(toPoint(sampler.Value(i)));
    }
    sink.polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
}

// The faces' triangulations, meshed before (meshFaces), as one shell.
void drawFaces(const TopoDS_Shape& shape, DrawSink& sink) {
    std::vector<AcGePoint3d> nodes;
    std::vector<Adesk::Int32> faceList;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        const TopoDS_Face& face = TopoDS::Face(it.Current());
        TopLoc_Location location;
        const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, location);
        if (mesh.IsNull()) continue;
        const auto base = static_cast<Adesk::Int32>(nodes.size());
        for (int i = 1; i <= mesh->NbNodes(); ++i)
            nodes.push_back(toPoint(mesh->Node(i).Transformed(location.Transformation())));
        const bool reversed = face.Orientation() == TopAbs_REVERSED;
        for (int i = 1; i <= mesh->NbTriangles(); ++i) {
            int a = 0, b = 0, c = 0;
            mesh->Triangle(i).Get(a, b, c);
            if (reversed) std::swap(b, c);
            faceList.insert(faceList.end(), {3, base + a - 1, base + b - 1, base + c - 1});
        }
    }
    if (!faceList.empty())
        sink.shell(static_cast<Adesk::UInt32>(nodes.size()), nodes.data(), static_cast<Adesk::UInt32>(faceList.size()),
                   faceList.data());
}

// The drawing of a shape: its faces meshed first, then its edges and faces drawn; false,
// nothing drawn, when the mesh has more triangles than a drawing is given.
bool drawWithinLimits(const TopoDS_Shape& shape, bool faces, DrawSink& sink) {
    const double deflection = std::max(shapeSize(shape) * 1e-3, 1e-6);
    if (faces) {
        BRepMesh_IncrementalMesh mesher(shape, deflection, false, 0.5);
        if (placedTriangles(shape) > DrawLimits::kTriangles) return false;
    }
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    for (int i = 1; i <= edges.Extent(); ++i) drawEdge(TopoDS::Edge(edges(i)), deflection, sink);
    if (faces) drawFaces(shape, sink);
    return true;
}

// Draws a shape that is not plain (draw_budget.h) in a child process, keeping the
// record; false when it is not drawn within the limits.
bool drawApartKept(const TopoDS_Shape& shape, bool faces, KeptDrawing& kept) {
    auto drawing = std::make_shared<RecordedDrawing>();
    const auto draw = [&](RecordedDrawing& into) {
        bool within = false;
        if (guarded([&] {
                within = drawWithinLimits(shape, faces, into);
                return Acad::eOk;
            }) != Acad::eOk)
            throw std::runtime_error("the kernel failed to draw the shape");
        return within;
    };
    if (drawApart(draw, *drawing, DrawLimits::kApartSeconds, DrawLimits::kApartWallSeconds) != DrawnApart::kDrawn)
        return false;
    kept.drawing = std::move(drawing);
    return true;
}

// Bytes are filed in blocks, so a damaged count fails at the end of the data
// instead of asking for a buffer of that size.
constexpr Adesk::UInt32 kBlockSize = 1u << 16;

// How the kernel's binary B-rep begins; other bytes are refused before the kernel
// reads them (it reports a foreign header on the console).
constexpr std::string_view kBrepHeader = "\nOpen CASCADE Topology V";

}  // namespace

bool holdsOnly(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
    if (shape.IsNull() || !TopExp_Explorer(shape, kind).More() || hasLooseParts(shape, kind)) return false;
    // Faces of a region stand alone, not in the shells of a solid.
    for (TopAbs_ShapeEnum higher = TopAbs_SOLID; higher < kind; higher = TopAbs_ShapeEnum(higher + 1))
        if (TopExp_Explorer(shape, higher).More()) return false;
    return true;
}

TopoDS_Shape orientedSolids(const TopoDS_Shape& shape) {
    if (shape.ShapeType() == TopAbs_SOLID) {
        TopoDS_Solid solid = TopoDS::Solid(shape);
        BRepLib::OrientClosedSolid(solid);
        return solid;
    }
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next())
        builder.Add(compound, orientedSolids(it.Current()));
    return compound;
}

Acad::ErrorStatus combined(Boolean operation, const TopoDS_Shape& a, const std::vector<TopoDS_Shape>& tools,
                           TopoDS_Shape& result) {
    return guarded([&] {
        std::unique_ptr<BRepAlgoAPI_BooleanOperation> op;
        switch (operation) {
            case Boolean::kUnite: op = std::make_unique<BRepAlgoAPI_Fuse>(); break;
            case Boolean::kSubtract: op = std::make_unique<BRepAlgoAPI_Cut>(); break;
            case Boolean::kCommon: op = std::make_unique<BRepAlgoAPI_Common>(); break;
        }
        TopTools_ListOfShape arguments;
        arguments.Append(a);
        TopTools_ListOfShape toolList;
        for (const TopoDS_Shape& tool : tools) toolList.Append(tool);
        op->SetArguments(arguments);
        op->SetTools(toolList);
        op->SetFuzzyValue(acsolid::booleanFuzz());
        // Nothing asks what became of the arguments' pieces: no history is kept.
        op->SetToFillHistory(false);
        // Every solid this library makes faces outwards (solid_build.cpp), so the kernel
        // need not look for inverted ones: that was a tenth of a contact's intersection.
        op->SetCheckInverted(false);
        countBoolean(operation);
        op->Build();
        if (!op->IsDone() || op->HasErrors()) return kModelingFailure;
        result = op->Shape();
        return Acad::eOk;
    });
}

Acad::ErrorStatus combined(Boolean operation, const TopoDS_Shape& a, const TopoDS_Shape& b, TopoDS_Shape& result) {
    return combined(operation, a, std::vector<TopoDS_Shape>{b}, result);
}

Acad::ErrorStatus transformed(const TopoDS_Shape& shape, const AcGeMatrix3d& xform, TopoDS_Shape& result) {
    if (!xform.isUniScaledOrtho()) return Acad::eInvalidInput;
    return guarded([&] {
        gp_Trsf trsf;
        trsf.SetValues(xform(0, 0), xform(0, 1), xform(0, 2), xform(0, 3), xform(1, 0), xform(1, 1), xform(1, 2),
                       xform(1, 3), xform(2, 0), xform(2, 1), xform(2, 2), xform(2, 3));
        // Nothing moves: the shape stays free of a location the booleans would carry.
        if (shape.IsNull() || xform.isEqualTo(AcGeMatrix3d::kIdentity, AcGeContext::gTol)) {
            result = shape;
            return Acad::eOk;
        }
        // Rigid motions move the shape by its location; mirrors and scales rebuild
        // its geometry (the kernel decides).
        BRepBuilderAPI_Transform transform(shape, trsf, false);
        if (!transform.IsDone()) return kModelingFailure;
        result = transform.Shape();
        return Acad::eOk;
    });
}

double surfaceArea(const TopoDS_Shape& shape) { return shape.IsNull() ? 0.0 : facesArea(shape); }

AcGePoint3d areaCentroid(const TopoDS_Shape& shape) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(shape, props);
    return toPoint(props.CentreOfMass());
}

Acad::ErrorStatus boundingBox(const TopoDS_Shape& shape, AcDbExtents& extents, Box kind) {
    if (shape.IsNull()) return Acad::eInvalidExtents;
    return guarded([&] {
        Bnd_Box box;
        if (kind == Box::kExact)
            BRepBndLib::AddOptimal(shape, box, false, false);
        else
            BRepBndLib::Add(shape, box, false);
        if (box.IsVoid()) return Acad::eInvalidExtents;
        double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
        box.Get(x0, y0, z0, x1, y1, z1);
        extents = AcDbExtents();
        extents.addPoint({x0, y0, z0});
        extents.addPoint({x1, y1, z1});
        return Acad::eOk;
    });
}

double reachFrom(const TopoDS_Shape& shape, const AcGePoint3d& point) {
    AcDbExtents box;
    if (boundingBox(shape, box, Box::kLoose) != Acad::eOk) return 1.0;
    return 2.0 * (point.distanceTo(box.minPoint()) + point.distanceTo(box.maxPoint())) + 1.0;
}

void vertexPoints(const TopoDS_Shape& shape, AcArray<AcGePoint3d>& points) {
    if (shape.IsNull()) return;
    TopTools_IndexedMapOfShape vertices;
    TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
    for (int i = 1; i <= vertices.Extent(); ++i) points.append(toPoint(BRep_Tool::Pnt(TopoDS::Vertex(vertices(i)))));
}

void snapPoints(const TopoDS_Shape& shape, int osnapMode, AcArray<AcGePoint3d>& points) {
    if (shape.IsNull()) return;
    if (osnapMode == AcDb::kOsModeEnd) {
        vertexPoints(shape, points);
        return;
    }
    if (osnapMode != AcDb::kOsModeMid && osnapMode != AcDb::kOsModeCen) return;
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    for (int i = 1; i <= edges.Extent(); ++i) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
        if (BRep_Tool::Degenerated(edge)) continue;
        BRepAdaptor_Curve curve(edge);
        if (osnapMode == AcDb::kOsModeMid)
            points.append(toPoint(curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2)));
        else if (curve.GetType() == GeomAbs_Circle)
            points.append(toPoint(curve.Circle().Location()));
    }
}

Drawn drawShape(Shape& shape, AcGiWorldDraw* mode, bool faces) {
    if (shape.value.IsNull() || mode == nullptr) return Drawn::kInFull;
    WorldDrawSink sink(mode);
    KeptDrawing& kept = shape.drawn;
    if (!kept.of.IsNull() && kept.of.IsEqual(shape.value)) {
        kept.drawing->replay(sink);
        return kept.asBox ? Drawn::kAsBoxAgain : Drawn::kInFull;
    }
    kept = KeptDrawing();
    bool inFull = false;
    guarded([&] {
        switch (weighDrawing(shape.value, faces)) {
            case DrawWeight::kPlain:
                // A kernel failure part way leaves what was drawn, as it always did.
                if (faces) countMesh();
                inFull = true;
                inFull = drawWithinLimits(shape.value, faces, sink);
                return Acad::eOk;
            case DrawWeight::kUnsure:
                if (faces) countMesh();
                inFull = drawApartKept(shape.value, faces, kept);
                return Acad::eOk;
            case DrawWeight::kTooLarge: break;
        }
        return Acad::eOk;
    });
    if (inFull) {
        if (kept.drawing == nullptr) return Drawn::kInFull;
        kept.of = shape.value;
        kept.drawing->replay(sink);
        return Drawn::kInFull;
    }
    auto box = std::make_shared<RecordedDrawing>();
    guarded([&] {
        drawBox(shape.value, faces, *box);
        return Acad::eOk;
    });
    kept = {shape.value, box, true};
    box->replay(sink);
    const bool first = !shape.namedAsBox;
    shape.namedAsBox = true;
    return first ? Drawn::kAsBoxFirst : Drawn::kAsBoxAgain;
}

Acad::ErrorStatus shapeBytes(const TopoDS_Shape& shape, std::string& bytes) {
    bytes.clear();
    if (shape.IsNull()) return Acad::eOk;
    return guarded([&] {
        if (writeBrepBytes(shape, bytes)) return Acad::eOk;
        std::ostringstream stream(std::ios::binary);
        BinTools::Write(shape, stream, false, false, BinTools_FormatVersion_CURRENT);
        if (!stream) return kModelingFailure;
        bytes = stream.str();
        return Acad::eOk;
    });
}

Acad::ErrorStatus shapeFromBytes(const std::string& bytes, TopAbs_ShapeEnum kind, TopoDS_Shape& shape) {
    if (bytes.empty()) {
        shape.Nullify();
        return Acad::eOk;
    }
    TopoDS_Shape read;
    const Acad::ErrorStatus status = guarded([&] {
        readBrepBytes(bytes, read);
        return holdsOnly(read, kind) ? Acad::eOk : Acad::eDwgObjectImproperlyRead;
    });
    if (status != Acad::eOk) return status == Acad::eOutOfMemory ? status : Acad::eDwgObjectImproperlyRead;
    shape = read;
    return Acad::eOk;
}

Acad::ErrorStatus fileOutShapeBytes(AcDbDwgFiler* filer, const std::string& bytes, Adesk::UInt64 sum) {
    filer->writeUInt32(static_cast<Adesk::UInt32>(bytes.size()));
    for (std::size_t at = 0; at < bytes.size(); at += kBlockSize)
        filer->writeBytes(bytes.data() + at, std::min<std::size_t>(kBlockSize, bytes.size() - at));
    if (!bytes.empty()) filer->writeUInt64(sum);
    return filer->filerStatus();
}

Acad::ErrorStatus fileInShapeBytes(AcDbDwgFiler* filer, std::string& bytes, Adesk::UInt64& sum, bool sumLeftToRead) {
    Adesk::UInt32 size = 0;
    filer->readUInt32(&size);
    // The bytes are read in blocks, each behind a value of its own: no more than the
    // stream holds is ever set aside for them.
    if (acdbCheckedCount(filer, size, 1) != Acad::eOk) return filer->filerStatus();
    std::string read;
    read.reserve(size);
    while (read.size() < size) {
        const std::size_t block = std::min<std::size_t>(kBlockSize, size - read.size());
        const std::size_t at = read.size();
        read.resize(at + block);
        if (filer->readBytes(read.data() + at, block) != Acad::eOk) return filer->filerStatus();
    }
    Adesk::UInt64 filedSum = 0;
    if (size != 0) {
        if (filer->readUInt64(&filedSum) != Acad::eOk) return filer->filerStatus();
        // Bytes written in this process a moment ago were summed where they were made. The
        // kernel's reader trusts its input and can crash on damaged bytes, so bytes that
        // do not match their sum never reach it: a drawing file's read that checks them
        // at its end hands nothing to the kernel until then.
        const auto* memory = AcDbMemoryFiler::cast(filer);
        const bool summed = sumLeftToRead || (memory != nullptr && memory->writtenHere());
        if ((!summed && filedSum != shapeBytesSum(read)) || read.compare(0, kBrepHeader.size(), kBrepHeader) != 0)
            return Acad::eDwgObjectImproperlyRead;
    }
    bytes = std::move(read);
    sum = filedSum;
    return Acad::eOk;
}

Acad::ErrorStatus fileOutShape(AcDbDwgFiler* filer, const TopoDS_Shape& shape) {
    std::string bytes;
    if (const Acad::ErrorStatus status = shapeBytes(shape, bytes); status != Acad::eOk) return status;
    return fileOutShapeBytes(filer, bytes, shapeBytesSum(bytes));
}

Acad::ErrorStatus fileInShape(AcDbDwgFiler* filer, TopAbs_ShapeEnum kind, TopoDS_Shape& shape) {
    std::string bytes;
    Adesk::UInt64 sum = 0;
    if (const Acad::ErrorStatus status = fileInShapeBytes(filer, bytes, sum); status != Acad::eOk) return status;
    return shapeFromBytes(bytes, kind, shape);
}

}  // namespace acsolid_detail
