/*
 * Pins down the sequence of fields that the curve and text classes write, and checks that reading
 * it back restores the object. Objects are written into an in-memory filer, whose record of typed
 * values is compared with expected strings, and the same filer then serves as the source for
 * reading. Two further tests feed a reader the wrong or a shortened stream and check that the
 * target keeps its previous contents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "acdb/memory_filer.h"
#include "acrx/rx_class.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acdbgeom/polyline3d.h"
#include "acdbgeom/text.h"

namespace {

// Gives one string for each value written, its type followed by the value, so both a changed type
// and a changed order show up in a comparison.
std::vector<std::string> FiledFields(const AcDbObject& object) {
    AcDbMemoryFiler filer;
    EXPECT_EQ(object.dwgOutFields(&filer), Acad::eOk);
    return filer.recordedSequence();
}

// Writes the object's own fields and reads them into a fresh object of its class.
std::unique_ptr<AcDbObject> RoundTrip(const AcDbObject& object) {
    AcDbMemoryFiler filer;
    EXPECT_EQ(object.dwgOutFields(&filer), Acad::eOk);
    // Writing leaves the filer at the end of its data; reading has to start from the beginning.
    filer.rewind();
    // The class comes from the object's runtime descriptor, so a reference to the base class is
    // enough. The new object belongs to the caller.
    std::unique_ptr<AcDbObject> copy(static_cast<AcDbObject*>(object.isA()->create()));
    EXPECT_EQ(copy->dwgInFields(&filer), Acad::eOk);
    // Reading has to consume exactly what was written. Leftover data would mean that the two
    // methods disagree about the fields.
    EXPECT_TRUE(filer.atEnd());
    return copy;
}

}  // namespace

TEST(Filing, EachClassFilesItsOwnFieldsInOrder) {
    auto pline = std::make_shared<AcDbPolyline>();
    pline->addVertexAt(0, {0, 0}, 0.5);
    // Vertex 0 is given no widths and files -1 for both, while this one files its 2 and 3. The
    // polyline writes its vertex count before the closed flag; the 3d polyline writes the flag
    // first.
    pline->addVertexAt(1, {10, 0}, 0, 2, 3);
    pline->setClosed(true);
    pline->setElevation(1.5);
    auto text = std::make_shared<AcDbText>(AcGePoint3d(1, 2, 0), "钢梁", AcDbObjectId::kNull, 2.5, 0.25);
    text->setHorizontalMode(AcDb::kTextRight);
    text->setVerticalMode(AcDb::kTextVertMid);
    struct Case {
        const char* name;
        std::shared_ptr<AcDbObject> object;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"line",
         std::make_shared<AcDbLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)),
         {"Point3d (1, 2, 3)", "Point3d (4, 5, 6)", "Vector3d (0, 0, 1)"}},
        {"arc",
         std::make_shared<AcDbArc>(AcGePoint3d(1, 1, 0), 2.0, 0.5, 1.5),
         {"Point3d (1, 1, 0)", "Double 2", "Double 0.5", "Double 1.5", "Vector3d (0, 0, 1)"}},
        {"circle",
         std::make_shared<AcDbCircle>(AcGePoint3d(0, 0, 1), AcGeVector3d::kXAxis, 4.0),
         {"Point3d (0, 0, 1)", "Double 4", "Vector3d (1, 0, 0)"}},
        {"polyline",
         pline,
         {"Int32 2", "Int8 1", "Double 1.5", "Vector3d (0, 0, 1)", "Point2d (0, 0)", "Double 0.5", "Double -1",
          "Double -1", "Point2d (10, 0)", "Double 0", "Double 2", "Double 3"}},
        {"3d polyline",
         std::make_shared<AcDb3dPolyline>(AcDb::k3dSimplePoly, AcGePoint3dArray{{0, 0, 0}, {1, 2, 3}}, true),
         {"Int8 1", "Int32 2", "Point3d (0, 0, 0)", "Point3d (1, 2, 3)"}},
        {"text",
         text,
         {"Point3d (1, 2, 0)", "Point3d (1, 2, 0)", "Double 2.5", "Double 0.25", "Double 1", "Double 0", "Int16 2",
          "Int16 2", "Vector3d (0, 0, 1)", "String \"钢梁\""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FiledFields(*c.object), c.fields) << c.name;
        // Reading back gives an object that files the same stream; so does a clone, which
        // goes through the copy filer and the class's pseudo-constructor.
        EXPECT_EQ(FiledFields(*RoundTrip(*c.object)), c.fields) << c.name;
        // The clone is a new object that the test must free. The assertion after it stops a failed
        // clone or cast before the pointer is used.
        std::unique_ptr<AcDbObject> clone(AcDbObject::cast(c.object->clone()));
        ASSERT_NE(clone, nullptr) << c.name;
        EXPECT_EQ(clone->isA(), c.object->isA());
        EXPECT_EQ(FiledFields(*clone), c.fields) << c.name;
    }
}

TEST(Filing, ReadingAForeignStreamFails) {
    AcDbMemoryFiler filer;
    AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)).dwgOutFields(&filer);
    filer.rewind();
    AcDbPolyline pline;
    // A line's stream begins with a point, where the polyline expects its Int32 vertex count, so
    // the types already disagree at the first value.
    EXPECT_NE(pline.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(pline.numVerts(), 0u);
}

TEST(Filing, ATruncatedStreamLeavesTheVertexListAsItWas) {
    AcDbPolyline longer;
    for (unsigned int i = 0; i < 4; ++i) longer.addVertexAt(i, AcGePoint2d(i, 0), 0.5);
    // Closed, while the target below is open. The flag comes first in the stream and is read
    // before the cut is reached, so a reader that stored it at once would leave the target closed.
    AcDb3dPolyline longer3d(AcDb::k3dSimplePoly, AcGePoint3dArray{AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 3)}, true);
    AcDbPolyline pline;
    pline.addVertexAt(0, AcGePoint2d(7, 7));
    AcDb3dPolyline pline3d(AcDb::k3dSimplePoly, AcGePoint3dArray{AcGePoint3d(7, 7, 7)}, false);
    struct Case {
        const AcDbCurve* written;
        AcDbCurve* read;
    };
    // Both sources hold more vertices than their targets, 4 against 1 and 2 against 1, so a partly
    // applied read would show in the counts below.
    for (const Case& c : {Case{&longer, &pline}, Case{&longer3d, &pline3d}}) {
        AcDbMemoryFiler filer;
        c.written->dwgOutFields(&filer);
        filer.setBuffer(filer.buffer().substr(0, filer.buffer().size() - 4));  // cut inside the last vertex
        EXPECT_NE(c.read->dwgInFields(&filer), Acad::eOk) << c.read->isA()->name();
    }
    EXPECT_EQ(pline.numVerts(), 1u);
    EXPECT_FALSE(pline3d.isClosed());
    AcGePoint3d kept;
    ASSERT_EQ(pline3d.getPointAt(0, kept), Acad::eOk);
    EXPECT_EQ(kept, AcGePoint3d(7, 7, 7));
    EXPECT_EQ(pline3d.numVerts(), 1u);
}
