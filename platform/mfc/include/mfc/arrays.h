#pragma once
// Dynamic arrays of the class library. One template, CArray, holds the behaviour
// (over std::vector); the named arrays are CArray of their element type, and
// CTypedPtrArray gives a pointer array a typed face. Indexes are INT_PTR; an index
// outside the array throws std::out_of_range instead of reading stray memory.

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "mfc/cstring.h"
#include "mfc/object.h"
#include "mfc/position.h"
#include "mfc/serialize_elements.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    using BASE_TYPE = TYPE;
    using BASE_ARG_TYPE = ARG_TYPE;

    CArray() = default;
    CArray(const CArray& other) : CObject(), items_(other.items_) {}
    CArray(CArray&& other) noexcept : CObject(), items_(std::move(other.items_)) {}
    CArray& operator=(const CArray& other) {
        items_ = other.items_;
        return *this;
    }
    CArray& operator=(CArray&& other) noexcept {
        items_ = std::move(other.items_);
        return *this;
    }

    // Size.
    INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return items_.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    // New elements are value-initialised (0, null, empty text). The growth step
    // is accepted for compatibility; std::vector decides its own.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
        (void)growBy;
        if (newSize < 0) throw std::out_of_range("CArray::SetSize: negative size");
        items_.resize(static_cast<size_t>(newSize));
    }
    void FreeExtra() { items_.shrink_to_fit(); }
    void RemoveAll() { items_.clear(); }

    // Element access.
    const TYPE& GetAt(INT_PTR index) const { return items_.at(Slot(index)); }
    TYPE& GetAt(INT_PTR index) { return items_.at(Slot(index)); }
    void SetAt(INT_PTR index, ARG_TYPE element) { items_.at(Slot(index)) = element; }
    TYPE& ElementAt(INT_PTR index) { return items_.at(Slot(index)); }
    const TYPE& ElementAt(INT_PTR index) const { return items_.at(Slot(index)); }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE& operator[](INT_PTR index) { return GetAt(index); }
    const TYPE* GetData() const { return items_.data(); }
    TYPE* GetData() { return items_.data(); }

    // Growing.
    void SetAtGrow(INT_PTR index, ARG_TYPE element) {
        if (index >= GetSize()) SetSize(index + 1);
        SetAt(index, element);
    }
    INT_PTR Add(ARG_TYPE element) {
        items_.push_back(element);
        return GetUpperBound();
    }
    // Appends a copy of the other array's elements; returns the index of the first.
    INT_PTR Append(const CArray& other) {
        const INT_PTR first = GetSize();
        items_.insert(items_.end(), other.items_.begin(), other.items_.end());
        return first;
    }
    void Copy(const CArray& other) {
        if (this != &other) items_ = other.items_;
    }

    // Inserting and removing. InsertAt past the end grows the array first.
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1) {
        if (index < 0 || count < 0) throw std::out_of_range("CArray::InsertAt: negative index or count");
        if (index > GetSize()) SetSize(index);
        const TYPE copy = element;  // the element may live in this array
        items_.insert(items_.begin() + index, static_cast<size_t>(count), copy);
    }
    void InsertAt(INT_PTR startIndex, const CArray* other) {
        if (startIndex < 0) throw std::out_of_range("CArray::InsertAt: negative index");
        if (startIndex > GetSize()) SetSize(startIndex);
        const std::vector<TYPE> copy = other->items_;
        items_.insert(items_.begin() + startIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        if (index < 0 || count < 0 || index + count > GetSize())
            throw std::out_of_range("CArray::RemoveAt: range outside the array");
        items_.erase(items_.begin() + index, items_.begin() + index + count);
    }

    // The count, then each element; loading replaces the content. Elements are
    // appended as they are read, so a damaged archive leaves the ones read whole
    // (and no empty slots for those it never reached).
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar.WriteCount(items_.size());
            for (const TYPE& element : items_) pv::mfc::StoreElement(ar, element);
        } else {
            items_.clear();
            for (DWORD_PTR count = ar.ReadCount(); count > 0; --count) {
                TYPE element{};
                pv::mfc::LoadElement(ar, element);
                items_.push_back(std::move(element));
            }
        }
    }

    // Standard iteration, so arrays also work with range-for and <algorithm>.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static size_t Slot(INT_PTR index) {
        if (index < 0) throw std::out_of_range("CArray: negative index");
        return static_cast<size_t>(index);
    }

    std::vector<TYPE> items_;
};

// The named arrays of the class library.
#define PV_DECLARE_NAMED_ARRAY(class_name, element, arg) \
    class class_name : public CArray<element, arg> {     \
        DECLARE_DYNAMIC(class_name)                      \
    };

PV_DECLARE_NAMED_ARRAY(CStringArray, CString, const CString&)
PV_DECLARE_NAMED_ARRAY(CObArray, CObject*, CObject*)
PV_DECLARE_NAMED_ARRAY(CPtrArray, void*, void*)
PV_DECLARE_NAMED_ARRAY(CDWordArray, DWORD, DWORD)
PV_DECLARE_NAMED_ARRAY(CUIntArray, UINT, UINT)
PV_DECLARE_NAMED_ARRAY(CWordArray, WORD, WORD)
PV_DECLARE_NAMED_ARRAY(CByteArray, BYTE, BYTE)

#undef PV_DECLARE_NAMED_ARRAY

// A CObArray or CPtrArray that hands out TYPE (a pointer type) instead of the
// base pointer. It owns nothing: deleting the elements stays the caller's job.
template <class BASE, class TYPE>
class CTypedPtrArray : public BASE {
    using Slot = pv::mfc::detail::PointerSlot<typename BASE::BASE_TYPE, TYPE>;
    using BaseIterator = decltype(std::declval<const BASE&>().begin());

public:
    // Range-for over the elements as TYPE (read-only).
    class const_iterator {
    public:
        explicit const_iterator(BaseIterator at) : at_(at) {}
        TYPE operator*() const { return static_cast<TYPE>(*at_); }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        BaseIterator at_;
    };
    const_iterator begin() const { return const_iterator(BASE::begin()); }
    const_iterator end() const { return const_iterator(BASE::end()); }

    TYPE GetAt(INT_PTR index) const { return static_cast<TYPE>(BASE::GetAt(index)); }
    Slot ElementAt(INT_PTR index) { return Slot(BASE::ElementAt(index)); }
    void SetAt(INT_PTR index, TYPE element) { BASE::SetAt(index, element); }
    void SetAtGrow(INT_PTR index, TYPE element) { BASE::SetAtGrow(index, element); }
    INT_PTR Add(TYPE element) { return BASE::Add(element); }
    INT_PTR Append(const CTypedPtrArray& other) { return BASE::Append(other); }
    void Copy(const CTypedPtrArray& other) { BASE::Copy(other); }
    void InsertAt(INT_PTR index, TYPE element, INT_PTR count = 1) { BASE::InsertAt(index, element, count); }
    void InsertAt(INT_PTR startIndex, CTypedPtrArray* other) { BASE::InsertAt(startIndex, other); }
    TYPE operator[](INT_PTR index) const { return GetAt(index); }
    Slot operator[](INT_PTR index) { return ElementAt(index); }
};
