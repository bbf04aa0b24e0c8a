/*
 * Drives the global acrxDynamicLinker through loading, messaging, unloading and export lookup,
 * using modules that are plain functions in this program. The fixture registers them by name
 * before each test and unloads everything afterwards, because the linker outlives the tests. Entry
 * points that log do so into one shared list, which lets a test compare the order of messages
 * across modules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"

namespace {

// Each entry is the module's short name and the message number, such as "first 1" for kInitAppMsg.
std::vector<std::string> gEvents;

// Unlocks itself while initialising, using the appId that came with the message. Without that call
// it would stay locked, as lockedModule does, and unloadModule would refuse it.
AcRx::AppRetCode firstModule(AcRx::AppMsgCode msg, void* appId) {
    gEvents.push_back("first " + std::to_string(msg));
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
    }
    return AcRx::kRetOK;
}

AcRx::AppRetCode lockedModule(AcRx::AppMsgCode msg, void*) {
    gEvents.push_back("locked " + std::to_string(msg));
    return AcRx::kRetOK;
}

// Answers every message with an error, so its initialisation fails and the load with it. It logs
// nothing.
AcRx::AppRetCode refusingModule(AcRx::AppMsgCode, void*) { return AcRx::kRetError; }

int exportedFunction() { return 42; }

class DynamicLinkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gEvents.clear();
        // The export table holds untyped addresses; a caller must cast back to the exact function
        // type before calling.
        acrxDynamicLinker->registerModule("First.arx", firstModule,
                                          {{"RePlaceSomething", reinterpret_cast<void*>(&exportedFunction)}});
        acrxDynamicLinker->registerModule("Locked.arx", lockedModule);
        acrxDynamicLinker->registerModule("Refusing.arx", refusingModule);
    }
    void TearDown() override { acrxDynamicLinker->unloadAll(); }
};

TEST_F(DynamicLinkerTest, ModulesHearTheirMessagesInOrder) {
    ASSERT_TRUE(acrxDynamicLinker->loadModule("First.arx", false));
    ASSERT_TRUE(acrxDynamicLinker->loadModule("Locked.arx", false));
    EXPECT_TRUE(acrxDynamicLinker->loadModule("first.ARX", false));  // already loaded: nothing sent
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kLoadDwgMsg);
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kUnloadDwgMsg);
    // Messages 1, 3 and 4 are init, drawing load and drawing unload. Loading goes out in load
    // order, but unloading in reverse, so "locked 4" precedes "first 4" and a later module lets go
    // before those loaded ahead of it.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"first 1", "locked 1", "first 3", "locked 3", "locked 4", "first 4"}));
    EXPECT_EQ(acrxDynamicLinker->loadedModules(), (std::vector<std::string>{"First.arx", "Locked.arx"}));
}

TEST_F(DynamicLinkerTest, OnlyUnlockedModulesUnload) {
    ASSERT_TRUE(acrxDynamicLinker->loadModule("First.arx", false));
    ASSERT_TRUE(acrxDynamicLinker->loadModule("Locked.arx", false));
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware("First.arx"));
    EXPECT_TRUE(acrxDynamicLinker->isApplicationLocked("Locked.arx"));
    EXPECT_FALSE(acrxDynamicLinker->unloadModule("Locked.arx", false));
    // Drops the init messages, so that the comparison below sees only what unloading sends.
    gEvents.clear();
    EXPECT_TRUE(acrxDynamicLinker->unloadModule("First.arx", false));
    EXPECT_EQ(gEvents, std::vector<std::string>{"first 2"});
    EXPECT_FALSE(acrxDynamicLinker->isModuleLoaded("First.arx"));
}

TEST_F(DynamicLinkerTest, FailuresLeaveNothingLoadedAndSayWhy) {
    // The transcript is a single shared instance, so text from earlier output has to go first.
    AcCommandLineTranscript::instance().clear();
    EXPECT_FALSE(acrxDynamicLinker->loadModule("Refusing.arx", true));
    EXPECT_FALSE(acrxDynamicLinker->loadModule("NoSuchModule.arx", true));
    EXPECT_TRUE(acrxDynamicLinker->loadedModules().empty());
    const std::string transcript = AcCommandLineTranscript::instance().take();
    EXPECT_NE(transcript.find("Refusing.arx refused to initialise."), std::string::npos);
    EXPECT_NE(transcript.find("Unable to load NoSuchModule.arx"), std::string::npos);
}

TEST_F(DynamicLinkerTest, ExportsAreFoundByName) {
    EXPECT_EQ(acrxDynamicLinker->findExport("RePlaceSomething"), nullptr);  // not loaded yet
    ASSERT_TRUE(acrxDynamicLinker->loadModule("First.arx", false));
    auto* fn = reinterpret_cast<int (*)()>(acrxDynamicLinker->getSymbolAddress("First.arx", "RePlaceSomething"));
    ASSERT_NE(fn, nullptr);
    EXPECT_EQ(fn(), 42);
    // findExport takes no module name and still reaches the same address as getSymbolAddress,
    // which names the module.
    EXPECT_EQ(acrxDynamicLinker->findExport("RePlaceSomething"), reinterpret_cast<void*>(fn));
    EXPECT_EQ(acrxDynamicLinker->findExport("Missing"), nullptr);
}

}  // namespace
