#include "module_records.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <map>

#include <boost/stacktrace/stacktrace.hpp>

#include "PVHeapWatch/exception_info.h"
#include "acdb/heap_operators.h"
#include "mfc/app.h"
#include "probe_state.h"
#include "win32/ascii_fold.h"
#include "win32/codepage.h"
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

// The [module_name] entries in one read of the file, by key in lower case.
std::map<std::string, std::string> ModuleNameEntries(const std::string& path) {
    std::vector<char> buffer(64 * 1024);
    DWORD length = 0;
    // A full buffer reports size - 2: read again with room to spare.
    while ((length = GetPrivateProfileSectionA("module_name", buffer.data(), static_cast<DWORD>(buffer.size()),
                                               path.c_str())) +
               2 >=
           buffer.size())
        buffer.resize(buffer.size() * 4);
    std::map<std::string, std::string> entries;
    for (const char* entry = buffer.data(); *entry != '\0'; entry += std::strlen(entry) + 1) {
        const char* equals = std::strchr(entry, '=');
        if (equals == nullptr) continue;
        entries.emplace(pv::win32::LowerAscii(std::string_view(entry, equals - entry)), equals + 1);
    }
    return entries;
}

}  // namespace

namespace {

// The name of the list's key as it names a module: a path longer than a path may be
// (MAX_PATH - 1 bytes of the file's code page, what the list's readers have always
// held) is refused with a message, not cut: a cut path names another file.
std::string ModulePath(const std::string& path, const std::string& key, std::string value) {
    const std::size_t bytes = pv::codepage::GbkLength(value);
    if (bytes < MAX_PATH) return value;
    AfxMessageBox(("模块列表" + path + "中" + key + "的模块路径长" + std::to_string(bytes) + "字节，超过" +
                   std::to_string(MAX_PATH - 1) + "字节，该项不作为模块读入")
                      .c_str());
    return std::string();
}

}  // namespace

std::vector<ModuleRecord> ReadModuleList(const std::string& path) {
    const std::map<std::string, std::string> entries = ModuleNameEntries(path);
    // The count is only as good as the file: a list holds no more names than the file
    // has entries, whatever "num" says.
    const long stated = static_cast<int>(GetPrivateProfileIntA("module_num", "num", 0, path.c_str()));
    const long count = std::min<long>(stated, static_cast<long>(entries.size()));
    std::vector<ModuleRecord> records;
    for (long i = count; i >= 1; --i) {
        const std::string key = "module" + std::to_string(i);
        const auto entry = entries.find(key);
        records.push_back({false, entry != entries.end() ? ModulePath(path, key, entry->second) : std::string()});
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
