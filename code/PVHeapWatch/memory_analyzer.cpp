/*
 * Keeps one call stack for each tracked block while the leak mode is 1 and forgets it when the
 * block is released. Whatever remains when the result is written counts as leaked. Writing the
 * result also destroys the tracker, so the next Instance call starts with an empty one.
 */
#include <cstdio>

#include "PVHeapWatch/memory_track.h"
#include "heap_hooks.h"

MemoryAnalyzer* MemoryAnalyzer::m_ImpPtr = nullptr;

MemoryAnalyzer* MemoryAnalyzer::Instance() {
    if (!m_ImpPtr) m_ImpPtr = new MemoryAnalyzer;
    return m_ImpPtr;
}

void MemoryAnalyzer::Release() {
    delete m_ImpPtr;
    m_ImpPtr = nullptr;
}

bool MemoryAnalyzer::DoAnalyzeNew(void* address, int frames, const std::string&) {
    if (CMemoryTrackFactory::GetTestLeakMode() != 1) return false;
    auto stack = std::make_unique<CallStack>();
    walker_.ShowCallstack(*stack, frames);
    // An address handed out again replaces its older stack, so a block counts once.
    allocations_[reinterpret_cast<std::intptr_t>(address)] = std::move(stack);
    return true;
}

bool MemoryAnalyzer::DoAnalyzeDelete(void* address) {
    if (CMemoryTrackFactory::GetTestLeakMode() != 1) return false;
    // Erasing an address that was not recorded, such as a block allocated before tracking began,
    // does nothing.
    allocations_.erase(reinterpret_cast<std::intptr_t>(address));
    return true;
}

int MemoryAnalyzer::OutputResult(const std::string& logFile) {
    // Taken up front, because the map no longer exists after Release below.
    const int count = static_cast<int>(allocations_.size());
    std::string text = "共发现内存泄露的对象数量：" + std::to_string(count);
    LmgWriteToFileEnd(text, logFile);
    text = "\n";
    LmgWriteToFileEnd(text, logFile);
    text = pv::heapwatch::NoModuleWatchedNote();
    if (!text.empty()) LmgWriteToFileEnd(text, logFile);
    for (const auto& [address, stack] : allocations_) {
        text = "对象地址：" + std::to_string(address);
        LmgWriteToFileEnd(text, logFile);
        for (const std::string& line : stack->TextLines()) {
            text = line;
            LmgWriteToFileEnd(text, logFile);
        }
    }
    Release();  // this tracker is gone from here on
    return count;
}
