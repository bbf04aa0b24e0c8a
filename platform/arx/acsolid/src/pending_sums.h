#pragma once
// The sums of bodies' B-rep bytes that a drawing file's read leaves to the end of its
// objects (see acdb/read_checks.h). Each sum waits on the multiplication before it, so a
// body summed alone as it is read leaves the processor's multipliers mostly idle: the
// read gathers them and works them out four side by side once every object is read. A
// solid whose sum is pending says so in a flag of its own, which the run clears; a solid
// that drops or replaces such bytes before the run (its owner's read failed and put the
// old body back, or the solid is deleted) drops their check with them.

#include <cstddef>
#include <string>
#include <vector>

#include "acdb/dwg_filer.h"
#include "acdb/read_checks.h"

namespace acsolid_detail {

// Whether bytes read through the filer may have their sum checked at the end of the
// read it belongs to (a drawing file's read) rather than at once.
bool readLeavesSums(AcDbDwgFiler* filer);
// Leaves the check of the bytes against their filed sum to the end of the filer's read
// (readLeavesSums must hold), for the object being read; pending is set until the check
// has run. The bytes must stay where they are until then, or be dropped.
void leaveSumToRead(AcDbDwgFiler* filer, const std::string& bytes, Adesk::UInt64 sum, bool& pending);
// Drops the pending check of bytes about to go or change, and clears the flag.
void dropPendingSum(bool& pending);

// The sums one read gathers, on the thread of the read.
class PendingSums : public AcDbReadChecks::Batch {
public:
    PendingSums();
    ~PendingSums() override;
    PendingSums(const PendingSums&) = delete;
    PendingSums& operator=(const PendingSums&) = delete;

    void add(const std::string& bytes, Adesk::UInt64 sum, std::size_t reading, bool& pending);
    void drop(bool& pending);
    void run(std::vector<std::size_t>& failed) override;

private:
    struct Entry {
        const std::string* bytes;
        Adesk::UInt64 sum;
        std::size_t reading;
        bool* pending;  // null once dropped
    };
    std::vector<Entry> entries_;
    PendingSums* outer_;
};

}  // namespace acsolid_detail
