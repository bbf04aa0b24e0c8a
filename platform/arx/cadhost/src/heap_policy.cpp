// The host's heap policy, set before main: memory the program frees stays with the process
// for the next command instead of going back to the system at once.
//
// A command builds large transient structures and frees them (a bill's rows, a drawing's
// save buffer, a run's component copies), and the next command builds them again. With the
// C library's defaults the freed top of the heap is handed back whenever it passes a small
// threshold, so each repetition faults its pages in afresh: the node bill after the other
// bills took two to three times as long as on its own for that alone. The heap now keeps up
// to kKeepFreeTop bytes of free top and serves blocks up to the largest mapping threshold the
// library allows from the heap, where they are reused, rather than from mappings made and
// unmade per block. The peak memory is unchanged; what the process holds after a peak is
// the peak, which a CAD host's next command is likely to need again.
//
// Under an allocator that replaces the C library's (a sanitizer's or leak checker's) the
// settings are refused: there is no such heap to tune, and the program runs as it would.
#include <malloc.h>

namespace {

constexpr int kKeepFreeTop = 256 << 20;
// The C library refuses a mapping threshold above 32 MiB on 64-bit systems.
constexpr int kLargestHeapBlock = 32 << 20;

struct HeapPolicy {
    HeapPolicy() {
        mallopt(M_TRIM_THRESHOLD, kKeepFreeTop);
        mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    }
};

const HeapPolicy policy;

}  // namespace
