/*
 * Refreshes a list of entities and checks that each kind takes its own path: a node goes to a
 * function that a loaded module publishes by name, and another steel entity has its placement
 * updated. The module is the test's own and writes its calls to a shared log, so it must be
 * registered and loaded before the refresh. The manager's return codes are checked separately.
 */
#include <memory>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/SteelDataMgr.h"
#include "PvEntities/SteelNode.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acrx/dynamic_linker.h"
#include "entities_fixture.h"

namespace {

// The log is a static because the module's function is passed as a bare pointer and can capture
// nothing.
std::vector<std::string>& calls() {
    static std::vector<std::string> log;
    return log;
}

bool recordReplace(AcDbObjectId node, AcDbObjectId member) {
    calls().push_back(node.handle().asciiText() + (member.isNull() ? "<-none" : "<-member"));
    return true;
}

AcRx::AppRetCode placerEntry(AcRx::AppMsgCode msg, void* appId) {
    // An application starts out locked in memory; without this unlock the unloadModule call at the
    // end of the test would be refused.
    if (msg == AcRx::kInitAppMsg) acrxDynamicLinker->unlockApplication(appId);
    return AcRx::kRetOK;
}

using RefreshTest = EntitiesFixture;

TEST_F(RefreshTest, NodesAreReplacedAndOtherEntitiesUpdated) {
    acrxDynamicLinker->registerModule("PvJointLayout.arx", placerEntry,
                                      {{"RePlaceNodeOnNodeId", reinterpret_cast<void*>(&recordReplace)}});
    ASSERT_TRUE(acrxDynamicLinker->loadModule("PvJointLayout.arx", false));
    calls().clear();

    const AcDbObjectId node = append(new PvSteelNode());
    auto* column = new PvSteelData();
    auto* pos = new ObjDJBZPos();
    pos->SetPoint(AcGePoint2d(1, 2));
    pos->SetTop(10);
    column->SetObjectPos(pos);
    const AcDbObjectId columnId = append(column);
    AcDbObjectIdArray ids;
    ids.append(node);
    ids.append(columnId);
    ids.append(AcDbObjectId::kNull);  // skipped
    CStringArray names;
    PvSteelRefreshObj::refreshObjs(ids, names);
    // One entry shows that the column was not sent to the module, and "<-none" that the node came
    // with a null member.
    EXPECT_EQ(calls(), std::vector<std::string>{node.handle().asciiText() + "<-none"});

    // The column's placement was updated: it has its path now.
    PvSteelData* read = nullptr;
    ASSERT_EQ(acdbOpenObject(read, columnId, AcDb::kForRead), Acad::eOk);
    std::unique_ptr<AcDbLine> path(static_cast<const ObjProfilePos*>(read->GetObjectPos())->GetCurveClone());
    read->close();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->endPoint(), AcGePoint3d(1, 2, 10));
    acrxDynamicLinker->unloadModule("PvJointLayout.arx", false);
}

TEST_F(RefreshTest, ManagerChecksThatEntitiesOpen) {
    const AcDbObjectId node = append(new PvSteelNode());
    EXPECT_EQ(PvSteelDataMgr::AddSteelData(node), 1);
    EXPECT_EQ(PvSteelDataMgr::ModifySteelData(node), 1);
    EXPECT_EQ(PvSteelDataMgr::RemoveSteelData(AcDbObjectId::kNull), 0);
    EXPECT_EQ(PvSteelDataMgr::GenerateMgr(), PvSteelDataMgr::GenerateMgr());
}

}  // namespace
