/*
 * Checks layer handling and the axis entity types: making a layer by name, opening layers for a
 * while, and selecting axis curves by type. COpenLayer works by scope, changing layers when
 * constructed and restoring them when destroyed, so the states are read before, inside and after
 * its block. The fixture's helpers close the table and record they open, which leaves the layers
 * free for the code under test.
 */
#include "PvToolbox/AxisEntities.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acrx/rx_class.h"
#include "toolbox_fixture.h"

namespace {

class LayerScopeTest : public ToolboxFixture {
protected:
    // The order matters for the brace lists below: {false, false, true} means on, thawed and
    // locked.
    struct States {
        bool off, frozen, locked;
        bool operator==(const States&) const = default;
    };
    States statesOf(const char* name) {
        AcDbLayerTable* table = nullptr;
        EXPECT_EQ(db_->getLayerTable(table, AcDb::kForRead), Acad::eOk);
        AcDbLayerTableRecord* record = nullptr;
        EXPECT_EQ(table->getAt(name, record, AcDb::kForRead), Acad::eOk);
        table->close();
        // Copies the switches while the record is still open; it can't be read once closed.
        const States states{record->isOff(), record->isFrozen(), record->isLocked()};
        record->close();
        return states;
    }
    void setStates(const char* name, const States& states) {
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(db_->getLayerTable(table, AcDb::kForRead), Acad::eOk);
        AcDbLayerTableRecord* record = nullptr;
        ASSERT_EQ(table->getAt(name, record, AcDb::kForWrite), Acad::eOk);
        table->close();
        record->setIsOff(states.off);
        record->setIsFrozen(states.frozen);
        record->setIsLocked(states.locked);
        record->close();
    }
};

TEST_F(LayerScopeTest, GetLayerMakesTheLayerItNames) {
    EXPECT_EQ(CPVLayer::GetLayer(CString("Temp_Axis01")), CString("Temp_Axis01"));
    // The layer did not exist before, and the call made it with colour 7.
    EXPECT_EQ(CLayerFun::GetLayerColorIndex("Temp_Axis01"), 7);
    addLayer("PV_立面辅助线", 3);
    EXPECT_EQ(CPVLayer::GetLayer(CString("PV_立面辅助线")), CString("PV_立面辅助线"));
    EXPECT_EQ(CLayerFun::GetLayerColorIndex("PV_立面辅助线"), 3);  // an existing layer is kept
    EXPECT_EQ(CPVLayer::GetLayer(CString("")), CString("0"));
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // Without a working database no layer can be made, so the answer is layer "0" and not the
    // requested name.
    EXPECT_EQ(CPVLayer::GetLayer(CString("PV_轴线")), CString("0"));
}

TEST_F(LayerScopeTest, OpenLayersAreGivenBackTheirStates) {
    addLayer("PV_轴线", 1);
    addLayer("PV_轴线标注", 2);
    // The two layers start in different states, so restoring one common state to both would fail
    // the checks at the end.
    setStates("PV_轴线", {true, true, true});
    setStates("PV_轴线标注", {false, false, true});
    EXPECT_TRUE(CLayerFun::IsLockAxis());
    {
        // The names are separated by commas, and one that no layer has is passed over without harm
        // to the others.
        const COpenLayer open("PV_轴线,PV_轴线标注,PV_无此层");
        EXPECT_EQ(statesOf("PV_轴线"), (States{false, false, false}));
        EXPECT_EQ(statesOf("PV_轴线标注"), (States{false, false, false}));
        EXPECT_FALSE(CLayerFun::IsLockAxis());
    }
    EXPECT_EQ(statesOf("PV_轴线"), (States{true, true, true}));
    EXPECT_EQ(statesOf("PV_轴线标注"), (States{false, false, true}));
}

TEST_F(LayerScopeTest, AxisCurvesAreLinesAndArcsOfTheirOwnType) {
    EXPECT_STREQ(BdObAxisLine::desc()->dxfName(), "AxisLine");
    EXPECT_STREQ(BdObAxisArc::desc()->dxfName(), "AxisArc");
    const AcDbObjectId line = add(new BdObAxisLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), "PV_轴线");
    const AcDbObjectId arc = add(new BdObAxisArc(AcGePoint3d(0, 0, 0), 5, 0, 1), "PV_轴线");
    // This plain line shares the layer with the axis curves, so the type filter alone can keep it
    // out of the result.
    add(new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(10, 1, 0)), "PV_轴线");
    AcDbObjectIdArray ids;
    PVToolKit::SelectEntity(ids, "PV_轴线", "AxisLine,AxisArc");
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], line);
    EXPECT_EQ(ids[1], arc);
}

}  // namespace
