/*
 * Records call stacks as addresses and turns them into readable text. GetEipStack fills the
 * address list of the last stack and writes a raw block with module-relative offsets;
 * OutputCallstack later goes through the stored lists and has FrameLine resolve the addresses.
 * ShowCallstack needs no stored list: it captures the running stack and formats it at once. The
 * results collect in the CallStack the caller passes in, which also holds the module list used for
 * the offsets.
 */
#include "PVHeapWatch/stack_walker.h"

#include <dlfcn.h>

#include <boost/stacktrace.hpp>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "PVHeapWatch/exception_info.h"
#include "module_listing.h"
#include "raw_block.h"
#include "win32/paths.h"

namespace {

// The terminator is not counted. snprintf cuts a longer line here, and the newline at its end is
// lost with the rest.
constexpr std::size_t kFrameLineLimit = 399;

// Asks the dynamic loader rather than the CallStack's module list, so it also works when that list
// is empty. An address outside any loaded module gives an empty name.
std::string ModuleNameOf(StackAddress address) {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(address), &info) || !info.dli_fname || !*info.dli_fname) return {};
    return std::string(pv::path::FileName(info.dli_fname));
}

}  // namespace

int StackWalker::GetSortedModuleList(CallStack& stack) {
    pv::heapwatch::ListLoadedModules(stack.GetModuleList());
    return stack.GetModuleList().Modules().empty() ? 0 : 1;
}

int StackWalker::GetEipStack(CallStack& stack, int maxFrames, const std::vector<StackAddress>& frames) {
    // Modules loaded since the last walk are added; none is ever dropped.
    GetSortedModuleList(stack);
    // The block belongs to the last stack, so that stack has to be added before this call. With
    // none, n is -1 and nothing is written.
    const int n = stack.GetStackNum() - 1;
    StackAddress eip = 0, ebp = 0, esp = 0;
    if (n < 0 || !stack.GetStackOfIndex(n, eip, ebp, esp)) return 0;

    std::vector<StackAddress>& addresses = stack.GetEipStackOfIndex(n);
    std::string block = pv::heapwatch::RawBlockStart(n);
    for (const StackAddress frame : frames) {
        // The limit covers addresses already in the list: with 10 stored and maxFrames 13, three
        // more are taken.
        if (static_cast<int>(addresses.size()) >= maxFrames) break;
        addresses.push_back(frame);
        pv::heapwatch::RawRecord record{static_cast<long long>(frame), std::string(pv::heapwatch::kUnknownModule)};
        CModule module;
        if (stack.GetModuleList().GetModuleOfEip(frame, module)) {
            // A frame at 0x7F0000001234 in a module loaded at 0x7F0000000000 gives 0x1234, written
            // as 4660.
            record.offset = static_cast<long long>(frame - module.GetModule());
            record.module = module.GetModuleName();
        }
        block += pv::heapwatch::RawRecordLine(record);
    }
    block += pv::heapwatch::RawBlockEnd(n);
    return stack.WriteStrToFile(block) ? 1 : 0;
}

std::string StackWalker::FrameLine(StackAddress address, bool returnAddress) {
    // A return address points behind its call and may already belong to the next source line or
    // function. One byte less lies inside the call; the line still shows the address as given.
    const boost::stacktrace::frame lookup(reinterpret_cast<const void*>(returnAddress ? address - 1 : address));
    std::string function = lookup.name();
    if (function.empty()) function = "(function-name not available)";
    std::string module = ModuleNameOf(address);
    const std::string file = lookup.source_file();
    const std::size_t line = lookup.source_line();

    char text[kFrameLineLimit + 1];
    const unsigned long long shown = address;
    if (!file.empty() && line != 0)
        std::snprintf(text, sizeof text, "%016llX (%s):%s (%zu): %s\n", shown, module.c_str(), file.c_str(), line,
                      function.c_str());
    else
        std::snprintf(text, sizeof text, "%016llX (%s): %s: %s\n", shown,
                      module.empty() ? "(module-name not available)" : module.c_str(), "(filename not available)",
                      function.c_str());
    OnOutput(text);
    return text;
}

int StackWalker::OutputCallstack(CallStack& stack, int maxFrames) {
    // Takes the smaller count so that index i is valid in both lists.
    const int stacks = std::min(stack.GetStackNum(), stack.GetAddressListNum());
    for (int i = 0; i < stacks; ++i) {
        stack.AddTextLine("\nstack" + std::to_string(i) + " start\n");
        const std::vector<StackAddress> addresses = stack.GetEipStackOfIndex(i);
        for (std::size_t k = 0; k < addresses.size() && static_cast<int>(k) < maxFrames; ++k) {
            // A zero address ends this stack; the message goes to OnOutput alone, and the closing
            // line is still added to the text.
            if (addresses[k] == 0) {
                OnOutput("ERROR: StackWalk64-Endless-Callstack!, GetLastError: 0 (Address: 0)\n");
                break;
            }
            // Frame 0 is looked up at its exact address, the later ones as return addresses.
            stack.AddTextLine(FrameLine(addresses[k], k > 0));
        }
        stack.AddTextLine("\nstack" + std::to_string(i) + " over\n\n");
    }
    return 1;
}

void StackWalker::ShowCallstack(CallStack& stack, int maxFrames) {
    // Skips this function's own frame.
    const boost::stacktrace::stacktrace frames(1, static_cast<std::size_t>(maxFrames));
    for (const boost::stacktrace::frame& frame : frames) {
        const auto address = reinterpret_cast<StackAddress>(frame.address());
        if (address != 0) stack.AddTextLine(FrameLine(address, true));
    }
}

void StackWalker::ReleaseAndReset(CallStack& stack) { stack.GetModuleList().Clear(); }

// The environment variable is read once, at the first call; setting it later in the run has no
// effect.
void StackWalker::OnOutput(const std::string& text) {
    // Linux has no debugger output channel; standard error stands in when asked for.
    static const bool wanted = std::getenv("PV_DEBUG_OUTPUT") != nullptr;
    if (wanted) std::fputs(text.c_str(), stderr);
}
