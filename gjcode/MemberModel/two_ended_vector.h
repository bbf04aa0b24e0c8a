#pragma once
// A sequence in one array, read and indexed like std::vector, that erases and inserts by
// moving the shorter side: the elements before the place move when they are fewer than
// those after it, into a gap kept at the front. A list appended at its end and emptied
// from its front (a kind of the component tree whose components a run replaces, oldest
// first) so costs a step per element, not a shift of the whole list. The gap is closed
// once it is larger than the elements held, so the array holds at most about twice them.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace pv {

template <class T>
class TwoEndedVector {
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    iterator begin() { return items_.data() + front_; }
    iterator end() { return items_.data() + items_.size(); }
    const_iterator begin() const { return items_.data() + front_; }
    const_iterator end() const { return items_.data() + items_.size(); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    size_type size() const { return items_.size() - front_; }
    bool empty() const { return size() == 0; }
    T& operator[](size_type index) { return items_[front_ + index]; }
    const T& operator[](size_type index) const { return items_[front_ + index]; }
    operator std::span<const T>() const { return {begin(), size()}; }

    // Room for count elements without moving them.
    void reserve(size_type count) { items_.reserve(front_ + count); }
    void clear() {
        items_.clear();
        front_ = 0;
    }
    void swap(TwoEndedVector& other) noexcept {
        items_.swap(other.items_);
        std::swap(front_, other.front_);
    }
    void push_back(T value) { items_.push_back(std::move(value)); }

    // Inserts [first, last) before at; returns where the first of them stands.
    template <class ForwardIt>
    iterator insert(const_iterator at, ForwardIt first, ForwardIt last) {
        const auto index = static_cast<size_type>(at - begin());
        const auto count = static_cast<size_type>(std::distance(first, last));
        if (count <= front_ && index < size() - index) {
            std::move(begin(), begin() + index, begin() - count);
            front_ -= count;
            std::copy(first, last, begin() + index);
        } else {
            items_.insert(items_.begin() + static_cast<difference_type>(front_ + index), first, last);
        }
        return begin() + index;
    }

    // Returns where the element after the erased one stands.
    iterator erase(const_iterator at) {
        const auto index = static_cast<size_type>(at - begin());
        if (index < size() - index - 1) {
            std::move_backward(begin(), begin() + index, begin() + index + 1);
            items_[front_] = T();
            ++front_;
        } else {
            items_.erase(items_.begin() + static_cast<difference_type>(front_ + index));
        }
        CloseLargeGap();
        return begin() + index;
    }

    // Erases every element that pred holds, keeping the order of the others.
    template <class Pred>
    size_type remove_if(Pred pred) {
        const iterator kept = std::remove_if(begin(), end(), pred);
        const auto removed = static_cast<size_type>(end() - kept);
        items_.erase(items_.end() - static_cast<difference_type>(removed), items_.end());
        CloseLargeGap();
        return removed;
    }

private:
    void CloseLargeGap() {
        if (front_ <= size()) return;
        items_.erase(items_.begin(), items_.begin() + static_cast<difference_type>(front_));
        front_ = 0;
    }

    std::vector<T> items_;
    // How many places at the front of items_ are a gap.
    size_type front_ = 0;
};

}  // namespace pv
