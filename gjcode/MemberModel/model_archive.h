#pragma once
// Object arrays of the result file: the count, then each element as a tagged
// object reference, as the class library's object array writes them.

#include <algorithm>
#include <memory>
#include <vector>

#include "mfc/archive.h"

// objects: any sized range of object pointers.
template <class Objects>
void StoreObjectArray(CArchive& ar, const Objects& objects) {
    ar.WriteCount(objects.size());
    for (const auto* object : objects) ar.WriteObject(object);
}

// Each object of a tree has one owner: an element that refers back to an object read
// before (which has its owner already, or is an ancestor still being read) is refused
// with CArchiveException::badIndex. Every element is owned by the result; on an
// archive error the ones read so far are destroyed with it.
template <class T>
std::vector<std::unique_ptr<T>> LoadObjectArray(CArchive& ar, const CRuntimeClass* expected) {
    // Room for the count a sound file gives, not for any a damaged one claims.
    constexpr DWORD_PTR kReservedAtMost = 1 << 16;
    std::vector<std::unique_ptr<T>> objects;
    DWORD_PTR count = ar.ReadCount();
    objects.reserve(static_cast<std::size_t>(std::min(count, kReservedAtMost)));
    for (; count > 0; --count) objects.emplace_back(static_cast<T*>(ar.ReadOwnedObject(expected)));
    return objects;
}
