#include "module_records.h"

#include <dlfcn.h>

#include <algorithm>

#include <boost/stacktrace/stacktrace.hpp>

#include "PVHeapWatch/exception_info.h"
#include "acdb/heap_operators.h"
#include "mfc/app.h"
#include "probe_state.h"
#include "win32/module.h"
#include "win32/paths.h"
#include "win32/profile.h"

namespace pv::leakprobe {
namespace {

// The entries in force before the probe's hooks; a hooked module had the real ones.
pv::acdb::HeapEntryPoints saved = pv::acdb::RealHeapEntryPoints();

__attribute__((noinline)) std::vector<StackAddress> CallerFrames() {
    // Skips this function and the replacement routine.
    const boost::stacktrace::stacktrace here(2, LeakTable::kMaxFrames);
    std::vector<StackAddress> frames;
    for (const boost::stacktrace::frame& frame : here)
        if (frame.address()) frames.push_back(reinterpret_cast<StackAddress>(frame.address()));
    return frames;
}

__attribute__((noinline)) void* AllocationReplacement(std::size_t size) {
    void* block = saved.alloc(size);
    if (block) {
        std::vector<StackAddress> frames = CallerFrames();
        std::lock_guard lock(State().tableMutex);
        State().table.Insert(reinterpret_cast<std::uintptr_t>(block), size, std::move(frames));
    }
    return block;
}

void ReleaseReplacement(void* block) {
    if (block) {
        std::lock_guard lock(State().tableMutex);
        State().table.Remove(reinterpret_cast<std::uintptr_t>(block));
    }
    saved.release(block);
}

constexpr pv::acdb::HeapEntryPoints kReplacements{AllocationReplacement, ReleaseReplacement};

}  // namespace

std::string ModuleListFile() { return pv::path::Join(pv::heapwatch::DiagnosticsFolder(), "Modulelist.ini"); }

namespace {

// How many keys the file's module section holds: a count beyond it names no module, and
// reading the file once per counted key would hang on a count of thousands of millions.
int ModuleKeyCount(const std::string& path) {
    std::vector<char> list(4096);
    for (;;) {
        const DWORD copied = GetPrivateProfileStringA("module_name", nullptr, "", list.data(),
                                                      static_cast<DWORD>(list.size()), path.c_str());
        // Each name ends with its terminator. A list cut short fills the buffer up to
        // its last two bytes, less the bytes of a character it would not cut.
        if (copied + 8 < list.size()) return static_cast<int>(std::count(list.begin(), list.begin() + copied, '\0'));
        list.resize(list.size() * 2);
    }
}

}  // namespace

std::vector<ModuleRecord> ReadModuleList(const std::string& path) {
    std::vector<ModuleRecord> records;
    const int listed = static_cast<int>(GetPrivateProfileIntA("module_num", "num", 0, path.c_str()));
    const int count = listed > 0 ? std::min(listed, ModuleKeyCount(path)) : 0;
    for (int i = count; i >= 1; --i) {
        const std::string key = "module" + std::to_string(i);
        char name[MAX_PATH] = {};
        GetPrivateProfileStringA("module_name", key.c_str(), "", name, sizeof name, path.c_str());
        records.push_back({false, name});
    }
    return records;
}

std::string MissingSwitchesMessage(const std::string& module) {
    return module + "模块\t没有加载PvOverRideNewDel,请在此模块的stdafx中include这个文件";
}

bool CallSwitch(void* module, const char* exportName, int on) {
    auto* handle = static_cast<HMODULE>(module);
    auto* function = reinterpret_cast<void (*)(int)>(GetProcAddress(handle, exportName));
    if (!function) {
        char path[MAX_PATH] = {};
        GetModuleFileNameA(handle, path, sizeof path);
        AfxMessageBox(MissingSwitchesMessage(std::string(pv::path::FileName(path))).c_str());
        return false;
    }
    function(on);
    return true;
}

void HookModuleHeap(void* module) {
    auto* handle = static_cast<HMODULE>(module);
    const pv::acdb::HeapEntryPoints current = pv::acdb::ModuleHeapEntryPoints(handle);
    // Saving the replacements as the entries in force would make them call themselves.
    if (current == kReplacements) return;
    saved = current;
    pv::acdb::SetModuleHeapEntryPoints(handle, kReplacements);
}

void UnhookModuleHeap(void* module) {
    auto* handle = static_cast<HMODULE>(module);
    if (pv::acdb::ModuleHeapEntryPoints(handle) == kReplacements) pv::acdb::SetModuleHeapEntryPoints(handle, saved);
}

namespace {

// Hooks or unhooks the records of one name; false when the module lacks SetHookNew.
bool ApplyToName(std::vector<ModuleRecord>& records, const std::string& name, bool test) {
    HMODULE module = LoadLibraryA(name.c_str());
    if (!module) return true;  // not loadable: the next name
    bool complete = true;
    for (ModuleRecord& record : records) {
        if (record.name != name) continue;
        if (record.hooked == test) continue;  // nothing is hooked twice
        if (test)
            HookModuleHeap(module);
        else
            UnhookModuleHeap(module);
        record.hooked = test;
        if (!CallSwitch(module, "SetHookNew", test ? 1 : 0)) {
            complete = false;
            break;
        }
    }
    FreeLibrary(module);
    return complete;
}

}  // namespace

bool ApplyModuleChoice(std::vector<ModuleRecord>& records, const std::vector<std::string>& untested,
                       const std::vector<std::string>& tested) {
    for (auto name = untested.rbegin(); name != untested.rend(); ++name)
        if (!ApplyToName(records, *name, false)) return false;
    for (auto name = tested.rbegin(); name != tested.rend(); ++name)
        if (!ApplyToName(records, *name, true)) return false;
    return true;
}

}  // namespace pv::leakprobe
