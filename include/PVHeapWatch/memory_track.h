#pragma once
// Heap leak tracking over the database library's heap entry points. Once a positive leak
// mode is set, the heap calls of the hooked modules go through replacement routines that
// report every allocation and release to the tracker of the mode:
//   mode 1 (MemoryAnalyzer): each live allocation with its symbolised call stack;
//   mode 2 (TwiceRunMemoryAnalyzer): the operation is run twice; the first pass numbers
//   the allocations and keeps the numbers that stay live, the second writes the stacks of
//   the allocations that get those numbers.
// The switches are for developers (a debug session, a test); the system never calls them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "PVHeapWatch/call_stack.h"
#include "PVHeapWatch/stack_walker.h"
#include "PVHeapWatch_export.h"
#include "mfc/file.h"

class PVHEAPWATCH_EXPORT CMemoryTrack {
public:
    virtual ~CMemoryTrack() = default;
    virtual bool DoAnalyzeNew(void* address, int frames, const std::string& logFile) = 0;
    virtual bool DoAnalyzeDelete(void* address) = 0;
    virtual int OutputResult(const std::string& logFile) = 0;
    virtual void ReleaseMap() = 0;

    // Null for an empty name or a file that does not open ("打开文件出错！" when opening
    // fails unexpectedly).
    static std::unique_ptr<CFile> LmgOpenFileByName(const std::string& name, UINT flags);
    static std::unique_ptr<CFile> LmgCreateFileByName(const std::string& name);
    // Appends "\r\n" + text (code page 936) to the file, creating it when missing; the
    // caller's text becomes what was written. False when the file can be neither opened
    // nor created, or the write fails ("写文件出错！").
    static bool LmgWriteToFileEnd(std::string& text, const std::string& name);
};

class PVHEAPWATCH_EXPORT MemoryAnalyzer : public CMemoryTrack {
public:
    static MemoryAnalyzer* Instance();
    static void Release();
    static MemoryAnalyzer* m_ImpPtr;

    bool DoAnalyzeNew(void* address, int frames, const std::string& logFile) override;
    bool DoAnalyzeDelete(void* address) override;
    // Writes the count and every live allocation with its stack; destroys the tracker.
    int OutputResult(const std::string& logFile) override;
    void ReleaseMap() override { allocations_.clear(); }
    std::size_t LiveCount() const { return allocations_.size(); }

private:
    std::map<std::intptr_t, std::unique_ptr<CallStack>> allocations_;
    StackWalker walker_;
};

// An allocation's address and its number in the pass.
class PVHEAPWATCH_EXPORT PtrIndexPair {
public:
    // A lookup pair takes no number; any other takes the next one of the pass.
    PtrIndexPair(const void* ptr, bool lookup);
    static void SetAllNumToZero();

    const void* GetPtr() const { return ptr_; }
    int GetIndex() const { return index_; }
    bool operator==(const PtrIndexPair& other) const { return ptr_ == other.ptr_; }

private:
    const void* ptr_ = nullptr;
    int index_ = -1;
};

struct PtrIndexPairHash {
    std::size_t operator()(const PtrIndexPair& pair) const { return std::hash<const void*>()(pair.GetPtr()); }
};

class PVHEAPWATCH_EXPORT TwiceRunMemoryAnalyzer : public CMemoryTrack {
public:
    static TwiceRunMemoryAnalyzer* Instance();
    static void Release();
    static TwiceRunMemoryAnalyzer* m_ImpPtr;

    bool DoAnalyzeNew(void* address, int frames, const std::string& logFile) override;
    bool DoAnalyzeDelete(void* address) override;
    // First pass: keeps the live numbers and writes their count. Second pass: forgets the
    // numbers and returns how many the second pass did not meet.
    int OutputResult(const std::string& logFile) override;
    void ReleaseMap() override;
    // The numbers still awaited, smallest last.
    static const std::vector<int>& LeakedNumbers();

private:
    std::unordered_set<PtrIndexPair, PtrIndexPairHash> live_;
    StackWalker walker_;
};

class PVHEAPWATCH_EXPORT CMemoryTrackFactory {
public:
    // Frames walked for each recorded allocation.
    static constexpr int kAllocationFrames = 15;

    // Stores the mode; a positive mode hooks the listed modules that are loaded and not
    // hooked yet.
    static void SetTestLeakMode(int mode);
    static int GetTestLeakMode();
    // In mode 2 with flag 1, first reports the first pass and returns its count; 0
    // otherwise. The flag is stored in every case.
    static int SetIterFlag(int flag);
    static int GetIterFlag();
    static CMemoryTrack* GetInstance();
    static int Release();
    static void ClearLastTime();
    // True once at least one module is hooked.
    static bool HooksInstalled();

    // The modules whose heap calls are tracked ("quantityrun.arx", "pvbasetools.arx",
    // "pvtoolbox.arx", "entityfacts.dbx", "PvMiscEntities.dbx" unless changed).
    static void SetHookedModules(std::vector<std::string> names);
    // The leak log: "Leaks.log" in the diagnostics folder unless set.
    static void SetLogFileName(const std::string& name);
    static std::string GetLogFileName();
};

// Reports a release of the null address to the current tracker.
PVHEAPWATCH_EXPORT void ProcessDelete();
