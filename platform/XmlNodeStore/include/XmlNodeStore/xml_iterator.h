#pragma once
// Walks the children of a composite in order:
//   for (it->First(); !it->IsDone(); it->Next()) use(it->CurrentItem());
// It walks the children the composite had when the iterator was made, so removing
// (even deleting) the current child during the walk is safe.

#include <cstddef>
#include <utility>
#include <vector>

class CXMLBase;

class CXMLIterator {
public:
    explicit CXMLIterator(std::vector<CXMLBase*> items) : items_(std::move(items)) {}
    virtual ~CXMLIterator() = default;
    CXMLIterator(const CXMLIterator&) = delete;
    CXMLIterator& operator=(const CXMLIterator&) = delete;

    virtual void First() { position_ = 0; }
    virtual void Next() {
        if (position_ < items_.size()) ++position_;
    }
    virtual bool IsDone() const { return position_ >= items_.size(); }
    // The child at the current position; null once the walk is done.
    virtual CXMLBase* CurrentItem() const { return IsDone() ? nullptr : items_[position_]; }

private:
    std::vector<CXMLBase*> items_;
    std::size_t position_ = 0;
};
