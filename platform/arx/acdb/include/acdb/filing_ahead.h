#pragma once
// Work a save hands to worker threads before it writes the file. The save files every
// object twice: first into a filer whose bytes it drops, in which an object may hand the
// kernel work its filing needs (a solid's B-rep) to the save's AcDbFilingAhead; then, once
// that work has run on the worker threads, into the file, in which the object takes the
// work's results from the same AcDbFilingAhead. A job runs on a worker thread and touches
// only what it holds (a kernel shape, its own result), never the drawing or its objects.
// An object that hands over work says so (defer): its bytes of the first pass are not the
// file's. The bytes of an object that did not are, so the save keeps them and files only
// the deferred objects (and those after them, the file keeping creation order) again.

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class AcDbFilingAhead {
public:
    using Job = std::function<void()>;

    // True in the first pass, while objects hand over their jobs.
    bool gathering() const { return gathering_; }
    void add(Job job) { jobs_.push_back(std::move(job)); }
    // The object being filed leaves its bytes to the second pass (whether or not it added a
    // job: a shape shared with an earlier object is made once). takeDeferred answers for the
    // object filed since the last call and starts the next one afresh.
    void defer() { deferred_ = true; }
    bool takeDeferred() { return std::exchange(deferred_, false); }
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
    bool deferred_ = false;
    std::vector<Job> jobs_;
    std::map<const void*, std::shared_ptr<void>> results_;
};
