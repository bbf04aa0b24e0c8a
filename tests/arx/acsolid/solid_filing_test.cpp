#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BinTools.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BezierCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Elips.hxx>

#include "acdb/gi_recording_draw.h"
#include "acdb/memory_filer.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "bytes_sum.h"
#include "crafted_brep.h"
#include "solid_test_shapes.h"

using namespace solid_test;
using pv::fuzz::UnderCompounds;
using pv::fuzz::WithTableNumber;

namespace {

// The typed items of an entity's own fields.
std::vector<std::string> Filed(const AcDbObject& object, AcDbMemoryFiler& filer) {
    EXPECT_EQ(object.dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    return filer.recordedSequence();
}

// A solid's stream with other shape bytes under the checksum of the first ones.
std::string WithShapeBytes(const std::string& stream, const std::string& bytes) {
    AcDbMemoryFiler original;
    original.setBuffer(stream);
    Adesk::UInt32 count = 0;
    original.readUInt32(&count);
    std::string skipped(count, '\0');
    original.readBytes(skipped.data(), count);
    Adesk::UInt64 sum = 0;
    original.readUInt64(&sum);
    AcDbMemoryFiler filer;
    filer.writeUInt32(static_cast<Adesk::UInt32>(bytes.size()));
    filer.writeBytes(bytes.data(), bytes.size());
    filer.writeUInt64(sum);
    return filer.buffer();
}

// A solid's stream of shape bytes under their own checksum: bytes made to pass.
std::string WithSummedShapeBytes(const std::string& bytes) {
    AcDbMemoryFiler filer;
    filer.writeUInt32(static_cast<Adesk::UInt32>(bytes.size()));
    // In blocks of 64 KiB, as a solid files them.
    constexpr std::size_t kBlock = 1 << 16;
    for (std::size_t at = 0; at < bytes.size(); at += kBlock)
        filer.writeBytes(bytes.data() + at, std::min(kBlock, bytes.size() - at));
    filer.writeUInt64(acsolid_detail::shapeBytesSum(bytes));
    return filer.buffer();
}

// The stream of a region's normal.
std::string NormalItem() {
    AcDbMemoryFiler filer;
    filer.writeVector3d(AcGeVector3d::kZAxis);
    return filer.buffer();
}

// The B-rep bytes an entity files (after a region's normal).
std::string BrepOf(const AcDbEntity& entity) {
    AcDbMemoryFiler filer;
    entity.dwgOutFields(&filer);
    filer.rewind();
    AcGeVector3d normal;
    if (AcDbRegion::cast(&entity) != nullptr) filer.readVector3d(&normal);
    Adesk::UInt32 count = 0;
    filer.readUInt32(&count);
    std::string bytes(count, '\0');
    EXPECT_EQ(filer.readBytes(bytes.data(), count), Acad::eOk);
    return bytes;
}

// Reads bytes made to pass their checksum into a solid: the shape they hold is refused
// when first needed, which leaves the solid empty and says so.
void ExpectRefusedWhenFirstNeeded(const std::string& bytes) {
    AcDbMemoryFiler filer;
    filer.setBuffer(WithSummedShapeBytes(bytes));
    AcDb3dSolid read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    AcCommandLineTranscript::instance().clear();
    EXPECT_EQ(AreaOf(read), 0.0);
    EXPECT_TRUE(read.isNull());
    EXPECT_NE(AcCommandLineTranscript::instance().take().find("cannot be read and is left empty"), std::string::npos);
}

// The solid's stream, read into `read`, which holds the shape only as those bytes until
// it is first needed.
std::string ReadBack(const AcDb3dSolid& solid, AcDb3dSolid& read) {
    AcDbMemoryFiler written;
    EXPECT_EQ(solid.dwgOutFields(&written), Acad::eOk);
    AcDbMemoryFiler filer;
    filer.setBuffer(written.buffer());
    EXPECT_EQ(read.dwgInFields(&filer), Acad::eOk);
    return written.buffer();
}

}  // namespace

TEST(SolidFiling, TheShapeIsALengthPrefixedByteString) {
    AcDb3dSolid solid;
    solid.createFrustum(10, 3, 3, 1);
    auto region = RegionOf(*Rectangle(4, 6));
    struct Case {
        const AcDbEntity* written;
        std::vector<std::string> head;
    };
    for (const Case& c : {Case{&solid, {}}, Case{region.get(), {"Vector3d (0, 0, 1)"}}}) {
        AcDbMemoryFiler filer;
        const std::vector<std::string> items = Filed(*c.written, filer);
        ASSERT_EQ(items.size(), c.head.size() + 3);
        EXPECT_TRUE(std::equal(c.head.begin(), c.head.end(), items.begin()));
        const std::string count = items[c.head.size()];
        ASSERT_EQ(count.rfind("UInt32 ", 0), 0u) << count;
        EXPECT_EQ(items[c.head.size() + 1], "Bytes " + count.substr(7));
        EXPECT_EQ(items.back().rfind("UInt64 ", 0), 0u);  // the bytes' checksum

        std::unique_ptr<AcDbEntity> read(AcDbEntity::cast(c.written->isA()->create()));
        ASSERT_EQ(read->dwgInFields(&filer), Acad::eOk);
        EXPECT_TRUE(filer.atEnd());
        AcDbMemoryFiler again;
        const std::vector<std::string> readItems = Filed(*read, again);
        EXPECT_TRUE(std::equal(items.begin(), items.end() - 1, readItems.begin()));  // the shape's flags may differ
        EXPECT_EQ(BrepOf(*read).size(), BrepOf(*c.written).size());
    }
    std::unique_ptr<AcDb3dSolid> copy(AcDb3dSolid::cast(solid.clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(AreaOf(*copy), AreaOf(solid), 1e-9);

    // An empty solid files a zero count and reads back empty.
    AcDb3dSolid empty;
    AcDbMemoryFiler filer;
    EXPECT_EQ(Filed(empty, filer), (std::vector<std::string>{"UInt32 0"}));
    auto full = std::make_unique<AcDb3dSolid>();
    full->createBox(1, 1, 1);
    ASSERT_EQ(full->dwgInFields(&filer), Acad::eOk);
    EXPECT_TRUE(full->isNull());
}

TEST(SolidFiling, BytesThatHoldNoShapeOfTheKindAreRefused) {
    AcDb3dSolid box;
    box.createBox(1, 2, 3);
    AcDbMemoryFiler solidStream;
    box.dwgOutFields(&solidStream);
    const std::string solid = solidStream.buffer();
    const std::string brep = BrepOf(box);
    AcDbMemoryFiler regionStream;
    RegionOf(*Rectangle(4, 6))->dwgOutFields(&regionStream);

    std::mt19937 random(7);
    std::string noise(4000, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    std::string spoiled = brep;
    for (std::size_t i = brep.size() / 3; i < brep.size(); i += 7) spoiled[i] = static_cast<char>(spoiled[i] ^ 0x5A);

    struct Case {
        const char* name;
        std::string stream;
        bool region;
    };
    const Case cases[] = {
        {"noise", WithShapeBytes(solid, noise), false},
        {"noise after the kernel's header", WithShapeBytes(solid, brep.substr(0, 40) + noise), false},
        {"spoiled", WithShapeBytes(solid, spoiled), false},
        {"cut short", WithShapeBytes(solid, brep.substr(0, brep.size() / 2)), false},
        {"no checksum", solid.substr(0, solid.size() - 9), false},
        {"count past the end", solid.substr(0, solid.size() - 20), false},
        // A sound B-rep of the other kind (a solid keeps such bytes unread: see below).
        {"a solid for a region", NormalItem() + solid, true},
    };
    for (const Case& c : cases) {
        AcDbMemoryFiler filer;
        filer.setBuffer(c.stream);
        if (c.region) {
            auto kept = RegionOf(*Rectangle(1, 1));
            EXPECT_NE(kept->dwgInFields(&filer), Acad::eOk) << c.name;
            EXPECT_NEAR(AreaOf(*kept), 1.0, 1e-12) << c.name;
        } else {
            AcDb3dSolid kept;
            kept.createSphere(1.0);
            EXPECT_NE(kept.dwgInFields(&filer), Acad::eOk) << c.name;
            EXPECT_NEAR(AreaOf(kept), 4 * std::numbers::pi, 1e-9) << c.name;
        }
    }
}

// A solid keeps the bytes it reads and makes its shape from them when first needed:
// filed out again unchanged they are the same bytes, read or not.
TEST(SolidFiling, ReadBytesAreFiledOutAgainAsTheyCame) {
    AcDb3dSolid box;
    box.createBox(1, 2, 3);
    AcDbMemoryFiler written;
    ASSERT_EQ(box.dwgOutFields(&written), Acad::eOk);
    for (const bool shapeNeeded : {false, true}) {
        SCOPED_TRACE(shapeNeeded ? "shape made" : "bytes unread");
        AcDbMemoryFiler filer;
        filer.setBuffer(written.buffer());
        AcDb3dSolid read;
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
        if (shapeNeeded) {
            EXPECT_NEAR(AreaOf(read), AreaOf(box), 1e-9);
        }
        AcDbMemoryFiler again;
        ASSERT_EQ(read.dwgOutFields(&again), Acad::eOk);
        EXPECT_EQ(again.buffer(), written.buffer());
    }
    // A changed shape files its own bytes.
    AcDbMemoryFiler filer;
    filer.setBuffer(written.buffer());
    AcDb3dSolid moved;
    ASSERT_EQ(moved.dwgInFields(&filer), Acad::eOk);
    ASSERT_EQ(moved.transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eOk);
    AcDbMemoryFiler again;
    ASSERT_EQ(moved.dwgOutFields(&again), Acad::eOk);
    EXPECT_NE(again.buffer(), written.buffer());
    AcDbExtents extents;
    ASSERT_EQ(moved.getGeomExtents(extents), Acad::eOk);
    EXPECT_NEAR(extents.minPoint().x, 4.5, 1e-9);
}

// A copy sharing the shape of a solid whose bytes are not read yet has the shape too,
// and files the same bytes.
TEST(SolidFiling, ASharedCopyOfAnUnreadSolidHasItsShape) {
    AcDb3dSolid box;
    box.createBox(1, 2, 3);
    AcDb3dSolid read;
    const std::string written = ReadBack(box, read);
    const std::unique_ptr<AcDb3dSolid> copy(read.sharedCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(AreaOf(*copy), AreaOf(box), 1e-9);
    AcDbMemoryFiler again;
    ASSERT_EQ(copy->dwgOutFields(&again), Acad::eOk);
    EXPECT_EQ(again.buffer(), written);
}

// Solids are freed by where their shapes lie: a copy that shares its source's shape is
// found there, a solid with a shape of its own elsewhere, and a solid whose bytes are
// not read yet where the solid itself lies (its address is told without reading them).
TEST(SolidFiling, ASolidTellsWhereItsShapeLies) {
    AcDb3dSolid box, other;
    box.createBox(1, 2, 3);
    other.createBox(1, 2, 3);
    const std::unique_ptr<AcDb3dSolid> copy(box.sharedCopy());
    EXPECT_EQ(copy->shapeAddress(), box.shapeAddress());
    EXPECT_NE(other.shapeAddress(), box.shapeAddress());
    AcDb3dSolid read;
    ReadBack(box, read);
    EXPECT_EQ(read.shapeAddress(), &read);
    EXPECT_NEAR(AreaOf(read), AreaOf(box), 1e-9);
    EXPECT_NE(read.shapeAddress(), &read);
}

// Bytes under a sound checksum that the kernel cannot read as a solid (here a face)
// are found when the shape is first needed: the solid is then empty, and its bytes
// are filed out again as they came, so that saving loses nothing of them.
TEST(SolidFiling, BytesOfAnotherKindLeaveTheSolidEmptyWhenFirstNeeded) {
    AcDbMemoryFiler regionStream;
    RegionOf(*Rectangle(4, 6))->dwgOutFields(&regionStream);
    const std::string face = regionStream.buffer().substr(NormalItem().size());
    AcDbMemoryFiler filer;
    filer.setBuffer(face);
    AcDb3dSolid read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    EXPECT_TRUE(read.isNull());
    EXPECT_EQ(AreaOf(read), 0.0);
    AcDbMemoryFiler again;
    ASSERT_EQ(read.dwgOutFields(&again), Acad::eOk);
    EXPECT_EQ(again.buffer(), face);
}

// Bytes made to pass their checksum that hold a shape the kernel's walks would crash on
// (an orientation that names none of the four) or never finish (an edge's range of not
// a number, or of a thousand turns round its circle or round the cylinder it lies on) are
// refused when the shape is first needed: the solid is empty, and the command line says so.
TEST(SolidFiling, CraftedBytesLeaveTheSolidEmptyWhenFirstNeeded) {
    AcDb3dSolid cylinder;
    ASSERT_EQ(cylinder.createFrustum(50, 10, 10, 10), Acad::eOk);
    const std::string brep = BrepOf(cylinder);
    // The bytes end with the shape's reference (its orientation, then two indexes), after
    // the end ('*') of the solid's own list of sub-shapes, whose last is its shell.
    constexpr std::size_t kReference = 1 + 4 + 4;
    ASSERT_EQ(brep[brep.size() - kReference - 1], '*');
    const auto withByte = [&brep](std::size_t at, char value) {
        std::string bytes = brep;
        bytes[at] = value;
        return bytes;
    };
    // The end of a circular edge's range, a whole turn, among the shapes' records.
    const double turn = 2 * std::numbers::pi;
    const std::string turnBytes(reinterpret_cast<const char*>(&turn), sizeof turn);
    const std::size_t rangeEnd = brep.find(turnBytes, brep.find("\nTShapes"));
    ASSERT_NE(rangeEnd, std::string::npos);
    const auto withNumberAt = [&](std::size_t at, double value) {
        std::string bytes = brep;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    const auto withRangeEnd = [&](double value) { return withNumberAt(rangeEnd, value); };
    // The same edge's range on its curve of the cylinder's parameters, a line round it.
    const std::size_t lineRangeEnd = brep.find(turnBytes, rangeEnd + 1);
    ASSERT_NE(lineRangeEnd, std::string::npos);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"the shape's orientation", withByte(brep.size() - kReference, 4)},
        {"the shell's orientation", withByte(brep.size() - 2 * kReference - 1, 0x10)},
        {"a range ending in not a number", withRangeEnd(std::numeric_limits<double>::quiet_NaN())},
        {"a range of a thousand turns", withRangeEnd(1000 * turn)},
        {"a line of the surface's parameters going round it 614 times", withNumberAt(lineRangeEnd, 614 * turn)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedWhenFirstNeeded(c.bytes);
    }
    // The bytes as the solid filed them read to its shape.
    AcDbMemoryFiler filer;
    filer.setBuffer(WithSummedShapeBytes(brep));
    AcDb3dSolid read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    EXPECT_NEAR(AreaOf(read), AreaOf(cylinder), 1e-9);
}

// Bytes made to pass their checksum whose shape graph or numbers keep the kernel's walks
// (the loose-parts test, the mesher) busy for good are refused when the shape is first
// needed, as other crafted bodies are: compounds sharing the body's shape level after
// level, compounds nested far deeper than any body's, and a surface or a location of a
// number that is not finite or out of all reason, or a count far beyond its bytes. A little
// sharing still reads.
TEST(SolidFiling, CraftedGraphsAndNumbersLeaveTheSolidEmptyWhenFirstNeeded) {
    AcDb3dSolid box, sphere, cylinder, moved;
    ASSERT_EQ(box.createBox(10, 20, 30), Acad::eOk);
    ASSERT_EQ(sphere.createSphere(25), Acad::eOk);
    ASSERT_EQ(cylinder.createFrustum(500, 40, 40, 40), Acad::eOk);
    ASSERT_EQ(moved.createBox(10, 20, 30), Acad::eOk);
    ASSERT_EQ(moved.transformBy(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0))), Acad::eOk);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A table of one polygon that states two thousand million nodes in four bytes.
    std::string hugePolygon = BrepOf(cylinder);
    const std::string noPolygons = "PolygonOnTriangulations 0\n";
    const std::int32_t nodes = 2'000'000'000;
    hugePolygon.replace(
        hugePolygon.find(noPolygons), noPolygons.size(),
        "PolygonOnTriangulations 1\n" + std::string(reinterpret_cast<const char*>(&nodes), sizeof nodes));
    // The moved box's one location twice over, a location of the two, and that raised to a
    // power of two thousand million (the kernel would call itself that deep).
    std::string hugePower = BrepOf(moved);
    const std::string oneLocation = "Locations 1\n";
    const std::size_t table = hugePower.find(oneLocation);
    const std::string datum = hugePower.substr(table + oneLocation.size(), 1 + 12 * sizeof(double));
    const auto integers = [](std::initializer_list<std::int32_t> values) {
        std::string bytes;
        for (const std::int32_t value : values) bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return bytes;
    };
    hugePower.replace(
        table, oneLocation.size() + datum.size(),
        "Locations 4\n" + datum + datum + '\2' + integers({1, 1, 2, 1, 0}) + '\2' + integers({3, 2'000'000'000, 0}));
    // The sphere's seam on its surface, running from pole to pole (the range's end, after the
    // same on its circle), made to run 42 000 past them.
    std::string longSeam = BrepOf(sphere);
    const double pole = 2.5 * std::numbers::pi;
    const std::string poleBytes(reinterpret_cast<const char*>(&pole), sizeof pole);
    const std::size_t onCircle = longSeam.find(poleBytes, longSeam.find("\nTShapes"));
    const std::size_t onSurface = longSeam.find(poleBytes, onCircle + 1);
    ASSERT_NE(onSurface, std::string::npos);
    const double farPast = 42156.18;
    longSeam.replace(onSurface, sizeof farPast, reinterpret_cast<const char*>(&farPast), sizeof farPast);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"compounds sharing the shape 20 levels deep", UnderCompounds(BrepOf(box), 20, 2)},
        {"compounds sharing the shape 64 levels deep", UnderCompounds(BrepOf(box), 64, 2)},
        {"the shape under 1 000 nested compounds", UnderCompounds(BrepOf(box), 1000, 1)},
        {"a sphere's centre of not a number", WithTableNumber(BrepOf(sphere), "\nSurfaces ", 0, nan)},
        {"a cylinder's radius of 1e300", WithTableNumber(BrepOf(cylinder), "\nSurfaces ", 12, 1e300)},
        {"a location moving by not a number", WithTableNumber(BrepOf(moved), "Locations ", 3, nan)},
        {"a polygon of two thousand million nodes", hugePolygon},
        {"a sphere's seam running far past its poles", longSeam},
        {"a location of two steps to a power of two thousand million", hugePower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedWhenFirstNeeded(c.bytes);
    }
    // The box shared three levels deep (eight times over) and the moved box read as they
    // were written.
    for (const auto& [bytes, area] :
         {std::pair{UnderCompounds(BrepOf(box), 3, 2), 8 * AreaOf(box)}, std::pair{BrepOf(moved), AreaOf(box)}}) {
        AcDbMemoryFiler filer;
        filer.setBuffer(WithSummedShapeBytes(bytes));
        AcDb3dSolid read;
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
        EXPECT_NEAR(AreaOf(read), area, 1e-6);
    }
}

// Bodies the kernel builds read as they were written, whatever kinds of curve and surface
// they hold (spheres, whose poles are edges without a curve, cones, tori, surfaces of revolution and extrusion, Bezier and spline curves
// and surfaces), with their triangulations too: the check of a body's tables goes through
// every kind of record as the kernel reads it.
TEST(SolidFiling, BodiesOfEveryKindOfGeometryRead) {
    TColgp_Array1OfPnt arch(1, 4);
    arch.SetValue(1, gp_Pnt(0, 0, 0));
    arch.SetValue(2, gp_Pnt(10, 20, 0));
    arch.SetValue(3, gp_Pnt(30, 20, 0));
    arch.SetValue(4, gp_Pnt(40, 0, 0));
    BRepBuilderAPI_MakeWire archWire(BRepBuilderAPI_MakeEdge(new Geom_BezierCurve(arch)),
                                     BRepBuilderAPI_MakeEdge(gp_Pnt(40, 0, 0), gp_Pnt(0, 0, 0)));
    const TopoDS_Face archFace = BRepBuilderAPI_MakeFace(archWire.Wire());
    const gp_Elips ellipse(gp_Ax2(gp_Pnt(50, 0, 0), gp::DY(), gp::DX()), 20, 10);
    BRepBuilderAPI_MakeWire halfWire(BRepBuilderAPI_MakeEdge(ellipse, 0, std::numbers::pi),
                                     BRepBuilderAPI_MakeEdge(gp_Pnt(30, 0, 0), gp_Pnt(70, 0, 0)));
    const TopoDS_Face halfFace = BRepBuilderAPI_MakeFace(halfWire.Wire());
    TopoDS_Shape meshed = BRepPrimAPI_MakeCylinder(10, 30).Shape();
    BRepMesh_IncrementalMesh(meshed, 0.5);
    std::ostringstream withTriangles(std::ios::binary);
    BinTools::Write(meshed, withTriangles, true, true, BinTools_FormatVersion_CURRENT);
    struct Case {
        const char* name;
        TopoDS_Shape shape;
        std::string bytes;
    };
    const Case cases[] = {
        {"a sphere, its poles degenerate edges", BRepPrimAPI_MakeSphere(20).Shape(), {}},
        {"a cone", BRepPrimAPI_MakeCone(20, 5, 30).Shape(), {}},
        {"a torus", BRepPrimAPI_MakeTorus(30, 8).Shape(), {}},
        {"a Bezier arch extruded", BRepPrimAPI_MakePrism(archFace, gp_Vec(0, 0, 15)).Shape(), {}},
        {"half an ellipse revolved", BRepPrimAPI_MakeRevol(halfFace, gp::OZ(), std::numbers::pi).Shape(), {}},
        {"a cylinder as splines", BRepBuilderAPI_NurbsConvert(BRepPrimAPI_MakeCylinder(10, 30).Shape()).Shape(), {}},
        {"a meshed cylinder with its triangulations", meshed, withTriangles.str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GProp_GProps written;
        BRepGProp::SurfaceProperties(c.shape, written);
        AcDbMemoryFiler filer;
        filer.setBuffer(WithSummedShapeBytes(c.bytes.empty() ? pv::fuzz::BrepBytes(c.shape) : c.bytes));
        AcDb3dSolid read;
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
        AcCommandLineTranscript::instance().clear();
        EXPECT_NEAR(AreaOf(read), written.Mass(), 1e-6 * written.Mass());
        EXPECT_EQ(AcCommandLineTranscript::instance().take(), "");
    }
}

// Bodies whose numbers pass every check of the read but whose meshing the kernel would
// spend minutes and gigabytes on: each is drawn as its box within the time a drawing is
// given, named once; drawn again, it is the same box, not named again. Bodies of other
// surfaces are drawn in full.
TEST(SolidFiling, BodiesPastTheDrawingsLimitsAreDrawnAsTheirBoxOnce) {
    const std::string torus = pv::fuzz::BrepBytes(BRepPrimAPI_MakeTorus(40, 10).Shape());
    struct Case {
        const char* name;
        std::string bytes;
        bool asBox;
        std::size_t primitives;  // with a box: its twelve edges and one shell
    };
    const Case cases[] = {
        {"a cone of radius 1e-3 and height 1e10", pv::fuzz::BrepBytes(BRepPrimAPI_MakeCone(1e-3, 0, 1e10).Shape()),
         true, 13},
        {"a cone of radius 1 and height 100 000", pv::fuzz::BrepBytes(BRepPrimAPI_MakeCone(1, 0, 1e5).Shape()), true,
         13},
        {"a torus of minor radius 1e10", WithTableNumber(torus, "\nSurfaces ", 13, 1e10), true, 13},
        {"a sphere's fine mesh placed 4 096 times", pv::fuzz::PlacedMeshBytes(4096, 0.1), true, 13},
        // A torus as made: its one seam circle and one circle of each pole, and its shell.
        {"a torus", torus, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbMemoryFiler filer;
        filer.setBuffer(WithSummedShapeBytes(c.bytes));
        AcDb3dSolid read;
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
        AcCommandLineTranscript::instance().clear();
        AcGiRecordingWorldDraw first;
        read.worldDraw(&first);
        const std::string said = AcCommandLineTranscript::instance().take();
        EXPECT_EQ(said.find("too costly to draw in full is drawn as its box") != std::string::npos, c.asBox) << said;
        EXPECT_EQ(first.primitives().size(), c.primitives);
        AcGiRecordingWorldDraw again;
        read.worldDraw(&again);
        EXPECT_EQ(again.primitives(), first.primitives());
        EXPECT_EQ(AcCommandLineTranscript::instance().take(), "");
    }
}

// A part placed more often than a walk may visit faces is measured once: the placed
// sphere's area and volume are 4 096 times the sphere's, its centre the grid's.
TEST(SolidFiling, APartPlacedManyTimesIsMeasuredOnce) {
    AcDbMemoryFiler filer;
    filer.setBuffer(WithSummedShapeBytes(pv::fuzz::PlacedMeshBytes(4096, 0.1)));
    AcDb3dSolid read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    const double radius = 25;
    double area = 0;
    ASSERT_EQ(read.getArea(area), Acad::eOk);
    EXPECT_NEAR(area, 4096 * 4 * std::numbers::pi * radius * radius, 1e-6 * area);
    double volume = 0;
    AcGePoint3d centre;
    ASSERT_EQ(read.getMassProp(volume, centre), Acad::eOk);
    EXPECT_NEAR(volume, 4096 * 4.0 / 3.0 * std::numbers::pi * radius * radius * radius, 1e-6 * volume);
    // 64 rows of 64, 60 apart.
    EXPECT_NEAR(centre.x, 63 * 60 / 2.0, 1e-6);
    EXPECT_NEAR(centre.y, 63 * 60 / 2.0, 1e-6);
    EXPECT_NEAR(centre.z, 0, 1e-6);
}

// Bodies drawn apart draw what they drew in the program: the same polylines of the same
// numbers of points and the same shell (the figures taken from the drawing made in the
// program before bodies were drawn apart).
TEST(SolidFiling, BodiesDrawnApartDrawWhatTheyDrewInTheProgram) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {"a torus",
         pv::fuzz::BrepBytes(BRepPrimAPI_MakeTorus(40, 10).Shape()),
         {"polyline of 41 points", "polyline of 19 points", "shell vertices=1566 facelist=11856 color=256"}},
        {"a sphere",
         pv::fuzz::BrepBytes(BRepPrimAPI_MakeSphere(25).Shape()),
         {"polyline of 20 points", "shell vertices=1447 facelist=11344 color=256"}},
        {"a cone",
         pv::fuzz::BrepBytes(BRepPrimAPI_MakeCone(30, 10, 200).Shape()),
         {"polyline of 17 points", "polyline of 2 points", "polyline of 28 points",
          "shell vertices=884 facelist=6320 color=256"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbMemoryFiler filer;
        filer.setBuffer(WithSummedShapeBytes(c.bytes));
        AcDb3dSolid read;
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
        AcGiRecordingWorldDraw drawing;
        read.worldDraw(&drawing);
        std::vector<std::string> drawn;
        for (const std::string& primitive : drawing.primitives())
            drawn.push_back(primitive.starts_with("polyline")
                                ? "polyline of " + std::to_string(std::count(primitive.begin(), primitive.end(), '(')) +
                                      " points"
                                : primitive);
        EXPECT_EQ(drawn, c.drawn);
    }
}
