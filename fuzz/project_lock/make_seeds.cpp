// Seeds for the project lock harness: a lock held on another computer, one of a live
// process of this computer (process 1), one a process left that no longer runs, one
// naming no computer, and one with a process number out of range.
#include <string>

#include "fuzz_support.h"

namespace {

std::string Lock(const std::string& process, const std::string& host) {
    return "process=" + process + "\nuser=alice\nhost=" + host + "\ntime=2025-01-02 13:45:07 +0100\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    pv::fuzz::WriteBytes(folder + "/other-computer.lock", Lock("4242", "drafting-07"));
    pv::fuzz::WriteBytes(folder + "/live-here.lock", Lock("1", "$HOST"));
    // Above any process number Linux hands out (at most 2^22).
    pv::fuzz::WriteBytes(folder + "/ended-here.lock", Lock("4194304", "$HOST"));
    pv::fuzz::WriteBytes(folder + "/no-computer.lock", "process=4242\r\nuser=bob\r\n");
    pv::fuzz::WriteBytes(folder + "/process-out-of-range.lock", Lock("99999999999", "$HOST"));
    return 0;
}
