// The kernel's binary B-rep (format 4, without triangulations or normals) written in
// one pass with flat indexes. The kernel's own writer gathers the same tables in
// node-based maps, an allocation for every sub-shape and curve, which made the first
// save of a drawing of many bodies wait mostly on it. The tables, their order and every
// byte are the kernel's: each table is filled in the order the kernel fills it (a shape's
// geometry before its sub-shapes, the shape itself after them) and the geometry records
// are written by the kernel's own record writers.

#include "brep_writer.h"

#include <cstdint>
#include <streambuf>
#include <utility>
#include <vector>

#include <BRep_CurveRepresentation.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <BinTools_Curve2dSet.hxx>
#include <BinTools_CurveSet.hxx>
#include <BinTools_FormatVersion.hxx>
#include <BinTools_OStream.hxx>
#include <BinTools_SurfaceSet.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopLoc_IndexedMapOfLocation.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_TShape.hxx>

namespace acsolid_detail {

namespace {

static_assert(BinTools_FormatVersion_CURRENT == BinTools_FormatVersion_VERSION_4,
              "the writer makes the records of format 4");

// Appends what a stream writes to a string, through a buffer of its own: the records
// are written a byte or a number at a time.
class StringSink : public std::streambuf {
public:
    explicit StringSink(std::string& out) : out_(out) { setp(buffer_, buffer_ + sizeof buffer_); }
    ~StringSink() override { drain(); }

protected:
    int_type overflow(int_type c) override {
        drain();
        if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    int sync() override {
        drain();
        return 0;
    }

private:
    void drain() {
        out_.append(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(buffer_, buffer_ + sizeof buffer_);
    }
    std::string& out_;
    char buffer_[4096];
};

// Numbers objects by address from 1 in the order they are first added (the kernel's
// indexed maps of handles and of location-free shapes number them so).
class AddressIndex {
public:
    // The object's number; 0 when it was never added.
    int find(const void* key) const {
        if (slots_.empty()) return 0;
        for (std::size_t at = slot(key);; at = (at + 1) & (slots_.size() - 1)) {
            if (slots_[at].key == key) return slots_[at].index;
            if (slots_[at].key == nullptr) return 0;
        }
    }
    // Its number, a new one when it is new.
    int add(const void* key) {
        if (const int known = find(key)) return known;
        if (static_cast<std::size_t>(count_ + 1) * 2 > slots_.size()) grow();
        std::size_t at = slot(key);
        while (slots_[at].key != nullptr) at = (at + 1) & (slots_.size() - 1);
        slots_[at] = {key, ++count_};
        return count_;
    }
    int count() const { return count_; }

private:
    struct Slot {
        const void* key = nullptr;
        int index = 0;
    };
    std::size_t slot(const void* key) const {
        const auto bits = reinterpret_cast<std::uintptr_t>(key);
        return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (slots_.size() - 1);
    }
    void grow() {
        // Room at first for the sub-shapes or curves of a member's body.
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 256 : old.size() * 2, Slot{});
        for (const Slot& filled : old) {
            if (filled.key == nullptr) continue;
            std::size_t at = slot(filled.key);
            while (slots_[at].key != nullptr) at = (at + 1) & (slots_.size() - 1);
            slots_[at] = filled;
        }
    }
    std::vector<Slot> slots_;
    int count_ = 0;
};

// A table of geometry handles, numbered as the kernel numbers them.
template <typename Geometry>
class GeometryTable {
public:
    void add(const opencascade::handle<Geometry>& geometry) {
        const int known = index_.count();
        if (index_.add(geometry.get()) > known) items_.push_back(geometry);
    }
    int find(const opencascade::handle<Geometry>& geometry) const { return index_.find(geometry.get()); }
    const std::vector<opencascade::handle<Geometry>>& items() const { return items_; }

private:
    AddressIndex index_;
    std::vector<opencascade::handle<Geometry>> items_;
};

// The kernel's table of locations: each new location after the elementary locations
// it is made of.
class LocationTable {
public:
    void add(const TopLoc_Location& location) {
        if (location.IsIdentity() || map_.FindIndex(location) > 0) return;
        TopLoc_Location rest = location;
        do {
            map_.Add(TopLoc_Location(rest.FirstDatum()));
            rest = rest.NextLocation();
        } while (!rest.IsIdentity());
        map_.Add(location);
    }
    int find(const TopLoc_Location& location) const {
        return location.IsIdentity() ? 0 : map_.FindIndex(location);
    }
    void write(std::ostream& text, BinTools_OStream& out) const {
        text << "Locations " << map_.Extent() << "\n";
        for (int i = 1; i <= map_.Extent(); ++i) {
            const TopLoc_Location& location = map_(i);
            TopLoc_Location rest = location.NextLocation();
            if (rest.IsIdentity() && location.FirstPower() == 1) {
                out << static_cast<Standard_Byte>(1) << location.Transformation();
                continue;
            }
            out << static_cast<Standard_Byte>(2);
            out << map_.FindIndex(TopLoc_Location(location.FirstDatum())) << location.FirstPower();
            while (!rest.IsIdentity()) {
                out << map_.FindIndex(TopLoc_Location(rest.FirstDatum())) << rest.FirstPower();
                rest = rest.NextLocation();
            }
            out << 0;
        }
    }

private:
    TopLoc_IndexedMapOfLocation map_;
};

class Writer {
public:
    // False for a shape whose records this writer does not make as the kernel does.
    bool add(const TopoDS_Shape& shape) {
        if (shape.IsNull()) return true;
        locations_.add(shape.Location());
        const TopoDS_TShape* key = shape.TShape().get();
        if (shapeIndex_.find(key) != 0) return true;
        if (!addGeometry(shape)) return false;
        for (TopoDS_Iterator it(shape, false, false); it.More(); it.Next())
            if (!add(it.Value())) return false;
        shapeIndex_.add(key);
        // Kept without its location; its sub-shapes' records do not depend on either.
        shapes_.push_back(shape.Location().IsIdentity() ? shape : shape.Located(TopLoc_Location()));
        return true;
    }

    void write(const TopoDS_Shape& root, std::string& bytes) {
        StringSink sink(bytes);
        std::ostream text(&sink);
        BinTools_OStream out(text);
        text << "\nOpen CASCADE Topology V4, (c) Open Cascade\n";
        locations_.write(text, out);
        text << "Curve2ds " << curves2d_.items().size() << "\n";
        for (const auto& curve : curves2d_.items()) BinTools_Curve2dSet::WriteCurve2d(curve, out);
        text << "Curves " << curves_.items().size() << "\n";
        for (const auto& curve : curves_.items()) BinTools_CurveSet::WriteCurve(curve, out);
        text << "Polygon3D 0\nPolygonOnTriangulations 0\n";
        text << "Surfaces " << surfaces_.items().size() << "\n";
        for (const auto& surface : surfaces_.items()) BinTools_SurfaceSet::WriteSurface(surface, out);
        text << "Triangulations 0\n";
        text << "\nTShapes " << shapes_.size() << "\n";
        for (const TopoDS_Shape& shape : shapes_) {
            out << static_cast<Standard_Byte>(shape.ShapeType());
            writeGeometry(shape, out);
            for (const bool flag : {shape.Free(), shape.Modified(), shape.Checked(), shape.Orientable(),
                                    shape.Closed(), shape.Infinite(), shape.Convex()})
                out << static_cast<Standard_Byte>(flag ? 1 : 0);
            for (TopoDS_Iterator it(shape, false, false); it.More(); it.Next()) writeReference(it.Value(), out);
            out << static_cast<Standard_Byte>('*');
        }
        writeReference(root, out);
        text.flush();
        sink.pubsync();
    }

private:
    bool addGeometry(const TopoDS_Shape& shape) {
        switch (shape.ShapeType()) {
            case TopAbs_VERTEX:
                // Points on curves and surfaces are left to the kernel's writer.
                return static_cast<const BRep_TVertex*>(shape.TShape().get())->Points().IsEmpty();
            case TopAbs_EDGE:
                return addEdgeGeometry(static_cast<const BRep_TEdge*>(shape.TShape().get()));
            case TopAbs_FACE: {
                const auto* face = static_cast<const BRep_TFace*>(shape.TShape().get());
                // A face without a surface is written with its triangulation: the kernel's.
                if (face->Surface().IsNull()) return false;
                surfaces_.add(face->Surface());
                locations_.add(face->Location());
                return true;
            }
            default:
                return true;
        }
    }

    bool addEdgeGeometry(const BRep_TEdge* edge) {
        for (BRep_ListIteratorOfListOfCurveRepresentation it(edge->Curves()); it.More(); it.Next()) {
            const Handle(BRep_CurveRepresentation)& curve = it.Value();
            if (curve->IsCurve3D()) {
                if (curve->Curve3D().IsNull()) continue;
                curves_.add(curve->Curve3D());
                locations_.add(curve->Location());
            } else if (curve->IsCurveOnSurface()) {
                const bool closed = curve->IsCurveOnClosedSurface();
                if (curve->Surface().IsNull() || curve->PCurve().IsNull() || (closed && curve->PCurve2().IsNull()))
                    return false;
                surfaces_.add(curve->Surface());
                curves2d_.add(curve->PCurve());
                locations_.add(curve->Location());
                if (closed) curves2d_.add(curve->PCurve2());
            } else if (curve->IsRegularity()) {
                if (curve->Surface().IsNull() || curve->Surface2().IsNull()) return false;
                surfaces_.add(curve->Surface());
                locations_.add(curve->Location());
                surfaces_.add(curve->Surface2());
                locations_.add(curve->Location2());
            }
            // Polygons belong to triangulations, which are not written.
        }
        return true;
    }

    void writeGeometry(const TopoDS_Shape& shape, BinTools_OStream& out) const {
        switch (shape.ShapeType()) {
            case TopAbs_VERTEX: {
                const TopoDS_Vertex& vertex = TopoDS::Vertex(shape);
                out << BRep_Tool::Tolerance(vertex) << BRep_Tool::Pnt(vertex);
                out << static_cast<Standard_Byte>(0);
                break;
            }
            case TopAbs_EDGE:
                writeEdgeGeometry(static_cast<const BRep_TEdge*>(shape.TShape().get()), out);
                break;
            case TopAbs_FACE: {
                const auto* face = static_cast<const BRep_TFace*>(shape.TShape().get());
                out << static_cast<Standard_Byte>(BRep_Tool::NaturalRestriction(TopoDS::Face(shape)) ? 1 : 0);
                out << face->Tolerance() << surfaces_.find(face->Surface()) << locations_.find(face->Location());
                out << static_cast<Standard_Byte>(0);
                break;
            }
            default:
                break;
        }
    }

    void writeEdgeGeometry(const BRep_TEdge* edge, BinTools_OStream& out) const {
        out << edge->Tolerance();
        for (const bool flag : {edge->SameParameter(), edge->SameRange(), edge->Degenerated()})
            out << static_cast<Standard_Byte>(flag ? 1 : 0);
        for (BRep_ListIteratorOfListOfCurveRepresentation it(edge->Curves()); it.More(); it.Next()) {
            const Handle(BRep_CurveRepresentation)& curve = it.Value();
            double first = 0, last = 0;
            if (curve->IsCurve3D()) {
                if (curve->Curve3D().IsNull()) continue;
                static_cast<const BRep_GCurve*>(curve.get())->Range(first, last);
                out << static_cast<Standard_Byte>(1) << curves_.find(curve->Curve3D())
                    << locations_.find(curve->Location()) << first << last;
            } else if (curve->IsCurveOnSurface()) {
                static_cast<const BRep_GCurve*>(curve.get())->Range(first, last);
                const bool closed = curve->IsCurveOnClosedSurface();
                out << static_cast<Standard_Byte>(closed ? 3 : 2) << curves2d_.find(curve->PCurve());
                if (closed)
                    out << curves2d_.find(curve->PCurve2()) << static_cast<Standard_Byte>(curve->Continuity());
                out << surfaces_.find(curve->Surface()) << locations_.find(curve->Location()) << first << last;
            } else if (curve->IsRegularity()) {
                out << static_cast<Standard_Byte>(4) << static_cast<Standard_Byte>(curve->Continuity());
                out << surfaces_.find(curve->Surface()) << locations_.find(curve->Location());
                out << surfaces_.find(curve->Surface2()) << locations_.find(curve->Location2());
            }
        }
        out << static_cast<Standard_Byte>(0);
    }

    // Orientation, the shape's number counted from the end of the table, location.
    void writeReference(const TopoDS_Shape& shape, BinTools_OStream& out) const {
        const int count = static_cast<int>(shapes_.size());
        out << static_cast<Standard_Byte>(shape.Orientation());
        out << count - shapeIndex_.find(shape.TShape().get()) + 1 << locations_.find(shape.Location());
    }

    LocationTable locations_;
    GeometryTable<Geom2d_Curve> curves2d_;
    GeometryTable<Geom_Curve> curves_;
    GeometryTable<Geom_Surface> surfaces_;
    AddressIndex shapeIndex_;
    std::vector<TopoDS_Shape> shapes_;
};

}  // namespace

bool writeBrepBytes(const TopoDS_Shape& shape, std::string& bytes) {
    Writer writer;
    if (!writer.add(shape)) return false;
    // Made aside: a kernel exception on the way leaves the caller's bytes as they were.
    std::string written;
    writer.write(shape, written);
    bytes.swap(written);
    return true;
}

}  // namespace acsolid_detail
