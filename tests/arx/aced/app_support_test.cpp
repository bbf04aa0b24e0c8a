/*
 * Covers the helpers an ARX application leans on: data kept per document, the stack of resource
 * handles, message dispatch and the SVG picture of a drawing. Each test starts from the editor
 * fixture, which supplies a current document and an empty drawing. The SVG tests append entities
 * to model space and then search the returned markup for exact fragments.
 */
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/document.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/text.h"
#include "aced/arx_app.h"
#include "aced/svg_export.h"
#include "editor_fixture.h"
#include "mfc/app.h"

namespace {

using AppSupportTest = EditorTest;

// The initial 0 lets a test tell a newly made entry from one that has been written.
struct Counter {
    int value = 0;
};

TEST_F(AppSupportTest, DataPerDocument) {
    AcApDataManager<Counter> data;
    AcApDocument* first = acDocManager->curDocument();
    // Without an argument docData means the current document, here the first. The second document
    // gets an entry of its own, starting at 0.
    data.docData().value = 3;
    AcApDocument* second = nullptr;
    ASSERT_EQ(acDocManager->newDocument(second), Acad::eOk);
    EXPECT_EQ(data.docData(second).value, 0);
    EXPECT_EQ(data.docData(first).value, 3);
    data.removeDocData(first);
    EXPECT_FALSE(data.hasData(first));
}

TEST_F(AppSupportTest, ResourceHandlesNest) {
    const HINSTANCE original = AfxGetResourceHandle();
    // Only the distinct addresses of these variables matter; they stand in as handles and are not
    // used as modules.
    int a = 0, b = 0;
    acDocManager->pushResourceHandle(reinterpret_cast<HINSTANCE>(&a));
    acDocManager->pushResourceHandle(reinterpret_cast<HINSTANCE>(&b));
    EXPECT_EQ(AfxGetResourceHandle(), reinterpret_cast<HINSTANCE>(&b));
    acDocManager->popResourceHandle();
    EXPECT_EQ(AfxGetResourceHandle(), reinterpret_cast<HINSTANCE>(&a));
    acDocManager->popResourceHandle();
    // One pop more than there were pushes: an empty stack must leave the original handle in force.
    acDocManager->popResourceHandle();
    EXPECT_EQ(AfxGetResourceHandle(), original);
}

// Overrides one message handler, so the test can tell a message routed to it from one answered by
// the base class.
class App : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kLoadDwgMsg(void*) override {
        ++loads;
        return AcRx::kRetOK;
    }
    int loads = 0;
};

TEST_F(AppSupportTest, ApplicationDispatchesMessages) {
    App app;
    EXPECT_EQ(app.dispatch(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
    // No override exists for this message, so the base class answers kRetOK and the load count
    // stays at 1.
    EXPECT_EQ(app.dispatch(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK);
    EXPECT_EQ(app.loads, 1);
}

TEST_F(AppSupportTest, SvgPictureOfTextAndLines) {
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), "AXIS");
    auto* text = new AcDbText(AcGePoint3d(1, 2, 0), "A&B", AcDbObjectId(), 2.0, 0.0);
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(space->appendAcDbEntity(text), Acad::eOk);
    space->close();
    // The database owns the text once it is appended, so it is closed here and not deleted.
    text->close();
    const std::string plan = aced::drawingSvg(db, aced::SvgView::kPlan);
    EXPECT_NE(plan.find("<polyline points=\"0,0 10,0\" stroke=\"#000000\""), std::string::npos) << plan;
    EXPECT_NE(plan.find(">A&amp;B</text>"), std::string::npos) << plan;
    // SVG's Y axis points down, so a text at Y 2 is written at -2.
    EXPECT_NE(plan.find("<text x=\"1\" y=\"-2\" font-size=\"2\""), std::string::npos) << plan;
    // In this view 10 units along X become 10 cos 45 = 7.071 across and 7.071 x tan 30 = 4.082
    // down, which is also why the text is rotated by 30.
    const std::string iso = aced::drawingSvg(db, aced::SvgView::kIsometric);
    // Seen from the south-east the X axis runs down to the right at 30 degrees.
    EXPECT_NE(iso.find("<polyline points=\"0,0 7.071,4.082\""), std::string::npos) << iso;
    EXPECT_NE(iso.find("rotate(30"), std::string::npos) << iso;
}

// Texts no picture can hold (placed, or as high as, 1e308 drawing units) are left out
// and counted; the rest of the picture is the same as without them.
TEST_F(AppSupportTest, SvgPictureLeavesOutHugeTexts) {
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), "AXIS");
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    // Taken before the huge texts are added, as the reference for the plan view.
    const std::string ordinary = aced::drawingSvg(db, aced::SvgView::kPlan);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    for (auto [at, height] : {std::pair{AcGePoint3d(1e308, 0, 0), 2.0}, {AcGePoint3d(1, 2, 0), 1e308}}) {
        auto* text = new AcDbText(at, "far", AcDbObjectId(), height, 0.0);
        ASSERT_EQ(space->appendAcDbEntity(text), Acad::eOk);
        text->close();
    }
    space->close();
    for (const aced::SvgView view : {aced::SvgView::kPlan, aced::SvgView::kIsometric}) {
        // Starts at -1, so the check on 2 also proves that the count was written.
        int leftOut = -1;
        const std::string svg = aced::drawingSvg(db, view, &leftOut);
        EXPECT_EQ(leftOut, 2);
        EXPECT_EQ(svg.find("<text"), std::string::npos) << svg;
        if (view == aced::SvgView::kPlan) {
            EXPECT_EQ(svg, ordinary);
        }
    }
}

}  // namespace
