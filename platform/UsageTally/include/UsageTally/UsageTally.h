#pragma once
// Labelled timing scopes. A scope records its label and the time it was open in a
// process-wide tally kept in memory; the tally can write a summary (per label: calls
// and total seconds). Nothing depends on it: it only observes.

#include <chrono>
#include <map>
#include <mutex>
#include <ostream>
#include <string>

class UsageTally {
public:
    struct Entry {
        long calls = 0;
        double seconds = 0.0;
    };

    // Opens a scope labelled with tab-separated fields (section, category, function).
    explicit UsageTally(std::string label);
    ~UsageTally();
    UsageTally(const UsageTally&) = delete;
    UsageTally& operator=(const UsageTally&) = delete;

    // What the scopes closed so far recorded, by label.
    static std::map<std::string, Entry> Snapshot();
    static void Reset();
    // One line per label in label order: the label, the calls and the seconds, tab-separated.
    static void WriteSummary(std::ostream& out);

private:
    std::string label_;
    std::chrono::steady_clock::time_point start_;
};
