/*
 * Maps addresses to loaded modules and module names to load addresses. The list is filled from the
 * dynamic loader's own walk and kept sorted by load address, which the binary search in
 * GetModuleOfEip relies on.
 */
#include <link.h>

#include <algorithm>

#include "PVHeapWatch/call_stack.h"
#include "win32/module.h"
#include "win32/paths.h"

bool CModule::Holds(StackAddress address) const {
    if (address < loadAddress_) return false;
    // A size of 0 sets no upper limit. With base 0x1000 and size 0x200, 0x11ff is held and 0x1200
    // is not; subtracting avoids an overflow of base plus size.
    return size_ == 0 || address - loadAddress_ < size_;
}

void CModuleList::AddModuleToList(const CModule& module) {
    const auto at = std::lower_bound(modules_.begin(), modules_.end(), module);
    // The first module entered at a load address stays; a later one with the same address is
    // ignored.
    if (at != modules_.end() && at->GetModule() == module.GetModule()) return;
    modules_.insert(at, module);
}

bool CModuleList::GetModuleOfEip(StackAddress address, CModule& module) const {
    // The last module loaded at or below the address, if its image reaches that far.
    const auto above = std::upper_bound(modules_.begin(), modules_.end(), address,
                                        [](StackAddress a, const CModule& m) { return a < m.GetModule(); });
    if (above == modules_.begin()) return false;
    // With modules at 0x1000 and 0x5000, address 0x4800 gives the one at 0x1000, which is refused
    // if its size is 0x2000.
    const CModule& candidate = *std::prev(above);
    if (!candidate.Holds(address)) return false;
    module = candidate;
    return true;
}

bool CModuleList::GetModuleByName(const std::string& name, CModule& module) const {
    for (const CModule& each : modules_) {
        if (pv::path::EqualNoCase(each.GetModuleName(), name)) {
            module = each;
            return true;
        }
    }
    return false;
}

namespace pv::heapwatch {
namespace {

int AddLoadedModule(dl_phdr_info* info, std::size_t, void* data) {
    auto& list = *static_cast<CModuleList*>(data);
    StackAddress end = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        // The size runs to the end of the highest loadable segment, gaps included: segments at 0
        // with 0x800 bytes and at 0x1000 with 0x300 give 0x1300.
        if (segment.p_type == PT_LOAD) end = std::max<StackAddress>(end, segment.p_vaddr + segment.p_memsz);
    }
    // Returning 0 lets dl_iterate_phdr go on to the next module; another value would end the walk.
    if (end == 0) return 0;
    std::string name(pv::path::FileName(info->dlpi_name ? info->dlpi_name : ""));
    if (name.empty()) {
        // The program itself has no name in the list.
        char path[4096] = {};
        GetModuleFileNameA(nullptr, path, sizeof path);
        name = std::string(pv::path::FileName(path));
    }
    list.AddModuleToList(CModule(name, info->dlpi_addr, end));
    return 0;
}

}  // namespace

void ListLoadedModules(CModuleList& list) { dl_iterate_phdr(AddLoadedModule, &list); }

}  // namespace pv::heapwatch
