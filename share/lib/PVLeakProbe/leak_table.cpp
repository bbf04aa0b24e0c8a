/*
 * Stores live allocations in hash buckets and writes them out as an XML leak report. Insert and
 * Remove choose the bucket from the address by the same formula; Records gathers pointers to what
 * is left, and LeakReportXml resolves each stored frame to a symbol and source line. Symbols are
 * looked up only when a report is made, which keeps recording cheap. The table takes no lock
 * itself, so callers must guard it.
 */
#include "leak_table.h"

#include <dlfcn.h>

#include <boost/stacktrace/frame.hpp>

#include "win32/paths.h"

namespace pv::leakprobe {
namespace {

// No line information for an address: what the symbol library answers then.
constexpr unsigned long kNoLineError = 487;

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

// The trailing space separates this attribute from the next, so calls can simply be chained.
std::string Attribute(const char* name, const std::string& value) {
    return std::string(name) + "=\"" + Escaped(value) + "\" ";
}

std::string Signed(long long value) { return (value >= 0 ? "+" : "") + std::to_string(value); }

// One frame. Every recorded frame is a return address: the call just before it is the
// line that counts.
std::string StackEntry(StackAddress address) {
    // A return address may already belong to the next line, or to the next function after a call
    // that never returns; one byte back lies within the call.
    const StackAddress looked = address - 1;
    const boost::stacktrace::frame frame(reinterpret_cast<const void*>(looked));
    long long offset = 0;
    Dl_info info{};
    // The offset runs to the return address itself, not to the byte looked up: a symbol at 0x1000
    // and a return address of 0x1010 give "+16". With no symbol found it stays "+0".
    if (dladdr(reinterpret_cast<const void*>(looked), &info) && info.dli_saddr)
        offset = static_cast<long long>(address - reinterpret_cast<StackAddress>(info.dli_saddr));
    std::string entry = "<STACKENTRY " + Attribute("decl", frame.name()) + Attribute("decl_offset", Signed(offset));
    const std::string file = frame.source_file();
    const std::size_t line = frame.source_line();
    if (!file.empty() && line != 0)
        entry += Attribute("srcfile", file) + Attribute("line", std::to_string(line)) + Attribute("line_offset", "+0");
    else
        entry += Attribute("srcfile", "SymGetLineFromAddr(): GetLastError = " + std::to_string(kNoLineError));
    return entry + "/>\n";
}

}  // namespace

void LeakTable::Start() {
    for (auto& bucket : buckets_) bucket.clear();
}

void LeakTable::Insert(std::uintptr_t address, std::size_t size, std::vector<StackAddress> frames) {
    // Frames come innermost first, so the cut drops the outermost callers.
    if (frames.size() > kMaxFrames) frames.resize(kMaxFrames);
    // An address already present is not replaced but gets a second record; Remove later erases
    // both. Address 0x12340 goes to bucket 832.
    buckets_[address % kBuckets].push_back({address, size, std::move(frames)});
}

void LeakTable::Remove(std::uintptr_t address) {
    std::erase_if(buckets_[address % kBuckets], [address](const Allocation& a) { return a.address == address; });
}

std::size_t LeakTable::Count() const {
    std::size_t count = 0;
    for (const auto& bucket : buckets_) count += bucket.size();
    return count;
}

// The pointers lead into the buckets, so a later Insert, Remove or Start can leave them dangling;
// use them before the table changes.
std::vector<const Allocation*> LeakTable::Records() const {
    std::vector<const Allocation*> records;
    for (const auto& bucket : buckets_)
        for (const Allocation& allocation : bucket) records.push_back(&allocation);
    return records;
}

std::string LeakReportXml(const LeakTable& table, const std::string& date, const std::string& time) {
    std::string xml = "<MEMREPORT " + Attribute("date", date) + Attribute("time", time) + ">\n";
    for (const Allocation* allocation : table.Records()) {
        xml += "<LEAK " + Attribute("requestID", std::to_string(allocation->address)) +
               Attribute("size", std::to_string(allocation->size)) + ">\n";
        // Zero frames are skipped. The requestID above is the block's address in decimal.
        for (const StackAddress frame : allocation->frames)
            if (frame != 0) xml += StackEntry(frame);
        xml += "</LEAK>\n";
    }
    return xml + "</MEMREPORT>\n";
}

// The program name keeps its extension: "cad.exe" gives "cad.exe.memA.xml-leaks" first, then memB.
std::string ReportNames::Next(const std::string& folder, const std::string& program) {
    const std::string name = program + ".mem" + letter_ + ".xml-leaks";
    ++letter_;
    return pv::path::Join(folder, name);
}

}  // namespace pv::leakprobe
