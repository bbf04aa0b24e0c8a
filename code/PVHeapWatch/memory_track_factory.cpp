/*
 * Holds the process-wide settings of leak tracking and routes calls to the tracker that the mode
 * selects. Mode 1 picks MemoryAnalyzer and any other value TwiceRunMemoryAnalyzer, so changing the
 * mode also changes which tracker later calls reach.
 */
#include <mutex>

#include "PVHeapWatch/exception_info.h"
#include "PVHeapWatch/memory_track.h"
#include "heap_hooks.h"
#include "win32/paths.h"

namespace {

int leakMode = 0;
int passFlag = 0;
std::string logFileName;
std::vector<std::string> hookedModules{"quantityrun.arx", "pvbasetools.arx", "pvtoolbox.arx", "entityfacts.dbx",
                                       "PvMiscEntities.dbx"};

}  // namespace

void CMemoryTrackFactory::SetTestLeakMode(int mode) {
    leakMode = mode;
    // Setting a positive mode again also hooks listed modules loaded since the last call. Going
    // back to 0 leaves existing hooks in place.
    if (mode > 0) pv::heapwatch::HookModules(hookedModules);
}

int CMemoryTrackFactory::GetTestLeakMode() { return leakMode; }

int CMemoryTrackFactory::SetIterFlag(int flag) {
    int result = 0;
    // The report runs before the new flag is stored, so GetIterFlag still gives the previous pass
    // during it.
    if (leakMode == 2 && flag == 1) result = GetInstance()->OutputResult(GetLogFileName());
    passFlag = flag;
    return result;
}

int CMemoryTrackFactory::GetIterFlag() { return passFlag; }

CMemoryTrack* CMemoryTrackFactory::GetInstance() {
    if (leakMode == 1) return MemoryAnalyzer::Instance();
    return TwiceRunMemoryAnalyzer::Instance();
}

int CMemoryTrackFactory::Release() {
    GetInstance()->ReleaseMap();
    return 0;
}

void CMemoryTrackFactory::ClearLastTime() {
    GetInstance()->OutputResult(GetLogFileName());
    // In mode 1 OutputResult has just deleted its tracker, so this call works on a newly made one.
    Release();
    SetIterFlag(0);
}

bool CMemoryTrackFactory::HooksInstalled() { return pv::heapwatch::AnyModuleHooked(); }

// The new names are hooked only by the next SetTestLeakMode with a positive mode.
void CMemoryTrackFactory::SetHookedModules(std::vector<std::string> names) { hookedModules = std::move(names); }

const std::vector<std::string>& pv::heapwatch::HookedModuleNames() { return hookedModules; }

void CMemoryTrackFactory::SetLogFileName(const std::string& name) { logFileName = name; }

std::string CMemoryTrackFactory::GetLogFileName() {
    if (!logFileName.empty()) return logFileName;
    return pv::path::Join(pv::heapwatch::DiagnosticsFolder(), "Leaks.log");
}

void ProcessDelete() { CMemoryTrackFactory::GetInstance()->DoAnalyzeDelete(nullptr); }
