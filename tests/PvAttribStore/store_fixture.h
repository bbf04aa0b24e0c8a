#pragma once
// Every test works on its own copy of the template attribute store, opened
// through the file facade, with the system folder of the fixtures installed once
// per test process (the system documents are read once per process).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PvAttribStore/PvAttribStore.h"
#include "PvSysStore/ComPar.h"
#include "temp_dir.h"
#include "win32/message_sink.h"

namespace pv::test {

// The component kinds of the template store that most tests work on.
constexpr const char* kBeam = "钢结构\\梁\\主梁\\GL-1";
constexpr const char* kNode = "钢结构\\框架节点\\梁柱节点\\JD-1";

// The texts of a string array, to compare with a list.
std::vector<std::string> Texts(const CStringArray& texts);

// The fixture file as shipped with the tests.
std::string StoreFixturePath(const std::string& name);

// Every node of the subtree with its class index, names, index, item name and
// attributes, one line per node, indented by depth.
std::string DumpTree(CXMLBase& node, int depth = 0);

class StoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    // Puts the template back in place of the test's store and opens it.
    void OpenTemplate();
    // Saves the store, forgets the settings and opens the saved file again.
    void Reopen();
    // An ItemAtt database with these rows (bill code, attribute text, name),
    // opened for the feature lookups.
    void UseItemAttDatabase(const std::string& rows);

    TempDir dir;
    std::string storePath;
    pv::ui::RecordingMessageSink messages;

private:
    pv::ui::ScopedMessageSink messageScope{messages};
};

// A store test that starts in rate mode.
class RateModeStoreTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        ComPar.QdDeMode = 1;
    }
};

}  // namespace pv::test
