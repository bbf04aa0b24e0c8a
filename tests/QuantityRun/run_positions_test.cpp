// Every calculation reads each object's floor and grid position. An object keeps the
// position it was last given, and answers from it while nothing that position is worked
// out from has changed: here each change of the object, its section, the grid or the
// floors is followed by the next calculation, which must give the new answer.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PvEntities/ObjAxisPos.h"
#include "PvEntities/ObjectPos.h"
#include "PvProjectStore/FloorData.h"
#include "QuantityRun/CalculatorFactory.h"
#include "acdbgeom/line.h"
#include "grid_axes.h"
#include "quantity_project_fixture.h"

namespace {

using pv::test::AddAxis;

class RunPositionsTest : public QuantityProjectTest {
protected:
    void SetUp() override {
        QuantityProjectTest::SetUp();
        SetFloors({{"1", 0, 3000}, {"2", 3000, 3000}});
        pv::test::AddAxisLayer();
        // Axes 1, 2 and 3 at x 0, 6000 and 12000; A and B at y 0 and 6000.
        AddAxis("1", {0, -1000, 0}, {0, 7000, 0});
        two_ = AddAxis("2", {6000, -1000, 0}, {6000, 7000, 0});
        AddAxis("3", {12000, -1000, 0}, {12000, 7000, 0});
        a_ = AddAxis("A", {-1000, 0, 0}, {13000, 0, 0});
        AddAxis("B", {-1000, 6000, 0}, {13000, 6000, 0});
        beam_ = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 3000}, {6000, 0, 3000});
        column_ = AddMember(kColumn, Object::kSteelColumn, {0, 3000, 0}, {0, 3000, 3000});
        node_ = AddNode("钢结构\\节点\\梁柱节点\\JD-1", {9000, 3000, 1000}, {});
    }

    struct Floor {
        const char* name;
        double level, height;
    };
    // The project's floors, read again as a calculation run reads them first.
    static void SetFloors(std::initializer_list<Floor> floors) {
        FloorInfoArray table;
        for (const Floor& floor : floors) {
            auto* item = new FloorItemInfo;
            item->m_strName = floor.name;
            item->m_dLevel = floor.level;
            item->m_dFloorHeight = floor.height;
            table.Add(item);
        }
        ASSERT_TRUE(CIFloorData::SetAllFloorInfo(table));
        ASSERT_TRUE(CIFloorData::CacheAllFloorInfo());
    }

    // The position of a copy of the object, which keeps none: worked out afresh.
    static std::string FreshPosition(AcDbObjectId id) {
        PvSteelData* entity = nullptr;
        EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
        if (entity == nullptr) return "(not open)";
        const std::unique_ptr<PvSteelData> copy(PvSteelData::cast(entity->clone()));
        entity->close();
        CString text;
        if (copy) copy->GetAxisPos(text);
        return text.GetString();
    }

    // "floor|position" of each object as a calculation of it reads them; each position
    // the same as one worked out afresh.
    std::string Calculated() const {
        std::string texts;
        for (const auto& [kind, id] : {std::pair{int(Object::kSteelMainBeam), beam_},
                                       {int(Object::kSteelColumn), column_},
                                       {int(Object::kSteelNode), node_}}) {
            const std::unique_ptr<CCalculator> calculator = CreateCalculator(kind, id, CCalculator::kModeCheck);
            AcDbObjectIdArray ids;
            EXPECT_TRUE(calculator && calculator->Calculate(ids));
            if (!calculator) continue;
            EXPECT_EQ(calculator->GetPosition().GetString(), FreshPosition(id));
            texts += std::string(calculator->Info().m_strFloor.GetString()) + "|" +
                     calculator->GetPosition().GetString() + "  ";
        }
        return texts;
    }

    template <class Entity>
    static void Change(AcDbObjectId id, const std::function<void(Entity&)>& change) {
        Entity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
        change(*entity);
        entity->close();
    }

    static void Path(PvProfiledBar& bar, const AcGePoint3d& from, const AcGePoint3d& to) {
        auto* pos = new ObjXBLIPos();
        const AcDbLine path(from, to);
        pos->SetCurve(&path);
        bar.SetObjectPos(pos);
    }

    AcDbObjectId two_, a_, beam_, column_, node_;
};

TEST_F(RunPositionsTest, EveryChangeAPositionDependsOnIsSeenByTheNextCalculation) {
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* expected;
    };
    const Step steps[] = {
        {"as built", [] {}, "1|A/1-2_2850~3150  1|1外/A-B_0~3000  1|2-3/A-B_980~1020  "},
        {"nothing changed", [] {}, "1|A/1-2_2850~3150  1|1外/A-B_0~3000  1|2-3/A-B_980~1020  "},
        {"the beam moved onto axis B",
         [&] {
             Change<PvProfiledBar>(beam_, [](PvProfiledBar& bar) { Path(bar, {0, 6000, 3000}, {6000, 6000, 3000}); });
         },
         "1|B/1-2_2850~3150  1|1外/A-B_0~3000  1|2-3/A-B_980~1020  "},
        {"the beam's section moved off its line",
         [&] { Change<PvProfiledBar>(beam_, [](PvProfiledBar& bar) { bar.SetInsPtInfo(8, -3000, 0, 0); }); },
         "1|A-B/1-2_2850~3150  1|1外/A-B_0~3000  1|2-3/A-B_980~1020  "},
        {"the column's section changed",
         [&] {
             Change<PvProfiledBar>(column_, [](PvProfiledBar& bar) {
                 ASSERT_EQ(bar.SetSectionIDByName("热轧H型钢（宽翼缘）", "HW400*400"), 1);
             });
         },
         "1|A-B/1-2_2850~3150  1|1外-2/A-B_0~3000  1|2-3/A-B_980~1020  "},
        {"the column moved",
         [&] {
             Change<PvProfiledBar>(column_, [](PvProfiledBar& bar) { Path(bar, {9000, 3000, 0}, {9000, 3000, 3000}); });
         },
         "1|A-B/1-2_2850~3150  1|2-3/A-B_0~3000  1|2-3/A-B_980~1020  "},
        {"the node moved",
         [&] { Change<PvSteelNode>(node_, [](PvSteelNode& node) {
                   node.SetNodePoint({3000, 3000, 4000});
               }); },
         "1|A-B/1-2_2850~3150  1|2-3/A-B_0~3000  2|1-2/A-B_3980~4020  "},
        {"axis 2 renamed", [&] { pv::test::NameAxis(two_, "5"); },
         "1|A-B/1-5_2850~3150  1|3-5/A-B_0~3000  2|1-5/A-B_3980~4020  "},
        {"axis A moved",
         [&] {
             Change<AcDbLine>(a_, [](AcDbLine& line) {
                 line.setStartPoint({-1000, -2000, 0});
                 line.setEndPoint({13000, -2000, 0});
             });
         },
         "1|B外/1-5_2850~3150  1|3-5/A-B_0~3000  2|1-5/A-B_3980~4020  "},
        {"the floors changed",
         [] {
             SetFloors({{"1", 0, 2000}, {"2", 2000, 1500}, {"3", 3500, 3000}});
         },
         "2|B外/1-5_2850~3150  1|3-5/A-B_0~3000  3|1-5/A-B_3980~4020  "},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(Calculated(), step.expected) << step.what;
    }
}

// A run reads the axes' revision once (AxesUnchangedScope): the positions it gives are
// those worked out afresh, and a change of the axes after it is seen by the next run.
TEST_F(RunPositionsTest, ARunReadsTheAxesOnceAndTheNextRunReadsThemAgain) {
    const char* const asBuilt = "1|A/1-2_2850~3150  1|1外/A-B_0~3000  1|2-3/A-B_980~1020  ";
    {
        const AxesUnchangedScope run;
        EXPECT_EQ(Calculated(), asBuilt);
        { const AxesUnchangedScope nested; }
        EXPECT_EQ(Calculated(), asBuilt);
    }
    pv::test::NameAxis(two_, "5");
    {
        const AxesUnchangedScope next;
        EXPECT_EQ(Calculated(), "1|A/1-5_2850~3150  1|1外/A-B_0~3000  1|3-5/A-B_980~1020  ");
    }
}

// Within a run, objects whose plan figure is the same bit for bit (members stacked
// floor above floor, a node over a column) share one grid search; each keeps its own
// heights, and an object of another plan is searched for itself.
TEST_F(RunPositionsTest, StackedObjectsShareTheirGridCellAndKeepTheirHeights) {
    const AcDbObjectId upperBeam = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 6000}, {6000, 0, 6000});
    const AcDbObjectId otherBeam = AddMember(kBeam, Object::kSteelMainBeam, {0, 6000, 3000}, {6000, 6000, 3000});
    const AcDbObjectId upperColumn = AddMember(kColumn, Object::kSteelColumn, {0, 3000, 3000}, {0, 3000, 6000});
    const AcDbObjectId upperNode = AddNode("钢结构\\节点\\梁柱节点\\JD-1", {9000, 3000, 4000}, {});
    const struct {
        AcDbObjectId id;
        int kind;
        const char* position;
    } objects[] = {
        {beam_, Object::kSteelMainBeam, "A/1-2_2850~3150"},
        {upperBeam, Object::kSteelMainBeam, "A/1-2_5850~6150"},
        {otherBeam, Object::kSteelMainBeam, "B/1-2_2850~3150"},
        {column_, Object::kSteelColumn, "1外/A-B_0~3000"},
        {upperColumn, Object::kSteelColumn, "1外/A-B_3000~6000"},
        {node_, Object::kSteelNode, "2-3/A-B_980~1020"},
        {upperNode, Object::kSteelNode, "2-3/A-B_3980~4020"},
    };
    {
        const AxesUnchangedScope run;
        for (const auto& object : objects) {
            const std::unique_ptr<CCalculator> calculator =
                CreateCalculator(object.kind, object.id, CCalculator::kModeCheck);
            AcDbObjectIdArray ids;
            ASSERT_TRUE(calculator && calculator->Calculate(ids));
            EXPECT_EQ(calculator->GetPosition().GetString(), std::string(object.position));
        }
    }
    // Outside a run every object searches for itself, and finds the same.
    for (const auto& object : objects) EXPECT_EQ(FreshPosition(object.id), object.position);
}

}  // namespace
