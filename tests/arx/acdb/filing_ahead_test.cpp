// A save's jobs run on worker threads kept between saves: every round runs each job once,
// whatever the number of threads it asks for after the last round's, a job that throws
// leaves the others to run, and a forked child (which has none of the parent's threads)
// still runs its jobs.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "acdb/filing_ahead.h"

namespace {

// Runs `jobs` jobs on `threads` threads; how many times each ran.
std::vector<int> RunRound(int jobs, int threads) {
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(jobs));
    AcDbFilingAhead ahead;
    for (int i = 0; i < jobs; ++i) {
        ahead.add([&runs, i] {
            ++runs[static_cast<std::size_t>(i)];
            if (i % 7 == 3) throw std::runtime_error("a job's failure");
        });
    }
    ahead.run(threads);
    std::vector<int> counts;
    for (const auto& count : runs) counts.push_back(count.load());
    return counts;
}

TEST(FilingAheadTest, EachRoundRunsEveryJobOnceOnTheKeptThreads) {
    for (const int threads : {2, 4, 1, 8, 3}) {
        const std::vector<int> counts = RunRound(100, threads);
        for (std::size_t i = 0; i < counts.size(); ++i)
            EXPECT_EQ(counts[i], 1) << "job " << i << ", threads " << threads;
    }
    EXPECT_TRUE(RunRound(0, 4).empty());
}

// Forked right after a round, while the parent's workers go back to wait (one of them
// may hold the pool's lock at the fork); a child that waits for ever is ended by its alarm.
TEST(FilingAheadTest, AForkedChildRunsItsJobs) {
    for (int fork = 0; fork < 20; ++fork) {
        RunRound(20, 8);  // the parent's threads exist, more than the last round wakes
        RunRound(20, 3);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            alarm(10);
            const std::vector<int> counts = RunRound(20, 4);
            bool once = true;
            for (const int count : counts) once = once && count == 1;
            _exit(once ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "fork " << fork << ", status " << status;
    }
}

}  // namespace
