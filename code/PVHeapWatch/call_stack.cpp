/*
 * Keeps captured stacks as two parallel lists, register heads and frame addresses, and moves stack
 * text to and from GBK files. Reading a file back turns its module-relative records into addresses
 * valid in this process, so a stack recorded in one run can be resolved in another.
 */
#include <cstdlib>
#include <fstream>

#include "PVHeapWatch/call_stack.h"
#include "PVHeapWatch/exception_info.h"
#include "mfc/app.h"
#include "module_listing.h"
#include "raw_block.h"
#include "win32/codepage.h"
#include "win32/paths.h"

bool CallStack::GetStackOfIndex(int i, StackAddress& eip, StackAddress& ebp, StackAddress& esp) const {
    // The index is checked against both counts because PushEipStack adds an address list without a
    // head, while PushStack adds to both.
    if (i < 0 || i >= GetStackNum() || i >= static_cast<int>(addressLists_.size())) return false;
    const StackHead& head = heads_[static_cast<std::size_t>(i)];
    eip = head.eip;
    ebp = head.ebp;
    esp = head.esp;
    return true;
}

bool CallStack::WriteToFile(const char* fileName) {
    // A null name keeps the one already set, which WriteStrToFile resets to the default stack
    // file.
    if (fileName) fileName_ = fileName;
    std::string block = "\n";
    for (const std::string& line : textLines_) block += line + "\n";
    block += "\n";
    if (pv::heapwatch::AppendGbkText(fileName_, block)) return true;
    AfxMessageBox("写堆栈出错");
    return false;
}

bool CallStack::WriteStrToFile(const std::string& text) {
    fileName_ = pv::heapwatch::StackFileName();
    if (pv::heapwatch::AppendGbkText(fileName_, text)) return true;
    AfxMessageBox("写调试出错");
    return false;
}

void CallStack::Release() {
    textLines_.clear();
    addressLists_.clear();
    heads_.clear();
}

// The empty address list goes in with the head so that both keep the same index.
void CallStack::PushStack(StackAddress eip, StackAddress ebp, StackAddress esp) {
    addressLists_.emplace_back();
    heads_.push_back({eip, ebp, esp});
}

void CallStack::PushEipStack(const std::vector<StackAddress>& addresses) { addressLists_.push_back(addresses); }

void CallStack::ReadREipToEipStack(const std::string& path) {
    std::ifstream file(pv::path::ToNative(path), std::ios::binary);
    if (!file) return;
    CModuleList loaded;
    pv::heapwatch::ListLoadedModules(loaded);

    // Only the raw block lines count: a symbolised block in the same file opens with a
    // "start" line of the same form but holds no records, and its frame lines are ignored.
    std::vector<StackAddress> current;
    bool inBlock = false;
    std::string line;
    while (std::getline(file, line)) {
        // The file is read as binary, so a CRLF line still carries its CR here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = pv::codepage::GbkToUtf8(line);
        if (pv::heapwatch::IsRawBlockStart(line)) {
            // A start line inside an open block drops the records gathered so far; an end line
            // without a start adds no stack.
            inBlock = true;
            current.clear();
        } else if (pv::heapwatch::IsRawBlockEnd(line)) {
            if (inBlock) {
                // Every block becomes one stack, a head and a list together, so stacks
                // keep their numbers even when a block holds no record.
                heads_.push_back({current.empty() ? 0 : current.front(), 0, 0});
                addressLists_.push_back(current);
            }
            inBlock = false;
            current.clear();
        } else if (inBlock) {
            pv::heapwatch::RawRecord record;
            if (!pv::heapwatch::ParseRawRecord(line, record)) continue;
            CModule module;
            // A record with offset 0x1234 in a module now loaded at 0x7f0000000000 becomes
            // 0x7f0000001234. When the module is unknown or not loaded, the bare offset is kept.
            StackAddress address = static_cast<StackAddress>(record.offset);
            if (record.module != pv::heapwatch::kUnknownModule && loaded.GetModuleByName(record.module, module))
                address += module.GetModule();
            current.push_back(address);
        }
    }
}
