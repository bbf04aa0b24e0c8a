// A module under leak test: it has the two switches the probe turns on and off, and
// commands that allocate on the database heap, keep or release.

#include <vector>

#include "acdb/heap_operators.h"
#include "aced/arx_app.h"
#include "aced/command_stack.h"
#include "acrx/acut.h"

namespace {

// Addresses of the blocks left allocated. Holding them here lets FreeAllCommand give them back
// later.
std::vector<void*> kept;

// Not inlined, so that the function keeps a stack frame of its own and a leak report can name it.
__attribute__((noinline)) void LeakOneCommand() {
    kept.push_back(AcHeapOperators::allocRawMem(48));
    acutPrintf("kept %zu block(s)\n", kept.size());
}

void FreeAllCommand() {
    for (void* block : kept) AcHeapOperators::freeRawMem(block);
    // Without this a second call would release the same blocks again.
    kept.clear();
    acutPrintf("kept 0 block(s)\n");
}

constexpr const char* kGroup = "LEAKTEST";

class TestedModuleApp : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* appId) override {
        // ObjectARX keeps an application locked in memory until it is unlocked; after this call it
        // can be unloaded.
        acrxDynamicLinker->unlockApplication(appId);
        acedRegCmds->addCommand(kGroup, "_LEAKONE", "LEAKONE", ACRX_CMD_MODAL, LeakOneCommand);
        acedRegCmds->addCommand(kGroup, "_LEAKFREE", "LEAKFREE", ACRX_CMD_MODAL, FreeAllCommand);
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kUnloadAppMsg(void*) override {
        // The registered commands point at functions in this module, so they have to go before its
        // code does.
        acedRegCmds->removeGroup(kGroup);
        return AcRx::kRetOK;
    }
};

}  // namespace

IMPLEMENT_ARX_ENTRYPOINT(TestedModuleApp)

extern "C" __attribute__((visibility("default"))) void SetHookNew(int on) { acutPrintf("SetHookNew %d\n", on); }
// C linkage keeps the exported names unmangled, so GetProcAddress finds them by plain name. The
// switches just print their argument, which a test can read from the command line transcript.
extern "C" __attribute__((visibility("default"))) void SetDeleteHook(int on) { acutPrintf("SetDeleteHook %d\n", on); }
extern "C" __attribute__((visibility("default"))) std::size_t KeptBlocks() { return kept.size(); }
extern "C" __attribute__((visibility("default"))) void LeakOne() { LeakOneCommand(); }
extern "C" __attribute__((visibility("default"))) void FreeAll() { FreeAllCommand(); }
