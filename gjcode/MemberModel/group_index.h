#pragma once
// Which instance group of a merged component holds a handle. A component merged from
// every like member of a building holds thousands of groups, is merged again from its
// instances in every run and looked up by handle for each node on its members: the
// handles in the drawing's form are kept by number in one flat array (number_slots.h),
// any other text in a small map.

#include <cstddef>
#include <string>
#include <unordered_map>

#include "mfc/cstring.h"
#include "number_slots.h"

class CSameDataPic;

inline bool NoGroup(const CSameDataPic* const& group) { return !group; }

class GroupIndex {
public:
    std::size_t Size() const { return numbers_.Size() + texts_.size(); }
    // Room for count handles without growing.
    void Reserve(std::size_t count) { numbers_.Reserve(count); }
    // Notes that group holds handle, unless a group is noted for it already; whether
    // it was noted.
    bool Add(const CString& handle, const CSameDataPic* group);
    // The group noted for handle, or null.
    const CSameDataPic* Find(const CString& handle) const;
    void Remove(const CString& handle);
    // Forgets every handle and gives the room back.
    void Clear();
    void Swap(GroupIndex& other) noexcept;

private:
    pic_handle_index::NumberSlots<const CSameDataPic*, NoGroup> numbers_;
    // Handles not in the drawing's form.
    std::unordered_map<std::string, const CSameDataPic*> texts_;
};
