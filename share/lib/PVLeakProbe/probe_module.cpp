// The leak probe module: loaded by hand into the CAD program, it keeps a table of the live
// heap allocations of the modules chosen for testing and writes a leak report on request
// and when it is unloaded.

#include "PVHeapWatch/exception_info.h"
#include "aced/arx_app.h"
#include "aced/command_stack.h"
#include "acrx/acut.h"
#include "mfc/app.h"
#include "probe_state.h"
#include "settings_command.h"
#include "win32/module.h"
#include "win32/paths.h"

namespace pv::leakprobe {
namespace {

void ClearTableCommand() { ClearTable(); }

void OutLeakLogCommand() {
    WriteLeakReport();
    ClearTable();
}

struct CommandEntry {
    const char* group;
    const char* global;
    const char* local;
    AcRxFunctionPtr handler;
};

const CommandEntry kCommands[] = {{"sdClearHT", "_ClearHT", "ClearHT", ClearTableCommand},
                                  {"sdOutLeakLog", "_OutLeakLog", "OutLeakLog", OutLeakLogCommand},
                                  {"sdMemLeakSet", "_MemLeakSet", "MemLeakSet", MemLeakSetCommand}};

// Calls SetDeleteHook of every listed module that loads. Turning it off also takes the
// tested modules' hooks off, so that no module calls into this one after it is gone.
void SetDeleteHooks(int on) {
    for (ModuleRecord& record : State().records) {
        HMODULE module = LoadLibraryA(record.name.c_str());
        if (!module) continue;
        if (!on && record.hooked) {
            UnhookModuleHeap(module);
            if (GetProcAddress(module, "SetHookNew")) CallSwitch(module, "SetHookNew", 0);
            record.hooked = false;
        }
        CallSwitch(module, "SetDeleteHook", on);
        FreeLibrary(module);
    }
}

class LeakProbeApp : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* appId) override {
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
        for (const CommandEntry& command : kCommands)
            acedRegCmds->addCommand(command.group, command.global, command.local, ACRX_CMD_TRANSPARENT,
                                    command.handler);
        ProbeState& state = State();
        ClearTable();
        state.spying = true;
        if (state.records.empty()) state.records = ReadModuleList(ModuleListFile());
        SetDeleteHooks(1);
        return AcRx::kRetOK;
    }

    AcRx::AppRetCode On_kUnloadAppMsg(void*) override {
        for (const CommandEntry& command : kCommands) acedRegCmds->removeGroup(command.group);
        ProbeState& state = State();
        state.spying = false;
        WriteLeakReport();
        ClearTable();
        // Nothing may keep calling into this module once it is gone.
        SetDeleteHooks(0);
        state.records.clear();
        state.comSpy = false;
        if (HMODULE solidDeck = GetModuleHandleA("soliddeck.arx")) UnhookModuleHeap(solidDeck);
        return AcRx::kRetOK;
    }
};

}  // namespace
}  // namespace pv::leakprobe

IMPLEMENT_ARX_ENTRYPOINT(pv::leakprobe::LeakProbeApp)

// For tested modules whose own new and delete report here.
extern "C" __attribute__((visibility("default"))) void AllocHashInsert(long address, const ExceptionContext& context,
                                                                       unsigned size) {
    std::lock_guard lock(pv::leakprobe::State().tableMutex);
    pv::leakprobe::State().table.Insert(static_cast<std::uintptr_t>(address), size, context.frames);
}

extern "C" __attribute__((visibility("default"))) int AllocHashRemove(long address) {
    std::lock_guard lock(pv::leakprobe::State().tableMutex);
    pv::leakprobe::State().table.Remove(static_cast<std::uintptr_t>(address));
    return 1;
}

extern "C" __attribute__((visibility("default"))) bool IsStartedSpyMemLeak() { return pv::leakprobe::State().spying; }
