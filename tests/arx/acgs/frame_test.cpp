// A view draws the blocks it holds into its frame, in device pixels, when it is updated
// after a change, and only then.
#include <gtest/gtest.h>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acgs/gs_view.h"
#include "ge_matchers.h"

namespace {

using arx_test::NearPoint;

AcDbObjectId addLayer(AcDbDatabase& db, const char* name, Adesk::UInt16 color, bool off) {
    AcDbLayerTable* layers = nullptr;
    EXPECT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(name);
    AcCmColor aci;
    aci.setColorIndex(color);
    layer->setColor(aci);
    layer->setIsOff(off);
    AcDbObjectId id;
    EXPECT_EQ(layers->add(id, layer), Acad::eOk);
    layer->close();
    layers->close();
    return id;
}

void addLine(AcDbDatabase& db, double y, AcDbObjectId layer, Adesk::UInt16 color = 256,
             AcDb::Visibility visibility = AcDb::kVisible) {
    auto* line = new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(10, y, 0));
    line->setLayer(layer);
    line->setColorIndex(color);
    line->setVisibility(visibility);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(space->appendAcDbEntity(line), Acad::eOk);
    line->close();
    space->close();
}

TEST(FrameTest, ViewDrawsWhatTheBlockShowsInPixels) {
    AcDbDatabase db;
    const AcDbObjectId red = addLayer(db, "RED", 1, false);
    const AcDbObjectId hidden = addLayer(db, "HIDDEN", 3, true);
    addLine(db, 0, red);  // by layer: red
    addLine(db, 1, red, 5);  // its own blue
    addLine(db, 2, hidden);  // layer off
    addLine(db, 3, red, 256, AcDb::kInvisible);  // invisible
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);

    AcGsDevice device;
    device.onSize(200, 100);
    AcGsView view;
    view.setView(AcGePoint3d(5, 0, 1), AcGePoint3d(5, 0, 0), AcGeVector3d::kYAxis, 20, 10);
    ASSERT_TRUE(device.add(&view));
    ASSERT_TRUE(view.add(space, nullptr));
    view.update();
    space->close();

    const acgs::Frame& frame = view.frame();
    ASSERT_EQ(frame.strokes.size(), 2u);
    EXPECT_EQ(frame.strokes[0].color, 1);
    EXPECT_EQ(frame.strokes[1].color, 5);
    // 10 pixels a unit, the target at the centre, y down.
    EXPECT_TRUE(NearPoint(frame.strokes[0].points.front(), AcGePoint3d(50, 50, 0)));
    EXPECT_TRUE(NearPoint(frame.strokes[1].points.back(), AcGePoint3d(150, 40, 0)));
    EXPECT_EQ(frame.drawings, 1);

    // Nothing changed: no new drawing. A camera change or an invalidation draws again.
    view.update();
    EXPECT_EQ(frame.drawings, 1);
    view.zoom(2);
    view.update();
    EXPECT_EQ(frame.drawings, 2);
    EXPECT_TRUE(NearPoint(frame.strokes[0].points.front(), AcGePoint3d(0, 50, 0)));
    device.invalidate();
    device.update();
    EXPECT_EQ(frame.drawings, 3);

    view.eraseAll();
    view.update();
    EXPECT_TRUE(frame.strokes.empty());
}

}  // namespace
