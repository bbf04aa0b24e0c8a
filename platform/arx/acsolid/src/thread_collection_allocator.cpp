// The kernel's collections (lists, maps, sequences made without an allocator of their
// own) all take a counted handle to one allocator object that the kernel keeps for the
// whole process: two reference-count updates on that one object for every collection
// made and dropped, tens of thousands for one boolean. Solids built on several threads
// at once then spend their time passing that object's cache line between the cores.
//
// This definition stands in for the kernel's own (the dynamic linker binds every
// kernel call to it, since this library is loaded ahead of the kernel's): each thread
// gets an allocator object of its own. The object only forwards to the kernel's
// general heap, so a collection made on one thread may grow, shrink and die on any
// other; its handle keeps the object alive after its thread has ended.

#include <NCollection_BaseAllocator.hxx>

namespace {

// The kernel keeps the plain allocator's constructor for itself.
class ThreadCollectionAllocator : public NCollection_BaseAllocator {
public:
    ThreadCollectionAllocator() = default;
};

// Collections made while a thread's own objects are torn down (or after the process's
// are) take this one, which lives to the very end.
const Handle(NCollection_BaseAllocator) & lastingAllocator() {
    static const auto* lasting = new Handle(NCollection_BaseAllocator)(new ThreadCollectionAllocator);
    return *lasting;
}

thread_local bool threadTornDown = false;

struct ThreadAllocator {
    Handle(NCollection_BaseAllocator) handle = new ThreadCollectionAllocator;
    ~ThreadAllocator() { threadTornDown = true; }
};

}  // namespace

const Handle(NCollection_BaseAllocator) & NCollection_BaseAllocator::CommonBaseAllocator() {
    if (threadTornDown) return lastingAllocator();
    thread_local ThreadAllocator mine;
    return mine.handle;
}
