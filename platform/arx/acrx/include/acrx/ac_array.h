/*
 * Wraps a std::vector behind int indices, converting to size_t only at the vector itself. Indexed
 * access goes through operator[], whose range check is an assert and so vanishes when NDEBUG is
 * defined; callers must keep their indices valid. The searches all run through the find that
 * reports foundAt, and removals of a single element through removeAt. Mutators that return the
 * array can be chained.
 */
#pragma once
// The host API's growable array. Indices are int, as callers loop with int; the
// storage is a std::vector so the array works with standard algorithms.

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <vector>

template <typename T>
class AcArray {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    AcArray() = default;
    // The physical length is a capacity hint; the growth length is accepted and ignored.
    explicit AcArray(int physicalLength, int growLength = 8) {
        (void)growLength;
        // Reserves room but adds no elements: AcArray<int>(5) has length 0, while AcArray<int>{5}
        // picks the list constructor and has length 1. A negative hint counts as 0; cast directly
        // it would become a huge size_t.
        items_.reserve(static_cast<std::size_t>(std::max(physicalLength, 0)));
    }
    AcArray(std::initializer_list<T> items) : items_(items) {}

    int length() const { return static_cast<int>(items_.size()); }
    int physicalLength() const { return static_cast<int>(items_.capacity()); }
    bool isEmpty() const { return items_.empty(); }
    bool isValid(int i) const { return i >= 0 && i < length(); }

    T& operator[](int i) {
        assert(isValid(i));
        return items_[static_cast<std::size_t>(i)];
    }
    const T& operator[](int i) const {
        assert(isValid(i));
        return items_[static_cast<std::size_t>(i)];
    }
    T& at(int i) { return (*this)[i]; }
    const T& at(int i) const { return (*this)[i]; }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    // On an empty array the index is -1, which the assert in operator[] rejects.
    T& last() { return at(length() - 1); }
    const T& last() const { return at(length() - 1); }

    // Appends and returns the new element's index.
    int append(const T& value) {
        items_.push_back(value);
        return length() - 1;
    }
    AcArray& append(const AcArray& other) {
        items_.insert(items_.end(), other.items_.begin(), other.items_.end());
        return *this;
    }
    AcArray& setAt(int index, const T& value) {
        at(index) = value;
        return *this;
    }
    AcArray& removeAt(int index) {
        assert(isValid(index));
        // Later elements move down one place, so a loop that removes at i must look at i again
        // before advancing.
        items_.erase(items_.begin() + index);
        return *this;
    }
    // Removes the first element equal to value; false when there is none.
    bool remove(const T& value, int start = 0) {
        int index = -1;
        if (!find(value, index, start)) return false;
        removeAt(index);
        return true;
    }
    AcArray& removeFirst() { return removeAt(0); }
    AcArray& removeLast() { return removeAt(length() - 1); }
    AcArray& removeAll() {
        items_.clear();
        return *this;
    }
    AcArray& setLogicalLength(int n) {
        // Growing adds value-initialised elements (0 for int, null for pointers); shrinking drops
        // the tail, and a negative n empties the array.
        items_.resize(static_cast<std::size_t>(std::max(n, 0)));
        return *this;
    }
    AcArray& reverse() {
        std::reverse(items_.begin(), items_.end());
        return *this;
    }

    bool contains(const T& value, int start = 0) const {
        int i;
        return find(value, i, start);
    }
    // Scans upwards from start, taking a negative start as 0. foundAt is written only on a match
    // and keeps its old value on a miss.
    bool find(const T& value, int& foundAt, int start = 0) const {
        for (int i = std::max(start, 0); i < length(); ++i) {
            if (items_[static_cast<std::size_t>(i)] == value) {
                foundAt = i;
                return true;
            }
        }
        return false;
    }
    int find(const T& value) const {
        int i = -1;
        return find(value, i) ? i : -1;
    }

    // Points into the vector's storage, so a later call that makes the array reallocate leaves the
    // pointer dangling.
    T* asArrayPtr() { return items_.data(); }
    const T* asArrayPtr() const { return items_.data(); }

    bool operator==(const AcArray& other) const { return items_ == other.items_; }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    std::vector<T> items_;
};

using AcDbIntArray = AcArray<int>;
using AcDbVoidPtrArray = AcArray<void*>;
