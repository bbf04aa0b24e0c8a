/*
 * Checks helpers that rely on the editor or on block contents: interactive selection, the corners
 * of the current view and the curves inside a block reference. User input is scripted, with
 * answers pushed into the input queue before the selection runs and taken from it in order. The
 * queue and the view are shared by the whole process, so the selection test clears the queue
 * before and after use.
 */
#include <memory>

#include "PvToolbox/EntSelect.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/block_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "aced/editor_input.h"
#include "aced/view.h"
#include "toolbox_fixture.h"

namespace {

using EditorToolTest = ToolboxFixture;

TEST_F(EditorToolTest, EntSelectHoldsWhatWasSelected) {
    const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    AcEdInputQueue::instance().clear();
    AcEdInputQueue::instance().push("handle " + line.handle().asciiText());
    // The empty answer stands for Enter and ends the selection.
    AcEdInputQueue::instance().push("");
    EntSelect select;
    ASSERT_TRUE(select.doIt());
    ASSERT_EQ(select.ids().length(), 1);
    EXPECT_EQ(select.ids()[0], line);

    AcEdInputQueue::instance().push("");
    // Enter alone selects nothing, and the ids of the earlier run must be gone too.
    EXPECT_FALSE(select.doIt());
    EXPECT_TRUE(select.ids().isEmpty());
    AcEdInputQueue::instance().clear();
    AcEdInputQueue::instance().clearFault();
}

TEST_F(EditorToolTest, ViewCornersFollowTheView) {
    AcEdView& view = AcEdView::instance();
    view.zoomExtents(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(1024, 768, 0)));
    AcGePoint3d lowerLeft, upperRight;
    CZoomView::GetExtents(lowerLeft, upperRight);
    EXPECT_NEAR((lowerLeft.x + upperRight.x) / 2, view.center().x, 1e-9);
    EXPECT_NEAR(upperRight.y - lowerLeft.y, view.height(), 1e-9);
    EXPECT_NEAR(upperRight.x - lowerLeft.x, view.width(), 1e-9);
    // The view may show more than the requested extents to keep its proportions, so the corners
    // are checked as bounds.
    EXPECT_LE(lowerLeft.x, 0.0);
    EXPECT_GE(upperRight.y, 768.0);
}

TEST_F(EditorToolTest, CurvesInsideABlockReferenceArePlacedAsShown) {
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db_->getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord();
    block->setName("POST");
    AcDbObjectId blockId;
    ASSERT_EQ(blocks->add(blockId, block), Acad::eOk);
    blocks->close();
    auto* bar = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
    block->appendAcDbEntity(bar);
    bar->close();
    block->close();

    AcDbBlockReference reference(AcGePoint3d(100, 0, 0), blockId);
    AcDbVoidPtrArray curves;
    ASSERT_TRUE(PVToolKit::GetCurveInBlockRef(&reference, curves));
    ASSERT_EQ(curves.length(), 1);
    // The bar starts at 0 inside the block, and the insertion point moves it to 100.
    EXPECT_EQ(static_cast<AcDbLine*>(curves[0])->startPoint(), AcGePoint3d(100, 0, 0));
    // The array holds bare pointers that the caller must release; this call also empties it.
    PVToolKit::ReleaseVoidArray(curves);
    EXPECT_TRUE(curves.isEmpty());
    const AcDbLine notAReference(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    EXPECT_FALSE(PVToolKit::GetCurveInBlockRef(&notAReference, curves));
}

}  // namespace
