/*
 * Finds leaks by running the same work twice in test mode 2. While the iteration flag is 0,
 * allocations are numbered and those not freed stay in the live set; OutputResult turns them into
 * a list of numbers and restarts the counter. In the second run allocations are numbered again
 * from 0, and one whose number is in the list has its call stack logged. This works only if both
 * runs allocate in the same order and OutputResult is called between them.
 */
#include <algorithm>
#include <functional>

#include "PVHeapWatch/memory_track.h"
#include "heap_hooks.h"

namespace {

int sequenceCounter = 0;
std::vector<int> leakedNumbers;  // descending: the smallest is last

}  // namespace

// A lookup key takes no number, since a delete must not shift the numbers of later allocations.
PtrIndexPair::PtrIndexPair(const void* ptr, bool lookup) : ptr_(ptr) {
    if (!lookup) index_ = sequenceCounter++;
}

void PtrIndexPair::SetAllNumToZero() { sequenceCounter = 0; }

TwiceRunMemoryAnalyzer* TwiceRunMemoryAnalyzer::m_ImpPtr = nullptr;

TwiceRunMemoryAnalyzer* TwiceRunMemoryAnalyzer::Instance() {
    if (!m_ImpPtr) m_ImpPtr = new TwiceRunMemoryAnalyzer;
    return m_ImpPtr;
}

void TwiceRunMemoryAnalyzer::Release() {
    delete m_ImpPtr;
    m_ImpPtr = nullptr;
}

const std::vector<int>& TwiceRunMemoryAnalyzer::LeakedNumbers() { return leakedNumbers; }

void TwiceRunMemoryAnalyzer::ReleaseMap() {
    live_.clear();
    leakedNumbers.clear();
}

bool TwiceRunMemoryAnalyzer::DoAnalyzeNew(void* address, int frames, const std::string& logFile) {
    if (CMemoryTrackFactory::GetTestLeakMode() != 2) return false;
    if (CMemoryTrackFactory::GetIterFlag() == 0) {
        live_.insert(PtrIndexPair(address, false));  // an address already live keeps its number
        return true;
    }
    const PtrIndexPair numbered(address, false);
    // Numbers only rise, so comparing with the smallest is enough: with 7 and 3 in the list,
    // allocation 3 matches and is removed, and 7 is awaited next.
    if (leakedNumbers.empty() || leakedNumbers.back() != numbered.GetIndex()) return true;
    leakedNumbers.pop_back();
    CallStack stack;
    walker_.ShowCallstack(stack, frames);
    for (const std::string& line : stack.TextLines()) {
        std::string text = line;
        LmgWriteToFileEnd(text, logFile);
    }
    std::string end = "\n";
    LmgWriteToFileEnd(end, logFile);
    return true;
}

bool TwiceRunMemoryAnalyzer::DoAnalyzeDelete(void* address) {
    if (CMemoryTrackFactory::GetTestLeakMode() != 2) return false;
    // The second run needs only the order of allocations, so its deletes change nothing.
    if (CMemoryTrackFactory::GetIterFlag() == 0) live_.erase(PtrIndexPair(address, true));
    return true;
}

// After the first run the result is the number of leaks found; after the second, how many of them
// were not met again.
int TwiceRunMemoryAnalyzer::OutputResult(const std::string& logFile) {
    if (CMemoryTrackFactory::GetIterFlag() == 0) {
        for (const PtrIndexPair& pair : live_) leakedNumbers.push_back(pair.GetIndex());
        std::sort(leakedNumbers.begin(), leakedNumbers.end(), std::greater<>());
        std::string text = "共发现内存泄露的对象数量：" + std::to_string(leakedNumbers.size()) + "\n";
        LmgWriteToFileEnd(text, logFile);
        text = pv::heapwatch::NoModuleWatchedNote();
        if (!text.empty()) LmgWriteToFileEnd(text, logFile);
        PtrIndexPair::SetAllNumToZero();
        return static_cast<int>(leakedNumbers.size());
    }
    const int left = static_cast<int>(leakedNumbers.size());
    leakedNumbers.clear();
    PtrIndexPair::SetAllNumToZero();
    return left;
}
