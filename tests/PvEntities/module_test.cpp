/*
 * Takes the entity module through its life in the host: registering classes and a service, writing
 * registry entries, re-placing nodes when a bar changes, and unloading. The replacement tests
 * register a recording function under the placer's file name, change a bar, close it and then read
 * the calls collected. Those calls sit in one static list shared by the tests, so it is cleared
 * before a count is taken. The placer has to be registered before it is loaded, and loaded before
 * a change can reach it.
 */
#include <string>
#include <vector>

#include "PvEntities/SteelNode.h"
#include "aced/arx_app.h"
#include "acdb/block_table.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acrx/dynamic_linker.h"
#include "acrx/rx_class.h"
#include "acrx/rx_dictionary.h"
#include "entities_fixture.h"
#include "win32/registry.h"

namespace {

using ModuleTest = EntitiesFixture;

TEST_F(ModuleTest, RegistersTheTenClassesWithTheirDxfNames) {
    struct Row {
        const char* name;
        const char* parent;
        const char* dxf;
    };
    // The order of the rows is checked too, since the names gathered from the class dictionary are
    // compared with these as a sequence. A parent from this module stands before its children. Two
    // DXF names have a lower-case v, and the comparison respects case.
    const Row rows[] = {
        {"PvSteelPline", "AcDbPolyline", "PVSTEELPLINE"},
        {"PvSteelData", "PvSteelPline", "PVSTEELDATA"},
        {"PvProfiledBar", "PvSteelData", "PVPROFILEDBAR"},
        {"PvSteelPlate", "PvSteelData", "PVSTEELPLATE"},
        {"PvSteelNode", "PvSteelData", "PVSTEELNODE"},
        {"PvBoltGroup", "PvSteelData", "PVBOLTGROUP"},
        {"PvBolt", "PvSteelData", "PvBOLT"},
        {"PvCompositeBrace", "PvSteelData", "PVCOMPOSITEBRACE"},
        {"PvCoordinate", "AcDbEntity", "PVCOORDINATE"},
        {"PvTransparentPlane", "PvSteelData", "PvTRANSPARENTPLANE"},
    };
    std::vector<std::string> registered;
    AcRxDictionaryIterator* it = acrxClassDictionary->newIterator();
    for (; !it->done(); it->next()) {
        const AcRxClass* cls = AcRxClass::cast(it->object());
        // The dictionary also holds the host's own classes, so entries are filtered by application
        // name; the cast gives null for an entry that is no class.
        if (cls != nullptr && std::string(cls->appName()) == "PvEntities") registered.push_back(cls->name());
    }
    delete it;
    std::vector<std::string> expected;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expected.push_back(row.name);
        AcRxClass* cls = acrxFindClass(row.name);
        ASSERT_NE(cls, nullptr);
        EXPECT_STREQ(cls->dxfName(), row.dxf);
        EXPECT_STREQ(cls->myParent()->name(), row.parent);
        int dwg = 0, maint = 0;
        cls->getClassVersion(dwg, maint);
        EXPECT_EQ(dwg, 25);
        EXPECT_EQ(maint, 76);
    }
    EXPECT_EQ(registered, expected);
    EXPECT_TRUE(acrxServiceDictionary->has("PvEntities_DBXSERVICE"));
    // Initialising again with the same descriptors registers nothing anew.
    AcRxClass* before = PvSteelNode::desc();
    PvSteelNode::rxInit();
    EXPECT_EQ(PvSteelNode::desc(), before);
}

// Turns a registry value into text for comparing. Failures come back as distinct words, so a
// failed expectation shows whether the key or the value was absent, and numbers get a prefix so
// that a DWORD 1 cannot pass for the string "1".
std::string registryText(const std::string& key, const char* name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return "<no key>";
    // A value longer than 600 bytes makes the query fail, and it is then reported as "<no value>".
    char buffer[600] = {};
    DWORD size = sizeof(buffer);
    DWORD type = 0;
    const LONG result = RegQueryValueExA(handle, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(handle);
    if (result != ERROR_SUCCESS) return "<no value>";
    if (type == REG_DWORD) return "dword " + std::to_string(*reinterpret_cast<DWORD*>(buffer));
    return std::string(buffer, size);  // the terminating zero is part of the value
}

TEST_F(ModuleTest, WritesItsDemandLoadEntries) {
    const std::string app = std::string(acrxObjectDBXRegistryKey()) + "\\Applications\\PvEntities";
    EXPECT_EQ(registryText(app, "LOADCTRLS"), "dword 1");
    // The stored size counts the terminating zero, so the expected text needs one appended
    // explicitly; a plain literal would compare one character short.
    EXPECT_EQ(registryText(app, "REGPATH"), std::string("\\\\HKEY_LOCAL_MACHINE\\") + app + '\0');
    EXPECT_EQ(registryText(app + "\\Name", "PvEntities"), std::string("PvEntities") + '\0');
    const std::string module = registryText(app + "\\Loader", "MODULE");
    EXPECT_NE(module.find("PvEntities.arx"), std::string::npos) << module;
}

// A stand-in for the node placer module, registered in-process under its file name.
std::vector<std::string>& placerCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// The address is handed over as void*, so the compiler cannot check this signature against the
// pointer type callers use; the two must be kept alike by hand.
bool recordReplace(AcDbObjectId node, AcDbObjectId member) {
    placerCalls().push_back(node.handle().asciiText() + "<-" + member.handle().asciiText());
    return true;
}

AcRx::AppRetCode placerEntry(AcRx::AppMsgCode msg, void* appId) {
    // Applications start out locked in memory. Without this unlock the unloading in TearDown would
    // be refused and the placer would stay loaded for later tests.
    if (msg == AcRx::kInitAppMsg) acrxDynamicLinker->unlockApplication(appId);
    return AcRx::kRetOK;
}

class ReplacementTest : public EntitiesFixture {
protected:
    void SetUp() override {
        EntitiesFixture::SetUp();
        placerCalls().clear();
        // Registered but not yet loaded, so a test can also observe what happens while the placer
        // is absent.
        acrxDynamicLinker->registerModule("PvJointLayout.arx", placerEntry,
                                          {{"RePlaceNodeOnNodeId", reinterpret_cast<void*>(&recordReplace)}});
    }
    void TearDown() override {
        acrxDynamicLinker->unloadModule("PvJointLayout.arx", false);
        // The status is set on the class, not on an object, so a test that switches replacement
        // off would otherwise affect the ones after it.
        PvSteelNode::SetStatus(PvSteelNode::kReplaceOn);
        EntitiesFixture::TearDown();
    }

    // A bar with two nodes on its reactor list.
    void buildBarWithNodes() {
        node1_ = append(new PvSteelNode());
        node2_ = append(new PvSteelNode());
        bar_ = append(new BodiedBar());
        PvProfiledBar* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, bar_, AcDb::kForWrite), Acad::eOk);
        bar->addPersistentReactor(node1_);
        bar->addPersistentReactor(node2_);
        bar->close();
    }

    // Opens the bar for write, marks the given change bits, closes it.
    void changeBar(unsigned bits, bool clearAfter = false) {
        PvProfiledBar* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, bar_, AcDb::kForWrite), Acad::eOk);
        // Clearing first leaves just the bits passed in, whatever an earlier change had marked.
        bar->SetNullLastFlag();
        // Marking bits on the body does not tell the database that the bar changed; this call
        // does, and it also records the state for undo.
        bar->assertWriteEnabled();
        bar->GetBody()->MarkChange(bits);
        // The bar still counts as modified when it closes, but carries no change bits.
        if (clearAfter) bar->SetNullLastFlag();
        bar->close();
    }

    std::string expectedCall(AcDbObjectId node) const {
        return node.handle().asciiText() + "<-" + bar_.handle().asciiText();
    }

    AcDbObjectId node1_, node2_, bar_;
};

TEST_F(ReplacementTest, FindsThePlacerOnlyAmongLoadedModules) {
    EXPECT_EQ(PvSteelNode::GetReplaceNodeOnNodeIdPtr(), nullptr);
    EXPECT_FALSE(acrxDynamicLinker->isModuleLoaded("PvJointLayout.arx"));  // never loaded by name
    ASSERT_TRUE(acrxDynamicLinker->loadModule("PvJointLayout.arx", false));
    EXPECT_EQ(PvSteelNode::GetReplaceNodeOnNodeIdPtr(), &recordReplace);
    // The module exports the function taking ids and no other, so this second lookup stays null
    // even after loading.
    EXPECT_EQ(PvSteelNode::GetReplaceNodeOnNodePtr(), nullptr);
}

TEST_F(ReplacementTest, ReplacesTheNodesOfAChangedBarInReactorOrder) {
    buildBarWithNodes();
    changeBar(PvBody::kSolidChanged);
    EXPECT_TRUE(placerCalls().empty());  // the placer is not loaded: skipped silently

    ASSERT_TRUE(acrxDynamicLinker->loadModule("PvJointLayout.arx", false));
    // The earlier change was dropped, not queued: two nodes give two calls here, where a replay of
    // the first change would give four.
    changeBar(PvBody::kInsertChanged);
    EXPECT_EQ(placerCalls(), (std::vector<std::string>{expectedCall(node1_), expectedCall(node2_)}));

    placerCalls().clear();
    // Three changes follow, each stopped for a different reason: bits cleared before closing, a
    // bit of no concern to nodes, and replacement switched off. One check at the end covers them
    // all.
    changeBar(PvBody::kSolidChanged, /*clearAfter=*/true);  // a change that must not move nodes
    changeBar(1u << 3);  // a bit nodes do not stand on
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOff);
    changeBar(PvBody::kSolidChanged);
    EXPECT_TRUE(placerCalls().empty());
}

TEST_F(ReplacementTest, UndoAndNodelessBarsReplaceNothing) {
    ASSERT_TRUE(acrxDynamicLinker->loadModule("PvJointLayout.arx", false));
    const AcDbObjectId lonely = append(new BodiedBar());
    PvProfiledBar* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, lonely, AcDb::kForWrite), Acad::eOk);
    bar->assertWriteEnabled();
    bar->GetBody()->MarkChange(PvBody::kSolidChanged);
    bar->close();
    EXPECT_TRUE(placerCalls().empty());

    buildBarWithNodes();
    // The command brackets give undo a step to take back. The change itself may call the placer,
    // so the list is cleared before undoing and whatever appears afterwards comes from the undo.
    db_->beginCommand("MOVE");
    changeBar(PvBody::kSolidChanged);
    db_->endCommand();
    placerCalls().clear();
    EXPECT_EQ(db_->undo(), Acad::eOk);
    EXPECT_TRUE(placerCalls().empty());
}

TEST(ReactorPerDrawingTest, UnloadingOneDrawingKeepsTheOthersReactor) {
    LoadEntityModule();
    acrxDynamicLinker->registerModule("PvJointLayout.arx", placerEntry,
                                      {{"RePlaceNodeOnNodeId", reinterpret_cast<void*>(&recordReplace)}});
    ASSERT_TRUE(acrxDynamicLinker->loadModule("PvJointLayout.arx", false));
    AcDbDatabase first, second;
    // The load message names no drawing; the module goes by the working database, so that is set
    // before each message.
    for (AcDbDatabase* db : {&first, &second}) {
        acdbHostApplicationServices()->setWorkingDatabase(db);
        acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kLoadDwgMsg);
    }
    // The first drawing unloads while the second is the working one elsewhere.
    acdbHostApplicationServices()->setWorkingDatabase(&first);
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kUnloadDwgMsg);

    // The second drawing's reactor still re-places nodes.
    acdbHostApplicationServices()->setWorkingDatabase(&second);
    placerCalls().clear();
    auto add = [&](AcDbEntity* entity) {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, second.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        space->appendAcDbEntity(id, entity);
        // Both the space and the entity are closed here, since an object left open would make the
        // later opening for write fail.
        space->close();
        entity->close();
        return id;
    };
    const AcDbObjectId node = add(new PvSteelNode());
    const AcDbObjectId barId = add(new BodiedBar());
    PvProfiledBar* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, barId, AcDb::kForWrite), Acad::eOk);
    bar->addPersistentReactor(node);
    bar->GetBody()->MarkChange(PvBody::kSolidChanged);
    bar->close();
    // One node on the bar means one call. Zero would mean the first drawing's unloading took this
    // reactor away, and two that the change was handled twice.
    EXPECT_EQ(placerCalls().size(), 1u);
    // Both databases are locals, so the second is unloaded and the working database reset before
    // they are destroyed.
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kUnloadDwgMsg);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    acrxDynamicLinker->unloadModule("PvJointLayout.arx", false);
}

TEST_F(ModuleTest, ErasingOrUnerasingASteelEntityChangesNothing) {
    const AcDbObjectId node = append(new PvSteelNode());
    const std::vector<std::string> before = recorded(node);
    for (bool erasing : {true, false}) {
        AcDbObject* object = nullptr;
        // The last argument allows opening an erased object. The second pass needs it, because the
        // first pass has just erased the node that is now to be restored.
        ASSERT_EQ(acdbOpenObject(object, node, AcDb::kForWrite, true), Acad::eOk);
        EXPECT_EQ(object->erase(erasing), Acad::eOk);
        object->close();
    }
    EXPECT_EQ(recorded(node), before);
}

}  // namespace

namespace {

TEST(ModuleUnloadTest, RemovesItsClassesServiceAndReactors) {
    LoadEntityModule();
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    // Gives the module a drawing to look after, so that unloading has per-drawing state to remove
    // as well as classes.
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kLoadDwgMsg);
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(PV_ENTITIES_MODULE, false));
    for (const char* name : {"PvSteelPline", "PvSteelData", "PvProfiledBar", "PvTransparentPlane", "PvCoordinate"}) {
        EXPECT_EQ(acrxFindClass(name), nullptr) << name;
    }
    EXPECT_FALSE(acrxServiceDictionary->has("PvEntities_DBXSERVICE"));
    // Loading again registers everything anew.
    LoadEntityModule();
    // Loading again also leaves the classes available to tests that run later in the same process.
    EXPECT_NE(acrxFindClass("PvSteelNode"), nullptr);
    EXPECT_TRUE(acrxServiceDictionary->has("PvEntities_DBXSERVICE"));
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace
