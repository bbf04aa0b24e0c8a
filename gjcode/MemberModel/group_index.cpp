/*
 * Maps handles to groups through two stores. Add, Find and Remove each let CanonicalHandle pick
 * the store from the text alone, so a handle is sought where it was put. "1A" is kept as number
 * 26, while "01A" and "1a" stay separate texts.
 */
#include "group_index.h"

#include "handle_table.h"

using pic_handle_index::CanonicalHandle;

bool GroupIndex::Add(const CString& handle, const CSameDataPic* group) {
    std::uint64_t number = 0;
    if (!CanonicalHandle(handle.view(), number)) return texts_.emplace(handle.str(), group).second;
    const CSameDataPic*& noted = numbers_.FindOrAdd(number);
    // A number not seen before comes with a null group; the first group noted stays.
    if (noted) return false;
    noted = group;
    return true;
}

const CSameDataPic* GroupIndex::Find(const CString& handle) const {
    std::uint64_t number = 0;
    if (!CanonicalHandle(handle.view(), number)) {
        const auto found = texts_.find(handle.str());
        return found == texts_.end() ? nullptr : found->second;
    }
    const CSameDataPic* const* noted = numbers_.Find(number);
    return noted ? *noted : nullptr;
}

void GroupIndex::Remove(const CString& handle) {
    std::uint64_t number = 0;
    if (!CanonicalHandle(handle.view(), number)) {
        texts_.erase(handle.str());
        return;
    }
    // The entry goes whichever group it names.
    numbers_.EraseIf(number, [](const CSameDataPic*) { return true; });
}

void GroupIndex::Clear() {
    numbers_.Release();
    texts_.clear();
}

void GroupIndex::Swap(GroupIndex& other) noexcept {
    numbers_.Swap(other.numbers_);
    texts_.swap(other.texts_);
}
