#include <filesystem>

#include "PvAttribStore/AttDataMng.h"
#include "fixtures.h"
#include "temp_dir.h"

namespace pv::test {
namespace {

const std::filesystem::path kStoreFixture =
    std::filesystem::path(PV_ATTRIBPLUS_FIXTURES) / "project" / "PvAttribStore.xml";

// The store is opened from a copy, so that no test can change the fixture.
struct OpenedStore {
    OpenedStore() {
        const std::filesystem::path file = folder.path() / "PvAttribStore.xml";
        std::filesystem::copy_file(kStoreFixture, file);
        opened = CAttDataMng::instance()->Open(file.string().c_str());
    }
    TempDir folder;
    bool opened = false;
};

const OpenedStore& Store() {
    static const OpenedStore store;
    return store;
}

}  // namespace

void AttribStoreTest::SetUpTestSuite() {
    SystemTreeTest::SetUpTestSuite();
    Store();
}

void AttribStoreTest::SetUp() { ASSERT_TRUE(Store().opened) << "the store fixture did not open"; }

}  // namespace pv::test
