/*
 * Adds up call counts and open time per label in one process-wide map guarded by a mutex. A scope
 * takes its start time when built and adds its entry when destroyed; the report works from a copy
 * of the map.
 */
#include "UsageTally/UsageTally.h"
#include "UsageTally/CUsageTally.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

struct Tally {
    std::mutex lock;
    std::map<std::string, UsageTally::Entry> entries;
};

Tally& tally() {
    static Tally instance;
    return instance;
}

}  // namespace

UsageTally::UsageTally(std::string label) : label_(std::move(label)), start_(std::chrono::steady_clock::now()) {}

UsageTally::~UsageTally() {
    // The clock is read before locking, so waiting for the mutex is not counted.
    const std::chrono::duration<double> open = std::chrono::steady_clock::now() - start_;
    Tally& t = tally();
    const std::lock_guard<std::mutex> guard(t.lock);
    // A new label starts at zero; two scopes of 2 and 3 seconds under it give 2 calls and 5
    // seconds.
    Entry& entry = t.entries[label_];
    ++entry.calls;
    entry.seconds += open.count();
}

std::map<std::string, UsageTally::Entry> UsageTally::Snapshot() {
    Tally& t = tally();
    const std::lock_guard<std::mutex> guard(t.lock);
    return t.entries;
}

void UsageTally::Reset() {
    Tally& t = tally();
    const std::lock_guard<std::mutex> guard(t.lock);
    t.entries.clear();
}

void UsageTally::WriteSummary(std::ostream& out) {
    // Snapshot releases the lock before any output, so a slow stream does not hold up closing
    // scopes.
    for (const auto& [label, entry] : Snapshot()) out << label << '\t' << entry.calls << '\t' << entry.seconds << '\n';
}

bool CUsageTally::OutPutResult(const std::string& path) {
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        UsageTally::WriteSummary(out);
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    // The block above has closed the stream by now, so the rename moves a finished file over the
    // old one.
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (!error) return true;
    std::filesystem::remove(partial, error);
    return false;
}
