#pragma once
// The probe's leak-trace kit: a table of the live allocations of the tested modules with
// the frames that made them, and the XML leak report written from it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "PVHeapWatch/call_stack.h"

namespace pv::leakprobe {

struct Allocation {
    std::uintptr_t address = 0;
    std::size_t size = 0;
    std::vector<StackAddress> frames;  // innermost first, at most kMaxFrames
};

class LeakTable {
public:
    static constexpr std::size_t kBuckets = 1024;
    static constexpr std::size_t kMaxFrames = 10;

    // Empties the table and the report counters.
    void Start();
    void Insert(std::uintptr_t address, std::size_t size, std::vector<StackAddress> frames);
    // Removes every record of the address.
    void Remove(std::uintptr_t address);
    void Clear() { Start(); }
    std::size_t Count() const;
    // Bucket by bucket, in chain order (the latest record of a bucket last).
    std::vector<const Allocation*> Records() const;

private:
    // Buckets chosen by the address's low 10 bits.
    std::array<std::vector<Allocation>, kBuckets> buckets_;
};

// The report of the live allocations as XML text, dated as given ("12/12/26", "20:03:14").
std::string LeakReportXml(const LeakTable& table, const std::string& date, const std::string& time);

// Names the successive reports of one run: "<folder>/<program>.memA.xml-leaks", then
// memB, memC and so on.
class ReportNames {
public:
    std::string Next(const std::string& folder, const std::string& program);

private:
    char letter_ = 'A';
};

}  // namespace pv::leakprobe
