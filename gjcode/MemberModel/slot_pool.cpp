/*
 * Hands out equal slots cut from aligned slabs. Take prefers the slot given back last, then the
 * untouched rest of the newest slab, and only then allocates another. Give links free slots
 * through their own memory, and the count of taken slots decides when the slabs go. SlotArrays
 * picks a pool by array length, so an array must be given back with the count it was made for.
 */
#include "slot_pool.h"

#include <algorithm>
#include <new>
#include <utility>

namespace pv {

namespace {

constexpr std::size_t kAlignment = alignof(std::max_align_t);

}  // namespace

void SlotPool::SlabDeleter::operator()(std::byte* slab) const { ::operator delete(slab, std::align_val_t(kAlignment)); }

// A free slot must hold a link and leave its neighbour aligned, so sizes round up: with an
// alignment of 16, 20 bytes take 32.
SlotPool::SlotPool(std::size_t objectSize, std::size_t slotsPerSlab)
    : objectSize_(objectSize),
      slotSize_((std::max(objectSize, sizeof(FreeSlot)) + kAlignment - 1) / kAlignment * kAlignment),
      slotsPerSlab_(std::max<std::size_t>(slotsPerSlab, 1)) {}

void* SlotPool::Take() {
    void* slot = nullptr;
    if (free_) {
        slot = free_;
        free_ = free_->next;
    } else {
        // Both pointers are null at first and after Give drops the slabs, so this test covers
        // those cases too.
        if (unused_ == slabEnd_) {
            const std::size_t bytes = slotSize_ * slotsPerSlab_;
            std::unique_ptr<std::byte, SlabDeleter> slab(
                static_cast<std::byte*>(::operator new(bytes, std::align_val_t(kAlignment))));
            unused_ = slab.get();
            slabs_.push_back(std::move(slab));
            slabEnd_ = unused_ + bytes;
        }
        slot = unused_;
        unused_ += slotSize_;
    }
    ++taken_;
    return slot;
}

void SlotPool::Give(void* slot) {
    if (--taken_ == 0) {
        // Nothing left in the slabs: they go whole, with the list that held them (a pool
        // lives in its library's storage, and an unload must leave nothing on the heap
        // that only that storage reached), and the next object starts a new one.
        std::vector<std::unique_ptr<std::byte, SlabDeleter>>().swap(slabs_);
        free_ = nullptr;
        unused_ = slabEnd_ = nullptr;
        return;
    }
    // The link overwrites the start of the slot, so its object must already be destroyed.
    free_ = ::new (slot) FreeSlot{free_};
}

void SlotPool::Delete(void* object, std::size_t size) {
    if (size == objectSize_)
        Give(object);
    else
        ::operator delete(object);
}

SlotArrays::SlotArrays(std::size_t elementSize, std::size_t longestPooled, std::size_t slabBytes)
    : elementSize_(elementSize) {
    for (std::size_t count = 1; count <= longestPooled; ++count) {
        const std::size_t bytes = count * elementSize;
        // An array larger than slabBytes divides to 0, which SlotPool raises to one slot per slab.
        pools_.push_back(std::make_unique<SlotPool>(bytes, slabBytes / bytes));
    }
}

bool SlotArrays::Release() {
    for (const std::unique_ptr<SlotPool>& pool : pools_)
        if (pool->Taken() != 0) return false;
    std::vector<std::unique_ptr<SlotPool>>().swap(pools_);
    return true;
}

SlotPool* SlotArrays::Pool(std::size_t count) const {
    return count >= 1 && count <= pools_.size() ? pools_[count - 1].get() : nullptr;
}

void* SlotArrays::New(std::size_t count) {
    if (SlotPool* pool = Pool(count)) return pool->Take();
    return ::operator new(count* elementSize_);
}

void SlotArrays::Delete(void* array, std::size_t count) {
    if (SlotPool* pool = Pool(count)) return pool->Give(array);
    ::operator delete(array);
}

}  // namespace pv
