#pragma once
// The process's one set of worker threads for kernel work: a save's work ahead and the
// builds, drops and measures of many bodies all run on it. The threads are made once
// and kept, waiting, between rounds: a thread made anew for each round cost its start,
// its join and a heap of its own, which seldom held the bytes the round before freed.

#include <cstddef>
#include <functional>

class AcDbWorkerThreads {
public:
    // Runs `work` once on each of `threads` threads (at least one) and returns when every
    // one has ended; the calling thread only waits. Rounds asked from two threads take
    // their turns. Asked from one of the workers (work inside work), it runs `work` once
    // on the asking thread instead: the workers are busy with the round that asked.
    static void run(std::size_t threads, const std::function<void()>& work);
};
