#pragma once
// ObjArrayPtr: an array of pointers to records that owns them. Emptying or
// destroying it deletes the records, from the last to the first. List operations
// append new records that the array then owns.

#include <cstddef>
#include <vector>

#include "win32/types.h"

template <class Record>
class ObjArrayPtr {
public:
    ObjArrayPtr() = default;
    ~ObjArrayPtr() { RemoveAll(); }
    ObjArrayPtr(const ObjArrayPtr&) = delete;
    ObjArrayPtr& operator=(const ObjArrayPtr&) = delete;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(records_.size()); }
    bool IsEmpty() const { return records_.empty(); }
    // The record at a position; the array keeps it.
    Record* GetAt(INT_PTR index) const { return records_.at(static_cast<std::size_t>(index)); }
    Record* operator[](INT_PTR index) const { return GetAt(index); }

    // Takes ownership of the record; returns its position.
    INT_PTR Add(Record* record) {
        records_.push_back(record);
        return GetSize() - 1;
    }
    // Deletes every record, the last first, and empties the array.
    void RemoveAll() {
        while (!records_.empty()) {
            delete records_.back();
            records_.pop_back();
        }
    }

    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::vector<Record*> records_;
};
