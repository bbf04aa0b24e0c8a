/*
 * Gives each test its own database and fills it with entities whose classes live in a separately
 * loaded module. The module is reached only at run time, through registered class names and
 * exported function names, so it must be loaded before anything else here is used. Objects are
 * built, appended to model space and closed, and from then on tests hold only their IDs. The
 * helpers that need an object again open it by ID and close it before they return.
 */
#include "acdb_fixture.h"

#include "acdb/host_services.h"
#include "acdb/memory_filer.h"
#include "acdb/open_object.h"
#include "acrx/dynamic_linker.h"
#include "acrx/rx_class.h"

namespace {

using LogFn = std::string* (*)();
using BeamSetFn = void (*)(AcDbEntity*, double, const char*, AcDbHandle);

// The cast is unchecked: Fn must match the exported function's real signature, or the call has
// undefined behaviour. A missing export throws, which ends the test with the name that was looked
// for.
template <typename Fn>
Fn moduleExport(const char* name) {
    void* address = acrxDynamicLinker->getSymbolAddress(ARX_TEST_MODULE_PATH, name);
    if (address == nullptr) throw std::runtime_error(std::string("test module lacks ") + name);
    return reinterpret_cast<Fn>(address);
}

// The entity belongs to no database yet and has no ID; the callers pass it on to
// appendToModelSpace.
AcDbEntity* newEntity(const char* className) {
    AcRxClass* cls = acrxFindClass(className);
    if (cls == nullptr) throw std::runtime_error(std::string("class not registered: ") + className);
    return AcDbEntity::cast(cls->create());
}

}  // namespace

void loadTestModule() {
    if (!acrxDynamicLinker->isModuleLoaded(ARX_TEST_MODULE_PATH)) {
        ASSERT_TRUE(acrxDynamicLinker->loadModule(ARX_TEST_MODULE_PATH, true));
    }
}

void AcDbFixture::SetUp() {
    loadTestModule();
    db_ = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    // Throws away what loading or an earlier test has logged, so the first log a test takes holds
    // only its own events.
    takeModuleLog();
}

void AcDbFixture::TearDown() {
    // Must come before the reset, or the host services would keep pointing at a deleted database.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
}

// Appending hands the entity to the database and fills in its ID. Both objects are open for write
// until closed, and left so they would block later opens, so the entity pointer must not be used
// after this returns.
static AcDbObjectId appendToModelSpace(AcDbDatabase* db, AcDbEntity* entity) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    space->close();
    entity->close();
    return id;
}

AcDbObjectId AcDbFixture::addBeam(double length, const char* name, AcDbHandle partner) {
    AcDbEntity* beam = newEntity("ArxTestBeam");
    // The values are set while the entity is still outside the database, so it need not be opened
    // for this.
    moduleExport<BeamSetFn>("ArxTestBeamSet")(beam, length, name, partner);
    return appendToModelSpace(db_.get(), beam);
}

AcDbObjectId AcDbFixture::addNode() { return appendToModelSpace(db_.get(), newEntity("ArxTestNode")); }

void AcDbFixture::attach(AcDbObjectId notifier, AcDbObjectId reactor) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, notifier, AcDb::kForWrite), Acad::eOk);
    // The reactor is named by its ID and need not be open itself.
    object->addPersistentReactor(reactor);
    object->close();
}

std::string AcDbFixture::takeModuleLog() {
    std::string* log = moduleExport<LogFn>("ArxTestModuleLog")();
    // The pointer leads to the module's own string, so the exchange returns the text and empties
    // the log in one step.
    return std::exchange(*log, {});
}

std::vector<std::string> AcDbFixture::recorded(AcDbObjectId id, AcDb::FilerType type) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
    AcDbMemoryFiler filer(type, id.database());
    object->dwgOutFields(&filer);
    object->close();
    return filer.recordedSequence();
}
