#pragma once
// Storage for many objects of one size, made and freed in any order: slots side by
// side in slabs of a few dozen kilobytes. A tree read from its file makes hundreds of
// thousands of such objects one after another; they take neighbouring slots instead
// of each being sought in a heap left fragmented by the tree freed before, and freeing
// a whole tree hands back a few slabs instead of every object.
// Like the component tree it serves, a pool is used on one thread.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace pv {

class SlotPool {
public:
    // Slots for objects of objectSize bytes, slotsPerSlab to a slab.
    SlotPool(std::size_t objectSize, std::size_t slotsPerSlab);
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // A free slot, aligned for any object of its size.
    void* Take();
    // Gives back a slot taken here. When that leaves none taken, the slabs go too.
    void Give(void* slot);
    // The operators new and delete of the class the pool serves: objects of its size
    // take slots, any other size (a derived class's) goes to the heap.
    void* New(std::size_t size) { return size == objectSize_ ? Take() : ::operator new(size); }
    void Delete(void* object, std::size_t size);

    std::size_t Taken() const { return taken_; }
    std::size_t Slabs() const { return slabs_.size(); }

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    struct SlabDeleter {
        void operator()(std::byte* slab) const;
    };

    std::size_t objectSize_;
    std::size_t slotSize_;
    std::size_t slotsPerSlab_;
    std::vector<std::unique_ptr<std::byte, SlabDeleter>> slabs_;
    FreeSlot* free_ = nullptr;  // slots given back, the latest first
    std::byte* unused_ = nullptr;  // the newest slab's slots never taken, from here to its end
    std::byte* slabEnd_ = nullptr;
    std::size_t taken_ = 0;
};

// Storage for the short arrays of one element type (a vector's): an array of up to
// longestPooled elements takes a slot of the pool kept for its length, a longer one
// goes to the heap. A tree holds hundreds of thousands of short lists; pooled, they
// neither leave the heap fragmented when the tree goes nor are sought in it again
// when the next one is read.
class SlotArrays {
public:
    // Each pool's slabs hold about slabBytes.
    SlotArrays(std::size_t elementSize, std::size_t longestPooled, std::size_t slabBytes);
    SlotArrays(const SlotArrays&) = delete;
    SlotArrays& operator=(const SlotArrays&) = delete;

    void* New(std::size_t count);
    // Gives back an array New made for count elements.
    void Delete(void* array, std::size_t count);

    // The pool of arrays of count elements; null beyond the longest pooled.
    const SlotPool* PoolOf(std::size_t count) const { return Pool(count); }
    // Drops every pool when none holds an array (the library's unload, once the tree is
    // gone), so nothing stays on the heap; arrays made afterwards come from the heap.
    // False, nothing dropped, while an array is taken.
    bool Release();

private:
    SlotPool* Pool(std::size_t count) const;

    std::size_t elementSize_;
    std::vector<std::unique_ptr<SlotPool>> pools_;  // pools_[count - 1]
};

}  // namespace pv
