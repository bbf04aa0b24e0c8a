// The kernel's binary B-rep (format 4, without triangulations or normals) written in
// one pass with flat indexes. The kernel's own writer gathers the same tables in
// node-based maps, an allocation for every sub-shape and curve, which made the first
// save of a drawing of many bodies wait mostly on it. The tables, their order and every
// byte are the kernel's: each table is filled in the order the kernel fills it (a shape's
// geometry before its sub-shapes, the shape itself after them) and the geometry records
// are written by the kernel's own record writers.

#include "brep_writer.h"

#include "address_map.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <charconv>
#include <sstream>
#include <string_view>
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
#include <Geom2d_Circle.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Curve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopLoc_ItemLocation.hxx>
#include <TopLoc_Location.hxx>
#include <TopLoc_SListNodeOfItemLocation.hxx>
#include <TopLoc_SListOfItemLocation.hxx>
#include <TopoDS.hxx>
#include <TopoDS_ListOfShape.hxx>
#include <TopoDS_TShape.hxx>
#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Trsf.hxx>

namespace acsolid_detail {

namespace {

static_assert(BinTools_FormatVersion_CURRENT == BinTools_FormatVersion_VERSION_4,
              "the writer makes the records of format 4");

// Raw records as the kernel's binary stream writes them on this machine: numbers in
// the processor's own byte order (the tests hold the two writers' bytes side by side).
// They are appended to a string in place: the kernel's stream took a guarded call through
// the C++ library's stream for every number, a tenth of the writing of a body.
static_assert(std::endian::native == std::endian::little, "records are written in little-endian order");
class Records {
public:
    void byte(int value) { bytes_.push_back(static_cast<char>(value)); }
    void flag(bool value) { byte(value ? 1 : 0); }
    void integer(int value) { raw(&value, sizeof value); }
    void real(double value) { raw(&value, sizeof value); }
    template <typename Triple>  // a point or a direction
    void triple(const Triple& p) {
        const double values[] = {p.X(), p.Y(), p.Z()};
        raw(values, sizeof values);
    }
    template <typename Pair>  // a point or a direction of the plane
    void pair(const Pair& p) {
        const double values[] = {p.X(), p.Y()};
        raw(values, sizeof values);
    }
    // The matrix row after row, each row's translation last.
    void transformation(const gp_Trsf& trsf) {
        double values[12];
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 4; ++column) values[(row - 1) * 4 + column - 1] = trsf.Value(row, column);
        raw(values, sizeof values);
    }
    // The text lines between the tables ("Curves 24").
    void text(std::string_view line) { bytes_.append(line); }
    void decimal(std::size_t value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        bytes_.append(digits, static_cast<std::size_t>(end - digits));
    }
    // A record of a kind of geometry the kernel's own record writers write.
    template <typename Write>
    void kernels(const Write& write) {
        std::ostringstream stream(std::ios::binary);
        BinTools_OStream out(stream);
        write(out);
        bytes_.append(stream.view());
    }
    void reserve(std::size_t size) { bytes_.reserve(size); }
    void clear() { bytes_.clear(); }
    std::size_t size() const { return bytes_.size(); }
    // Replaces the integer at the offset.
    void patch(std::size_t at, int value) { std::memcpy(bytes_.data() + at, &value, sizeof value); }
    int integerAt(std::size_t at) const {
        int value = 0;
        std::memcpy(&value, bytes_.data() + at, sizeof value);
        return value;
    }
    void append(const Records& other, std::size_t from, std::size_t to) {
        bytes_.append(other.bytes_, from, to - from);
    }
    void truncate(std::size_t size) { bytes_.resize(size); }
    const std::string& bytes() const { return bytes_; }
    // Gives back the room of a large shape's records (a thread's buffer keeps no more).
    void trim(std::size_t most) {
        if (bytes_.capacity() > most) std::string().swap(bytes_);
    }

private:
    void raw(const void* data, std::size_t size) { bytes_.append(static_cast<const char*>(data), size); }
    std::string bytes_;
};

// The records of the lines, circles, planes and cylinders most bodies are made of, written
// as the kernel's record writers write them (its tags, its fields in its order, through its
// stream). The kernel's writers guard each record with a handler every thread registers
// under one process-wide lock, which made threads writing bodies side by side wait on each
// other; other kinds of curve and surface still go to them.
void writeCurve2d(const opencascade::handle<Geom2d_Curve>& curve, Records& out) {
    const opencascade::handle<Standard_Type>& type = curve->DynamicType();
    if (type == STANDARD_TYPE(Geom2d_Line)) {
        const gp_Lin2d line = static_cast<const Geom2d_Line&>(*curve).Lin2d();
        out.byte(1);
        out.pair(line.Location());
        out.pair(line.Direction());
    } else if (type == STANDARD_TYPE(Geom2d_Circle)) {
        const gp_Circ2d circle = static_cast<const Geom2d_Circle&>(*curve).Circ2d();
        out.byte(2);
        out.pair(circle.Location());
        out.pair(circle.XAxis().Direction());
        out.pair(circle.YAxis().Direction());
        out.real(circle.Radius());
    } else {
        out.kernels([&](BinTools_OStream& stream) { BinTools_Curve2dSet::WriteCurve2d(curve, stream); });
    }
}

void writeCurve(const opencascade::handle<Geom_Curve>& curve, Records& out) {
    const opencascade::handle<Standard_Type>& type = curve->DynamicType();
    if (type == STANDARD_TYPE(Geom_Line)) {
        const gp_Lin line = static_cast<const Geom_Line&>(*curve).Lin();
        out.byte(1);
        out.triple(line.Location());
        out.triple(line.Direction());
    } else if (type == STANDARD_TYPE(Geom_Circle)) {
        const gp_Circ circle = static_cast<const Geom_Circle&>(*curve).Circ();
        out.byte(2);
        out.triple(circle.Location());
        out.triple(circle.Axis().Direction());
        out.triple(circle.XAxis().Direction());
        out.triple(circle.YAxis().Direction());
        out.real(circle.Radius());
    } else {
        out.kernels([&](BinTools_OStream& stream) { BinTools_CurveSet::WriteCurve(curve, stream); });
    }
}

// A plane's or a cylinder's placement: origin, axis, X and Y directions.
void writePlacement(const gp_Ax3& placement, Records& out) {
    out.triple(placement.Location());
    out.triple(placement.Direction());
    out.triple(placement.XDirection());
    out.triple(placement.YDirection());
}

void writeSurface(const opencascade::handle<Geom_Surface>& surface, Records& out) {
    const opencascade::handle<Standard_Type>& type = surface->DynamicType();
    if (type == STANDARD_TYPE(Geom_Plane)) {
        out.byte(1);
        writePlacement(static_cast<const Geom_Plane&>(*surface).Position(), out);
    } else if (type == STANDARD_TYPE(Geom_CylindricalSurface)) {
        const auto& cylinder = static_cast<const Geom_CylindricalSurface&>(*surface);
        out.byte(2);
        writePlacement(cylinder.Position(), out);
        out.real(cylinder.Radius());
    } else {
        out.kernels([&](BinTools_OStream& stream) { BinTools_SurfaceSet::WriteSurface(surface, stream); });
    }
}

// A shape's sub-shapes as its topology holds them. The kernel's iterator copies each one
// (two counted references taken and dropped, locked instructions that also keep the
// processor from reading ahead), and the walk is mostly waiting for memory: the shapes
// were built on other cores. The list is private to the topology and its iterator;
// an explicit instantiation may name a private member, which gives the walk a pointer to
// it, read in place.
template <TopoDS_ListOfShape TopoDS_TShape::*Member>
struct SubShapeList {
    friend const TopoDS_ListOfShape& subShapesOf(const TopoDS_TShape& shape) { return shape.*Member; }
};
template struct SubShapeList<&TopoDS_TShape::myShapes>;
const TopoDS_ListOfShape& subShapesOf(const TopoDS_TShape& shape);

// Asks for the first lines of an object ahead of its reading, so that the misses of a
// shape's parts overlap instead of following each other.
inline void readAhead(const void* object) {
    __builtin_prefetch(object);
    __builtin_prefetch(static_cast<const char*>(object) + 64);
}

// Numbers objects by address from 1 in the order they are first added (the kernel's
// indexed maps of handles and of location-free shapes number them so).
class AddressIndex {
public:
    explicit AddressIndex(std::size_t expected) : numbers_(expected) {}
    // The object's number; 0 when it was never added.
    int find(const void* key) const { return numbers_.find(key); }
    // Its number, a new one when it is new.
    int add(const void* key) {
        if (const int known = find(key)) return known;
        numbers_.put(key, ++count_);
        return count_;
    }
    int count() const { return count_; }

private:
    AddressMap numbers_;
    int count_ = 0;
};

// A table of geometry handles, numbered as the kernel numbers them. It keeps the
// address of each handle where the shape holds it (the shape outlives the writer), not a
// counted copy.
template <typename Geometry>
class GeometryTable {
public:
    explicit GeometryTable(std::size_t expected) : index_(expected) { items_.reserve(expected); }
    // The handle's number, a new one when it is new.
    int add(const opencascade::handle<Geometry>& geometry) {
        const int known = index_.count();
        const int number = index_.add(geometry.get());
        if (number > known) items_.push_back(&geometry);
        return number;
    }
    const std::vector<const opencascade::handle<Geometry>*>& items() const { return items_; }

private:
    AddressIndex index_;
    std::vector<const opencascade::handle<Geometry>*> items_;
};

// A location's list of steps (null for the identity), each step a datum and its power,
// private to the location and its list and reached the way the sub-shapes' list is, in
// place: a copy of a location or of a step takes and drops counted references, locked
// instructions on lines that the bodies' sub-shapes share and that every worker thread
// would pull to its core. Locations that share the list are the same location.
using StepNode = TopLoc_SListNodeOfItemLocation;
template <TopLoc_SListOfItemLocation TopLoc_Location::*Items,
          opencascade::handle<StepNode> TopLoc_SListOfItemLocation::*Node,
          opencascade::handle<TopLoc_Datum3D> TopLoc_ItemLocation::*Datum, int TopLoc_ItemLocation::*Power>
struct LocationSteps {
    friend const StepNode* stepsOf(const TopLoc_Location& location) { return ((location.*Items).*Node).get(); }
    friend const StepNode* nextStep(const StepNode* step) { return (step->Tail().*Node).get(); }
    friend const opencascade::handle<TopLoc_Datum3D>& datumOf(const StepNode* step) { return step->Value().*Datum; }
    friend int powerOf(const StepNode* step) { return step->Value().*Power; }
};
template struct LocationSteps<&TopLoc_Location::myItems, &TopLoc_SListOfItemLocation::myNode,
                              &TopLoc_ItemLocation::myDatum, &TopLoc_ItemLocation::myPower>;
const StepNode* stepsOf(const TopLoc_Location& location);
const StepNode* nextStep(const StepNode* step);
const opencascade::handle<TopLoc_Datum3D>& datumOf(const StepNode* step);
int powerOf(const StepNode* step);

// The kernel's table of locations: each new location after the elementary locations
// (one datum to the power 1) it is made of, numbered from 1 in that order. A location is
// known first by its list of steps; a list not met before is looked up by value, by the
// kernel's equality (the same data to the same powers, in the same order) worked out on
// the steps in place: the kernel's hash of a location copies its steps. A body's
// sub-shapes mostly carry the location of the one before, so the last one is kept.
class LocationTable {
public:
    void add(const TopLoc_Location& location) {
        const StepNode* steps = stepsOf(location);
        if (steps == nullptr || steps == lastSteps_) return;
        int index = known(steps);
        if (index == 0) index = inserted(location, steps);
        lastSteps_ = steps;
        lastIndex_ = index;
    }
    int find(const TopLoc_Location& location) {
        const StepNode* steps = stepsOf(location);
        if (steps == nullptr) return 0;
        if (steps == lastSteps_) return lastIndex_;
        const int index = known(steps);
        if (index > 0) {
            lastSteps_ = steps;
            lastIndex_ = index;
        }
        return index;
    }
    void write(Records& out) const {
        out.text("Locations ");
        out.decimal(items_.size());
        out.text("\n");
        for (const Item& item : items_) {
            if (nextStep(item.steps) == nullptr && powerOf(item.steps) == 1) {
                out.byte(1);
                out.transformation(item.location.Transformation());
                continue;
            }
            out.byte(2);
            for (const StepNode* step = item.steps; step != nullptr; step = nextStep(step)) {
                out.integer(elementary(datumOf(step).get()));
                out.integer(powerOf(step));
            }
            out.integer(0);
        }
    }

private:
    struct Item {
        TopLoc_Location location;
        const StepNode* steps;  // the location's own list, which it keeps
        std::uint64_t hash;
    };
    static std::uint64_t step(std::uint64_t hash, const void* datum, int power) {
        return (hash ^ reinterpret_cast<std::uintptr_t>(datum) ^ (static_cast<std::uint64_t>(power) << 48)) *
               0x9E3779B97F4A7C15ull;
    }
    static std::uint64_t hashOf(const StepNode* steps) {
        std::uint64_t hash = 0;
        for (; steps != nullptr; steps = nextStep(steps)) hash = step(hash, datumOf(steps).get(), powerOf(steps));
        return hash;
    }
    static bool sameSteps(const StepNode* a, const StepNode* b) {
        while (a != b) {  // lists that share their rest are equal from there on
            if (a == nullptr || b == nullptr || datumOf(a) != datumOf(b) || powerOf(a) != powerOf(b)) return false;
            a = nextStep(a);
            b = nextStep(b);
        }
        return true;
    }
    // The number of the location of these steps, 0 when it is not in the table yet.
    int numbered(const StepNode* steps, std::uint64_t hash) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].hash == hash && sameSteps(items_[i].steps, steps)) return static_cast<int>(i) + 1;
        return 0;
    }
    // The number of the elementary location of the datum, 0 when it is not in the table.
    int elementary(const TopLoc_Datum3D* datum) const {
        const std::uint64_t hash = step(0, datum, 1);
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const StepNode* steps = items_[i].steps;
            if (items_[i].hash == hash && datumOf(steps).get() == datum && powerOf(steps) == 1 &&
                nextStep(steps) == nullptr)
                return static_cast<int>(i) + 1;
        }
        return 0;
    }
    int known(const StepNode* steps) {
        if (const int index = byList_.find(steps)) return index;
        if (items_.empty()) return 0;
        const int index = numbered(steps, hashOf(steps));
        if (index > 0) byList_.put(steps, index);
        return index;
    }
    int numberedAnew(const TopLoc_Location& location) {
        const StepNode* steps = stepsOf(location);
        items_.push_back({location, steps, hashOf(steps)});
        return static_cast<int>(items_.size());
    }
    int inserted(const TopLoc_Location& location, const StepNode* steps) {
        for (const StepNode* at = steps; at != nullptr; at = nextStep(at))
            if (elementary(datumOf(at).get()) == 0) numberedAnew(TopLoc_Location(datumOf(at)));
        // A location of one datum to the power 1 is the elementary one just numbered.
        int index = numbered(steps, hashOf(steps));
        if (index == 0) index = numberedAnew(location);
        byList_.put(steps, index);
        return index;
    }

    std::vector<Item> items_;
    // The numbers of the lists of steps met so far.
    AddressMap byList_{16};
    const StepNode* lastSteps_ = nullptr;
    int lastIndex_ = 0;
};

// Gathers the tables and the shapes' records in one walk. A shape's geometry is added
// before its sub-shapes (its record kept aside meanwhile) and the shape, with its record,
// after them, as the kernel numbers them; a sub-shape is referred to by its number counted
// from the end of the table, which is known once the walk is over.
class Writer {
public:
    Writer() {
        shapeRecords_.reserve(1 << 13);
        references_.reserve(256);
    }

    // Adds the shape; false for a shape whose records this writer does not make as the
    // kernel does.
    bool add(const TopoDS_Shape& root) {
        if (addShape(root) < 0) return false;
        rootReference_ = {static_cast<int>(root.Orientation()), shapeIndex_.find(root.TShape().get()),
                          locations_.find(root.Location())};
        return true;
    }

    void write(Records& out) {
        // The sub-shapes' numbers from the end of the table.
        const int count = shapeIndex_.count();
        for (const std::size_t at : numberPositions_) shapeRecords_.patch(at, count - shapeRecords_.integerAt(at) + 1);
        for (const auto* curve : curves2d_.items()) readAhead(curve->get());
        for (const auto* curve : curves_.items()) readAhead(curve->get());
        for (const auto* surface : surfaces_.items()) readAhead(surface->get());
        out.text("\nOpen CASCADE Topology V4, (c) Open Cascade\n");
        locations_.write(out);
        table(out, "Curve2ds ", curves2d_.items(), writeCurve2d);
        table(out, "Curves ", curves_.items(), writeCurve);
        out.text("Polygon3D 0\nPolygonOnTriangulations 0\n");
        table(out, "Surfaces ", surfaces_.items(), writeSurface);
        out.text("Triangulations 0\n");
        out.text("\nTShapes ");
        out.decimal(static_cast<std::size_t>(count));
        out.text("\n");
        out.append(shapeRecords_, 0, shapeRecords_.size());
        out.byte(rootReference_.orientation);
        out.integer(count - rootReference_.number + 1);
        out.integer(rootReference_.location);
    }

private:
    template <typename Item, typename WriteItem>
    static void table(Records& out, std::string_view title, const std::vector<Item>& items, WriteItem writeItem) {
        out.text(title);
        out.decimal(items.size());
        out.text("\n");
        for (const Item& item : items) writeItem(*item, out);
    }

    struct Reference {
        int orientation = 0;
        int number = 0;
        int location = 0;
    };

    // The shape's number, or -1 when it is left to the kernel's writer.
    int addShape(const TopoDS_Shape& shape) {
        locations_.add(shape.Location());
        const TopoDS_TShape* key = shape.TShape().get();
        if (const int known = shapeIndex_.find(key)) return known;
        const std::size_t geometryAt = pending_.size();
        if (!addGeometry(shape)) return -1;
        const std::size_t geometryEnd = pending_.size();
        const std::size_t referencesAt = references_.size();
        const TopoDS_ListOfShape& parts = subShapesOf(*key);
        for (TopoDS_ListIteratorOfListOfShape it(parts); it.More(); it.Next()) readAhead(it.Value().TShape().get());
        for (TopoDS_ListIteratorOfListOfShape it(parts); it.More(); it.Next()) {
            const TopoDS_Shape& part = it.Value();
            const int number = addShape(part);
            if (number < 0) return -1;
            references_.push_back({static_cast<int>(part.Orientation()), number, locations_.find(part.Location())});
        }
        shapeRecords_.byte(static_cast<int>(shape.ShapeType()));
        shapeRecords_.append(pending_, geometryAt, geometryEnd);
        for (const bool flag : {shape.Free(), shape.Modified(), shape.Checked(), shape.Orientable(), shape.Closed(),
                                shape.Infinite(), shape.Convex()})
            shapeRecords_.flag(flag);
        for (std::size_t i = referencesAt; i < references_.size(); ++i) {
            shapeRecords_.byte(references_[i].orientation);
            numberPositions_.push_back(shapeRecords_.size());
            shapeRecords_.integer(references_[i].number);
            shapeRecords_.integer(references_[i].location);
        }
        shapeRecords_.byte('*');
        references_.resize(referencesAt);
        pending_.truncate(geometryAt);
        return shapeIndex_.add(key);
    }

    // Adds the shape's geometry to the tables and its record to the pending ones.
    bool addGeometry(const TopoDS_Shape& shape) {
        switch (shape.ShapeType()) {
            case TopAbs_VERTEX: {
                // Points on curves and surfaces are left to the kernel's writer.
                if (!static_cast<const BRep_TVertex*>(shape.TShape().get())->Points().IsEmpty()) return false;
                const TopoDS_Vertex& vertex = TopoDS::Vertex(shape);
                pending_.real(BRep_Tool::Tolerance(vertex));
                pending_.triple(static_cast<const BRep_TVertex*>(shape.TShape().get())->Pnt());
                pending_.byte(0);
                return true;
            }
            case TopAbs_EDGE: return addEdgeGeometry(static_cast<const BRep_TEdge*>(shape.TShape().get()));
            case TopAbs_FACE: {
                const auto* face = static_cast<const BRep_TFace*>(shape.TShape().get());
                // A face without a surface is written with its triangulation: the kernel's.
                if (face->Surface().IsNull()) return false;
                const int surface = surfaces_.add(face->Surface());
                locations_.add(face->Location());
                pending_.flag(face->NaturalRestriction());
                pending_.real(face->Tolerance());
                pending_.integer(surface);
                pending_.integer(locations_.find(face->Location()));
                pending_.byte(0);
                return true;
            }
            default: return true;
        }
    }

    bool addEdgeGeometry(const BRep_TEdge* edge) {
        pending_.real(edge->Tolerance());
        pending_.flag(edge->SameParameter());
        pending_.flag(edge->SameRange());
        pending_.flag(edge->Degenerated());
        for (BRep_ListIteratorOfListOfCurveRepresentation it(edge->Curves()); it.More(); it.Next())
            readAhead(it.Value().get());
        for (BRep_ListIteratorOfListOfCurveRepresentation it(edge->Curves()); it.More(); it.Next()) {
            const BRep_CurveRepresentation* curve = it.Value().get();
            double first = 0, last = 0;
            if (curve->IsCurve3D()) {
                if (curve->Curve3D().IsNull()) continue;
                const int index = curves_.add(curve->Curve3D());
                locations_.add(curve->Location());
                static_cast<const BRep_GCurve*>(curve)->Range(first, last);
                pending_.byte(1);
                pending_.integer(index);
                pending_.integer(locations_.find(curve->Location()));
                pending_.real(first);
                pending_.real(last);
            } else if (curve->IsCurveOnSurface()) {
                const bool closed = curve->IsCurveOnClosedSurface();
                if (curve->Surface().IsNull() || curve->PCurve().IsNull() || (closed && curve->PCurve2().IsNull()))
                    return false;
                const int surface = surfaces_.add(curve->Surface());
                const int pcurve = curves2d_.add(curve->PCurve());
                locations_.add(curve->Location());
                const int pcurve2 = closed ? curves2d_.add(curve->PCurve2()) : 0;
                static_cast<const BRep_GCurve*>(curve)->Range(first, last);
                pending_.byte(closed ? 3 : 2);
                pending_.integer(pcurve);
                if (closed) {
                    pending_.integer(pcurve2);
                    pending_.byte(static_cast<int>(curve->Continuity()));
                }
                pending_.integer(surface);
                pending_.integer(locations_.find(curve->Location()));
                pending_.real(first);
                pending_.real(last);
            } else if (curve->IsRegularity()) {
                if (curve->Surface().IsNull() || curve->Surface2().IsNull()) return false;
                const int surface = surfaces_.add(curve->Surface());
                locations_.add(curve->Location());
                const int surface2 = surfaces_.add(curve->Surface2());
                locations_.add(curve->Location2());
                pending_.byte(4);
                pending_.byte(static_cast<int>(curve->Continuity()));
                pending_.integer(surface);
                pending_.integer(locations_.find(curve->Location()));
                pending_.integer(surface2);
                pending_.integer(locations_.find(curve->Location2()));
            }
            // Polygons belong to triangulations, which are not written.
        }
        pending_.byte(0);
        return true;
    }

    LocationTable locations_;
    GeometryTable<Geom2d_Curve> curves2d_{64};
    GeometryTable<Geom_Curve> curves_{32};
    GeometryTable<Geom_Surface> surfaces_{16};
    AddressIndex shapeIndex_{64};
    // The records of shapes whose sub-shapes are being walked, innermost last.
    Records pending_;
    std::vector<Reference> references_;
    // The shapes' records in table order, and where the sub-shapes' numbers stand in them.
    Records shapeRecords_;
    std::vector<std::size_t> numberPositions_;
    Reference rootReference_;
};

}  // namespace

bool writeBrepBytes(const TopoDS_Shape& shape, std::string& bytes) {
    Writer writer;
    if (!writer.add(shape)) return false;
    // Made aside, in a buffer each thread keeps (its pages already touched): a kernel
    // exception on the way leaves the caller's bytes as they were, and the bytes kept
    // take no more room than they need.
    thread_local Records written;
    written.clear();
    writer.write(written);
    bytes.assign(written.bytes());
    written.trim(1u << 20);  // a large shape's room is not kept
    return true;
}

}  // namespace acsolid_detail
