// Entities whose behaviour hangs on a project: its display options and its attribute
// items. A project made from the template, and a fresh drawing as the working database.
#include <cmath>
#include <memory>

#include "PvAttribStore/InterItem.h"
#include "PvEntities/Markers.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/SteelNode.h"
#include "PvProjectStore/Options.h"
#include "PvToolbox/DbTools.h"
#include "ShareFacts/ComData.h"
#include "acdb/gi_recording_draw.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "entities_fixture.h"
#include "project_fixture.h"

namespace {

// Gives each test a new project, the loaded entity module and an empty drawing as the working
// database. The view direction and the working database are shared by the whole process, so
// TearDown puts both back whatever the test did to them.
class ProjectEntitiesTest : public pv::test::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        CComData::SetComParSysDir(SystemFolder().c_str());
        NewProject();
        LoadEntityModule();
        db_ = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db_.get());
        AcEdView::instance().setViewDirection(AcGeVector3d::kZAxis);
    }
    void TearDown() override {
        AcEdView::instance().setViewDirection(AcGeVector3d::kZAxis);
        // The host services hold a plain pointer, so it is cleared before the database it points
        // to is destroyed.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db_.reset();
    }

    std::unique_ptr<AcDbDatabase> db_;
};

// The texts a node draws: each "text" primitive's line.
std::vector<std::string> Texts(PvSteelNode& node) {
    AcGiRecordingWorldDraw draw;
    node.DrawTexts(&draw);
    std::vector<std::string> texts;
    for (const std::string& primitive : draw.primitives()) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        if (primitive.rfind("text ", 0) == 0) texts.push_back(primitive);
    }
    return texts;
}

// The name stands 300 toward the viewer and 150 across the view from the node point,
// in the project's text height.
TEST_F(ProjectEntitiesTest, ANodesNameFacesTheView) {
    PvSteelNode node;
    node.SetNodePoint(AcGePoint3d(100, 0, 0));
    node.SetAttName("钢结构\\框架节点\\梁柱节点\\JD-1");
    const double r3 = std::sqrt(3.0), r2 = std::sqrt(2.0);
    // Seen from above, the node at (100, 0, 0) puts its name at (100 + 150, 0, 300). The case
    // without an expected text has irrational coordinates and is checked by distance instead.
    const struct {
        AcGeVector3d view;
        const char* expected;
    } cases[] = {
        {AcGeVector3d::kZAxis, "text (250,0,300) dir=(1,0,0) h=150 \"JD-1\" color=256"},
        // South-west view: across is the view's perpendicular in plan, (1, -1, 0)/√2.
        {AcGeVector3d(-1, -1, 1), nullptr},
    };
    for (const auto& c : cases) {
        AcEdView::instance().setViewDirection(c.view);
        const std::vector<std::string> texts = Texts(node);
        ASSERT_EQ(texts.size(), 1u);
        if (c.expected != nullptr) {
            EXPECT_EQ(texts[0], c.expected);
            continue;
        }
        AcGePoint3d at;
        ASSERT_EQ(std::sscanf(texts[0].c_str(), "text (%lf,%lf,%lf)", &at.x, &at.y, &at.z), 3);
        // From (100, 0, 0), 300 along (-1, -1, 1)/√3 and 150 along (1, -1, 0)/√2 lead to about
        // (32.86, -279.27, 173.21).
        const AcGePoint3d expected(100 - 300 / r3 + 150 / r2, -300 / r3 - 150 / r2, 300 / r3);
        EXPECT_NEAR(at.distanceTo(expected), 0, 1e-9) << texts[0];
        EXPECT_NE(texts[0].find("\"JD-1\""), std::string::npos);
    }

    // A name without folders is shown whole; with names hidden nothing is drawn.
    AcEdView::instance().setViewDirection(AcGeVector3d::kZAxis);
    node.SetAttName("JD-2");
    ASSERT_EQ(Texts(node).size(), 1u);
    EXPECT_NE(Texts(node)[0].find("\"JD-2\""), std::string::npos);
    // The node itself is not touched: drawing it again must already follow the changed option.
    ASSERT_TRUE(CIOptions::SetOptionValue("显示选项", "AM_GJMC", "0"));
    EXPECT_TRUE(Texts(node).empty());
}

// A brace item whose section code is "200" crosses two single braces between the heights
// a1 and a2 along the brace's line; renaming replaces them.
TEST_F(ProjectEntitiesTest, ACompositeBraceMakesTwoCrossingMembers) {
    const char* const item = "钢结构\\支撑\\支撑\\ZC-1";
    SectInfoStruct crossed;
    crossed.itemtype = 5;
    crossed.code = "200";
    // The value pairs names with numbers, a1 with 0 and a2 with 3000; these are the heights the
    // members' ends must take.
    crossed.value = "a1,0,a2,3000";
    ASSERT_TRUE(CInterItem::SetSectInfo(item, crossed));
    // The item's present attributes are read first and the four texts added behind them, so that
    // setting the list does not lose any. The third text, ZC-2, becomes the last part of the
    // members' names.
    CStringArray atts;
    ASSERT_TRUE(CInterItem::GetAttList(item, atts));
    for (const char* text : {"1", "撑杆截面", "ZC-2", "ChengGanSec"}) atts.Add(text);
    ASSERT_TRUE(CInterItem::SetAttList(item, atts));
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db_->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    // Once added, the record belongs to the layer table, so it is closed and not deleted.
    auto* layer = new AcDbLayerTableRecord();
    layer->setName("PV_支撑");
    EXPECT_EQ(layers->add(layer), Acad::eOk);
    layer->close();
    layers->close();

    auto* brace = new PvCompositeBrace();
    auto* pos = new ObjXBLIPos();
    const AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    pos->SetCurve(&path);
    brace->SetObjectPos(pos);
    AcDbObjectId braceId;
    ASSERT_EQ(addToModelSpace(braceId, brace), Acad::eOk);
    // The brace is opened again by its id, since it must be open for writing when it is named.
    ASSERT_EQ(acdbOpenObject(brace, braceId, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(brace->SetAttName(item), 1);
    // The handles are copied out while the brace is open; they serve again further down to find
    // the members after they are erased.
    const AcArray<AcDbHandle> members = brace->GetSubBraces();
    EXPECT_EQ(brace->visibility(), AcDb::kVisible);
    brace->close();

    ASSERT_EQ(members.length(), 2);
    // One member rises from a1 to a2 and the other falls from a2 to a1 over the same 6000, so they
    // cross at (3000, 0, 1500).
    const struct { AcGePoint3d from, to; } lines[] = {{{0, 0, 0}, {6000, 0, 3000}}, {{0, 0, 3000}, {6000, 0, 0}}};
    for (int i = 0; i < 2; ++i) {
        AcDbObjectId id;
        ASSERT_EQ(db_->getAcDbObjectId(id, false, members[i]), Acad::eOk);
        PvProfiledBar* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(bar->GetAttName(), "钢结构\\支撑\\单个支撑杆\\ZC-2");
        EXPECT_EQ(bar->GetKind(), Object::kSteelBrace);
        // The brace itself is visible while its members are hidden.
        EXPECT_EQ(bar->visibility(), AcDb::kInvisible);
        ACHAR* layerName = bar->layer();
        EXPECT_STREQ(layerName, "PV_支撑");
        // The layer name is a copy that the caller must free.
        acutDelString(layerName);
        const auto* placement = dynamic_cast<const ObjProfilePos*>(bar->GetObjectPos());
        ASSERT_NE(placement, nullptr);
        const AcDbCurve* curve = placement->GetCurve();
        ASSERT_NE(curve, nullptr);
        AcGePoint3d from, to;
        curve->getStartPoint(from);
        curve->getEndPoint(to);
        EXPECT_TRUE(from.isEqualTo(lines[i].from)) << i;
        EXPECT_TRUE(to.isEqualTo(lines[i].to)) << i;
        bar->close();
    }

    // Another code erases the members and makes none.
    crossed.code = "100";
    ASSERT_TRUE(CInterItem::SetSectInfo(item, crossed));
    ASSERT_EQ(acdbOpenObject(brace, braceId, AcDb::kForWrite), Acad::eOk);
    // The name is the same as before, yet setting it reads the section again and so meets the new
    // code.
    EXPECT_EQ(brace->SetAttName(item), 1);
    EXPECT_EQ(brace->GetSubBraces().length(), 0);
    brace->close();
    for (int i = 0; i < 2; ++i) {
        AcDbObjectId id;
        ASSERT_EQ(db_->getAcDbObjectId(id, false, members[i]), Acad::eOk);
        AcDbObject* bar = nullptr;
        // An erased object opens only when the last argument allows it; without true the call
        // would fail and the erased state could not be checked.
        ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead, true), Acad::eOk);
        EXPECT_TRUE(bar->isErased());
        bar->close();
    }

    // A brace without a placement makes no members, and is shown all the same.
    crossed.code = "200";
    ASSERT_TRUE(CInterItem::SetSectInfo(item, crossed));
    auto* bare = new PvCompositeBrace();
    // Hidden beforehand, so the visible state found below must come from naming the brace.
    bare->setVisibility(AcDb::kInvisible);
    AcDbObjectId bareId;
    ASSERT_EQ(addToModelSpace(bareId, bare), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(bare, bareId, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(bare->SetAttName(item), 1);
    EXPECT_EQ(bare->GetSubBraces().length(), 0);
    EXPECT_EQ(bare->visibility(), AcDb::kVisible);
    bare->close();
}

}  // namespace
