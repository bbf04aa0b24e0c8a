// Crash stack files: whatever a stack file holds, the error report's reader takes the
// stacks of its raw blocks without failing; those stacks, written again by the stack
// walker as the exception record writes them, read back to the same frame addresses.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "PVHeapWatch/call_stack.h"
#include "PVHeapWatch/exception_info.h"
#include "PVHeapWatch/stack_walker.h"
#include "ShareFacts/ComData.h"
#include "fuzz_support.h"

namespace {

using Stacks = std::vector<std::vector<StackAddress>>;

Stacks Read(const std::string& path) {
    CallStack stack;
    stack.ReadREipToEipStack(path);
    pv::fuzz::Require(stack.GetStackNum() == stack.GetAddressListNum(), "every stack read has its frames");
    Stacks stacks;
    for (int i = 0; i < stack.GetStackNum(); ++i) {
        StackAddress eip = 0, ebp = 0, esp = 0;
        pv::fuzz::Require(stack.GetStackOfIndex(i, eip, ebp, esp), "a stack read has its head");
        const std::vector<StackAddress>& frames = stack.GetEipStackOfIndex(i);
        pv::fuzz::Require(eip == (frames.empty() ? 0 : frames.front()), "a stack read starts at its first frame");
        stacks.push_back(frames);
    }
    return stacks;
}

std::string Listing(const Stacks& stacks) {
    std::string listing;
    for (const auto& frames : stacks) {
        listing += "stack:";
        for (const StackAddress frame : frames) listing += ' ' + std::to_string(frame);
        listing += '\n';
    }
    return listing;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    CComData::SetComParPrjDir(pv::fuzz::ScratchFolder().c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = pv::fuzz::ScratchFile("input.yxl");
    static const std::string written = pv::heapwatch::StackFileName();
    pv::fuzz::WriteBytes(input, pv::fuzz::AsText(data, size));
    const Stacks stacks = Read(input);

    // The walker appends to the current stack file, one raw block per stack.
    if (pv::fuzz::Exists(written)) pv::fuzz::Remove(written);
    CallStack again;
    StackWalker walker;
    for (const auto& frames : stacks) {
        again.PushStack(frames.empty() ? 0 : frames.front(), 0, 0);
        pv::fuzz::Require(walker.GetEipStack(again, INT_MAX, frames) == 1, "the stacks read are written");
    }
    if (stacks.empty()) return 0;
    pv::fuzz::RequireSame(Listing(stacks), Listing(Read(written)), "written stacks read back the same");
    return 0;
}
