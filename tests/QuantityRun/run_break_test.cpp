// A calculation run broken off by the user keeps the components of every object it had
// not reached yet.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "PvProjectStore/FloorData.h"
#include "PvBaseTools/PVLayerFun.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/NumberText.h"
#include "aced/user_break.h"
#include "cal_quantity_dlg.h"
#include "cal_run.h"
#include "quantity_project_fixture.h"

namespace {

class RunBreakTest : public QuantityProjectTest {
protected:
    // A column on its member layer, where the run finds the objects of its kind.
    CString AddColumn(double x, bool locked = false) {
        auto bar = NewMember(kColumn, {x, 0, 0}, {x, 0, 3000});
        bar->SetKind(Object::kSteelColumn);
        bar->setLayer(CPVLayerFun::GetLayerByObjName(kColumn, "", true, 0));
        bar->SetIsLocked(locked);
        AcDbObjectId id;
        EXPECT_EQ(addToModelSpace(id, bar.release()), Acad::eOk);
        return HandleToText(id);
    }

    static void CalculateColumns() { CalculateKinds({"钢结构\\柱\\钢柱"}); }

    static void CalculateKinds(std::initializer_list<const char*> kinds) {
        CCalQuantityDlg dialog;
        for (const char* kind : kinds) dialog.m_leafDirs.Add(kind);
        CCalRun run;
        run.SetDialog(&dialog);
        run.Run();
    }

    static void PutOnLayerOf(const AcDbObjectId& id, const char* attName) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
        entity->setLayer(CPVLayerFun::GetLayerByObjName(attName, "", true, 0));
        entity->close();
    }

    // A main beam on its member layer, and on the node layer a beam-column node joining
    // it to a column: the node's rule files its result under the beam's. Beams of
    // different lengths, so that no two results merge.
    std::pair<CString, CString> AddBeamWithNode(double y, double length) {
        const AcDbObjectId column = AddMember(kColumn, Object::kSteelColumn, {0, y, 0}, {0, y, 3000});
        const AcDbObjectId beam = AddMember(kBeam, Object::kSteelMainBeam, {0, y, 3000}, {length, y, 3000});
        PutOnLayerOf(beam, kBeam);
        const AcDbObjectId node = AddNode(kNode, {0, y, 3000}, {column, beam});
        PutOnLayerOf(node, kNode);
        return {HandleToText(beam), HandleToText(node)};
    }
    static constexpr const char* kNode = "钢结构\\框架节点\\梁柱节点\\JD-1";

    static int CalculatedCount(const CStringArray& handles) {
        int count = 0;
        for (INT_PTR i = 0; i < handles.GetSize(); ++i) {
            CStringArray steel, bolt, items;
            count += CFaceUser::GetPicComponent(handles[i], &steel, &bolt, &items) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(RunBreakTest, ABreakAfterTwoOfFiveObjectsKeepsTheOtherThreesResults) {
    ResetCalLog();
    CStringArray handles;
    for (int i = 0; i < 5; ++i) handles.Add(AddColumn(i * 6000.0));
    CalculateColumns();
    ASSERT_EQ(CalculatedCount(handles), 5);
    // One poll before the objects, then one per object: the third object's poll breaks.
    aced::breakAfterPolls(3);
    CalculateColumns();
    EXPECT_EQ(CalculatedCount(handles), 5);
    ASSERT_TRUE(CFaceUser2::LoadFile(CComData::GetComParPrjDir(), true));
    EXPECT_EQ(CalculatedCount(handles), 5);
}

// A break before the first object gives the run up before its objects; the project's
// floors it read at its start are released as on every other way out.
TEST_F(RunBreakTest, ABreakBeforeTheObjectsReleasesTheFloorsTheRunRead) {
    ResetCalLog();
    AddColumn(0);
    FloorInfoArray floors;
    ASSERT_TRUE(CIFloorData::GetAllFloorInfo(floors));
    ASSERT_GT(floors.GetSize(), 0);
    aced::breakAfterPolls(0);
    CalculateColumns();
    EXPECT_EQ(CIFloorData::m_FloorInfos.GetSize(), 0);
}

// A locked object is left as it is by a run: it gets no component, and the object beside
// it is calculated.
TEST_F(RunBreakTest, ARunLeavesALockedObjectAsItIs) {
    ResetCalLog();
    CStringArray free, locked;
    free.Add(AddColumn(0));
    locked.Add(AddColumn(6000, true));
    CalculateColumns();
    EXPECT_EQ(CalculatedCount(free), 1);
    EXPECT_EQ(CalculatedCount(locked), 0);
}

// Nodes are filed under their beams. A run over the beams alone, broken after two of
// the five, leaves every node under its beam: the two beams recalculated take their
// nodes back (the nodes are not recalculated to file themselves again), the others
// were not touched.
TEST_F(RunBreakTest, NodesFiledUnderTheirBeamsStayThereWhenTheBeamsAreRecalculated) {
    ResetCalLog();
    std::vector<std::pair<CString, CString>> pairs;
    for (int i = 0; i < 5; ++i) pairs.push_back(AddBeamWithNode(i * 6000.0, 6000.0 + i * 100));
    const auto nodesUnderBeams = [&pairs] {
        for (const auto& [beam, node] : pairs) {
            SCOPED_TRACE(node.str());
            CStringArray steel, bolt, items;
            EXPECT_TRUE(CFaceUser::GetPicComponent(beam, &steel, &bolt, &items));
            EXPECT_EQ(CFaceUser::GetMainHandle(node), beam);
        }
    };
    CalculateKinds({"钢结构\\梁\\主梁", "钢结构\\框架节点\\梁柱节点"});
    nodesUnderBeams();

    aced::breakAfterPolls(3);
    CalculateKinds({"钢结构\\梁\\主梁"});
    nodesUnderBeams();
    ASSERT_TRUE(CFaceUser2::LoadFile(CComData::GetComParPrjDir(), true));
    nodesUnderBeams();
}

}  // namespace
