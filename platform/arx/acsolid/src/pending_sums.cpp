// The bodies' sums a drawing file's read checks side by side once its objects are read.
#include "pending_sums.h"

#include "acdb/memory_filer.h"
#include "bytes_sum.h"

namespace acsolid_detail {

namespace {

// The sums of the read running on this thread (the drawing and its objects stay on the
// calling thread): a solid that drops its bytes finds its pending check there.
thread_local PendingSums* tRunning = nullptr;

AcDbReadChecks* readChecksOf(AcDbDwgFiler* filer) {
    const auto* memory = AcDbMemoryFiler::cast(filer);
    return memory != nullptr ? memory->readChecks() : nullptr;
}

}  // namespace

bool readLeavesSums(AcDbDwgFiler* filer) { return readChecksOf(filer) != nullptr; }

void leaveSumToRead(AcDbDwgFiler* filer, const std::string& bytes, Adesk::UInt64 sum, bool& pending) {
    AcDbReadChecks* checks = readChecksOf(filer);
    checks->batch<PendingSums>().add(bytes, sum, checks->reading(), pending);
}

void dropPendingSum(bool& pending) {
    if (pending && tRunning != nullptr) tRunning->drop(pending);
    pending = false;
}

PendingSums::PendingSums() : outer_(tRunning) { tRunning = this; }

PendingSums::~PendingSums() {
    for (const Entry& entry : entries_)
        if (entry.pending != nullptr) *entry.pending = false;
    tRunning = outer_;
}

void PendingSums::add(const std::string& bytes, Adesk::UInt64 sum, std::size_t reading, bool& pending) {
    entries_.push_back(Entry{&bytes, sum, reading, &pending});
    pending = true;
}

// Bytes are dropped, if ever, by the object just read (its read failed after the body's):
// the search starts from the newest.
void PendingSums::drop(bool& pending) {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->pending == &pending) {
            entry->pending = nullptr;
            return;
        }
    }
}

void PendingSums::run(std::vector<std::size_t>& failed) {
    std::vector<const std::string*> bytes;
    std::vector<const Entry*> live;
    bytes.reserve(entries_.size());
    live.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        if (entry.pending == nullptr) continue;
        bytes.push_back(entry.bytes);
        live.push_back(&entry);
    }
    std::vector<std::uint64_t> sums(bytes.size());
    shapeBytesSums(bytes.data(), sums.data(), bytes.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (sums[i] != live[i]->sum) failed.push_back(live[i]->reading);
        *live[i]->pending = false;
    }
    entries_.clear();
}

}  // namespace acsolid_detail
