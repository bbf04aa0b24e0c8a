#pragma once
// Records made side by side in blocks and destroyed together: a bill of tens of
// thousands of rows costs one allocation a block instead of one a row, and its rows lie
// in the order they were made. A record keeps its address until the blocks are cleared.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace memberbrowser::bills {

template <class Record>
class RowBlocks {
public:
    RowBlocks() = default;
    ~RowBlocks() { Clear(); }
    RowBlocks(const RowBlocks&) = delete;
    RowBlocks& operator=(const RowBlocks&) = delete;

    Record* Add(const Record& from) { return Counted(::new (NextSlot()) Record(from)); }
    Record* Add() { return Counted(::new (NextSlot()) Record()); }

    void Clear() {
        for (std::size_t block = 0; block < blocks_.size(); ++block) {
            const std::size_t count = block + 1 == blocks_.size() ? used_ : kRowsPerBlock;
            for (std::size_t k = 0; k < count; ++k)
                std::launder(reinterpret_cast<Record*>(blocks_[block][k].bytes))->~Record();
        }
        blocks_.clear();
        used_ = 0;
    }

private:
    static constexpr std::size_t kRowsPerBlock = 256;

    // Where the next row goes; it counts once made (Counted), so that a row whose making
    // threw is never destroyed.
    void* NextSlot() {
        if (blocks_.empty() || used_ == kRowsPerBlock) {
            blocks_.push_back(std::make_unique_for_overwrite<Slot[]>(kRowsPerBlock));
            used_ = 0;
        }
        return static_cast<void*>(blocks_.back()[used_].bytes);
    }
    Record* Counted(Record* row) {
        ++used_;
        return row;
    }
    struct Slot {
        alignas(Record) std::byte bytes[sizeof(Record)];
    };

    std::vector<std::unique_ptr<Slot[]>> blocks_;
    std::size_t used_ = 0;  // rows made in the last block
};

}  // namespace memberbrowser::bills
