/*
 * Tries two drawing aids against a live drawing: a marker handed a mixed list of ids, and a work
 * plane written out and read back. What they produce is judged through recorders, one listing
 * drawn primitives as text and one holding filed fields in memory.
 */
#include "PvEntities/Markers.h"
#include "acdb/gi_recording_draw.h"
#include "acdb/open_object.h"
#include "bar_fixture.h"

namespace {

using MarkersTest = BarFixture;

TEST_F(MarkersTest, TheMarkerKeepsOnlyBarsAndDrawsTheirAxes) {
    const AcDbObjectId bar = append(NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)).release());
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const AcDbObjectId gone = append(NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1000, 0)).release());
    // An erased object's id is still non-null, so the marker has to look beyond a null check to
    // drop it: three ids go in and one is kept.
    AcDbObject* erased = nullptr;
    ASSERT_EQ(acdbOpenObject(erased, gone, AcDb::kForWrite), Acad::eOk);
    erased->erase();
    erased->close();

    PvCoordinate marker;
    ASSERT_TRUE(marker.SetObjIDS({bar, line, gone}));
    ASSERT_EQ(marker.GetObjIDS().length(), 1);
    EXPECT_EQ(marker.GetObjIDS()[0], bar);
    AcGiRecordingWorldDraw draw;
    marker.worldDraw(&draw);
    int lines = 0;
    for (const std::string& primitive : draw.primitives()) lines += primitive.rfind("polyline", 0) == 0 ? 1 : 0;
    EXPECT_GE(lines, 3);  // square, y arrow, x arrow
}

TEST_F(MarkersTest, AWorkPlaneHasNoExtentsAndKeepsItsPlane) {
    PvTransparentPlane plane;
    plane.SetPlane(AcGePlane(AcGePoint3d(1, 2, 3000), AcGeVector3d(0, 1, 1)));
    AcDbExtents box;
    EXPECT_NE(plane.getGeomExtents(box), Acad::eOk);
    ASSERT_NE(plane.GetBody(), nullptr);
    AcDbMemoryFiler filer;
    ASSERT_EQ(plane.dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    PvTransparentPlane read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    // The normal was given as (0, 1, 1), about 1.414 long, so the expected vector is scaled to
    // unit length before comparing.
    EXPECT_TRUE(read.GetPlane().normal().isEqualTo(AcGeVector3d(0, 1, 1).normal()));
    EXPECT_TRUE(read.GetPlane().isOn(AcGePoint3d(1, 2, 3000)));
}

}  // namespace
