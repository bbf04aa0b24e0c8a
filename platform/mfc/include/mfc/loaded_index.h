// The classes and objects a loading archive has read, by the number the file gives
// each in order of first appearance. Kept in blocks of a fixed size: an archive of a
// large tree reads millions of them, and one array grown by doubling was copied whole
// again and again, each copy a fresh large block sought in a heap of small freed ones.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "win32/types.h"

class CObject;
struct CRuntimeClass;

namespace mfc_detail {

class LoadedIndex {
public:
    // A class (with the schema its record gave) or an object; neither for the null
    // reference, number 0, and for an object whose record was cut short.
    struct Entry {
        const CRuntimeClass* runtimeClass = nullptr;
        CObject* object = nullptr;
        UINT schema = 0;
    };
    static constexpr std::size_t kPerBlock = 4096;

    // Holds number 0, the null reference.
    LoadedIndex();

    std::size_t Size() const { return size_; }
    // Enters entry under the next number, which it returns.
    std::size_t Add(const Entry& entry);
    // The entry under number, or null when no entry has that number yet.
    const Entry* Find(std::size_t number) const;
    Entry* Find(std::size_t number) { return const_cast<Entry*>(std::as_const(*this).Find(number)); }

private:
    std::vector<std::unique_ptr<Entry[]>> blocks_;
    std::size_t size_ = 0;
};

}  // namespace mfc_detail
