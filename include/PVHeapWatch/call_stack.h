#pragma once
// Recorded call stacks: the modules of the process, the frame addresses of each recorded
// stack and the symbolised lines made from them, and the stack file they go to.
//
// Addresses are full 64-bit values; a stack file stores them module-relative.

#include <cstdint>
#include <string>
#include <vector>

#include "PVHeapWatch_export.h"

using StackAddress = std::uintptr_t;

// A loaded module: its file name without folder, where it is loaded and how far it reaches.
class PVHEAPWATCH_EXPORT CModule {
public:
    CModule() = default;
    CModule(std::string name, StackAddress loadAddress, std::uintptr_t size = 0)
        : name_(std::move(name)), loadAddress_(loadAddress), size_(size) {}

    const std::string& GetModuleName() const { return name_; }
    StackAddress GetModule() const { return loadAddress_; }
    std::uintptr_t GetSize() const { return size_; }
    // True when the address lies inside the module's image (every address from the load
    // address on when the size is unknown).
    bool Holds(StackAddress address) const;

    bool operator<(const CModule& other) const { return loadAddress_ < other.loadAddress_; }
    bool operator>(const CModule& other) const { return loadAddress_ > other.loadAddress_; }
    bool operator<(StackAddress address) const { return loadAddress_ < address; }

private:
    std::string name_;
    StackAddress loadAddress_ = 0;
    std::uintptr_t size_ = 0;
};

// Modules sorted by load address, no two at one address.
class PVHEAPWATCH_EXPORT CModuleList {
public:
    // Inserts in order; a module at an address already listed is not added.
    void AddModuleToList(const CModule& module);
    // The module whose image holds the address; false when none does.
    bool GetModuleOfEip(StackAddress address, CModule& module) const;
    // The module of this file name (compared without case); false when it is not listed.
    bool GetModuleByName(const std::string& name, CModule& module) const;
    const std::vector<CModule>& Modules() const { return modules_; }
    void Clear() { modules_.clear(); }

private:
    std::vector<CModule> modules_;
};

// The registers a recorded stack starts from.
struct StackHead {
    StackAddress eip = 0;
    StackAddress ebp = 0;
    StackAddress esp = 0;
};

class PVHEAPWATCH_EXPORT CallStack {
public:
    int GetStackNum() const { return static_cast<int>(heads_.size()); }
    // No bound check: i must be below the number of address lists.
    std::vector<StackAddress>& GetEipStackOfIndex(int i) { return addressLists_[static_cast<std::size_t>(i)]; }
    int GetAddressListNum() const { return static_cast<int>(addressLists_.size()); }
    bool GetStackOfIndex(int i, StackAddress& eip, StackAddress& ebp, StackAddress& esp) const;
    // Same symbolised lines, in the same order.
    bool isEqualTo(const CallStack& other) const { return textLines_ == other.textLines_; }

    CModuleList& GetModuleList() { return modules_; }
    const std::vector<std::string>& TextLines() const { return textLines_; }
    void AddTextLine(std::string line) { textLines_.push_back(std::move(line)); }

    void SetFileName(const std::string& name) { fileName_ = name; }
    const std::string& GetFileName() const { return fileName_; }

    // Appends the symbolised block made of the text lines to `fileName` (the current stack
    // file when null) and remembers the name. False, with the message "写堆栈出错", when
    // the file cannot be written.
    bool WriteToFile(const char* fileName);
    // Appends the text unchanged to the current stack file. False, with the message
    // "写调试出错", when it cannot be written.
    bool WriteStrToFile(const std::string& text);

    // Drops text lines, address lists and heads; module list and file name stay.
    void Release();
    void PushStack(StackAddress eip, StackAddress ebp, StackAddress esp);
    void PushEipStack(const std::vector<StackAddress>& addresses);
    // Reads the raw blocks of a stack file, rebased on the modules loaded now, and appends
    // one stack per block. An unreadable file adds nothing.
    void ReadREipToEipStack(const std::string& path);

private:
    std::vector<std::string> textLines_;
    std::vector<std::vector<StackAddress>> addressLists_;
    std::vector<StackHead> heads_;
    std::string fileName_;
    CModuleList modules_;
};
