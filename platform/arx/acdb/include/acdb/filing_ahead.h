#pragma once
// Work a save hands to worker threads before it writes the file. The save files every
// object twice: first into a filer whose bytes it drops, in which an object may hand the
// kernel work its filing needs (a solid's B-rep) to the save's AcDbFilingAhead; then, once
// that work has run on the worker threads, into the file, in which the object takes the
// work's results from the same AcDbFilingAhead. A job runs on a worker thread and touches
// only what it holds (a kernel shape, its own result), never the drawing or its objects.

#include <functional>
#include <map>
#include <memory>
#include <vector>

class AcDbFilingAhead {
public:
    using Job = std::function<void()>;

    // True in the first pass, while objects hand over their jobs.
    bool gathering() const { return gathering_; }
    void add(Job job) { jobs_.push_back(std::move(job)); }
    // The results of one kind of work, made empty on first asking and kept to the end of
    // the save: what a job fills and the object takes in the second pass.
    template <typename Results>
    Results& results() {
        static const char kind = 0;
        std::shared_ptr<void>& held = results_[&kind];
        if (!held) held = std::make_shared<Results>();
        return *static_cast<Results*>(held.get());
    }
    // Runs every job on up to `threads` worker threads while the calling thread waits, and
    // ends the gathering. A job that throws leaves its result unmade (the object then does
    // the work itself in the second pass).
    void run(int threads);

private:
    bool gathering_ = true;
    std::vector<Job> jobs_;
    std::map<const void*, std::shared_ptr<void>> results_;
};
