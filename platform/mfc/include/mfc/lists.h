#pragma once
// Doubly linked lists of the class library, walked with POSITION cursors. A
// POSITION is the address of a list node, which std::list cannot hand out and take
// back, so CList keeps its own nodes. The named lists are CList of their element
// type; CTypedPtrList gives a pointer list a typed face.

#include <stdexcept>

#include "mfc/cstring.h"
#include "mfc/object.h"
#include "mfc/position.h"
#include "mfc/serialize_elements.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
    struct Node {
        Node* next;
        Node* prev;
        TYPE data;
    };

public:
    using BASE_TYPE = TYPE;
    using BASE_ARG_TYPE = ARG_TYPE;

    // The allocator's block size is accepted and ignored.
    explicit CList(INT_PTR blockSize = 10) { (void)blockSize; }
    CList(const CList& other) : CObject() { AddTail(&other); }
    CList& operator=(const CList& other) {
        if (this != &other) {
            RemoveAll();
            AddTail(&other);
        }
        return *this;
    }
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return count_; }
    INT_PTR GetSize() const { return count_; }
    BOOL IsEmpty() const { return count_ == 0; }

    // Head and tail; on an empty list these throw std::out_of_range.
    TYPE& GetHead() { return Checked(head_)->data; }
    const TYPE& GetHead() const { return Checked(head_)->data; }
    TYPE& GetTail() { return Checked(tail_)->data; }
    const TYPE& GetTail() const { return Checked(tail_)->data; }
    TYPE RemoveHead() { return Unlink(Checked(head_)); }
    TYPE RemoveTail() { return Unlink(Checked(tail_)); }

    POSITION AddHead(ARG_TYPE element) { return Link(element, nullptr, head_); }
    POSITION AddTail(ARG_TYPE element) { return Link(element, tail_, nullptr); }
    void AddHead(const CList* other) {
        for (Node* node = other->tail_; node; node = node->prev) AddHead(node->data);
    }
    void AddTail(const CList* other) {
        for (Node* node = other->head_; node; node = node->next) AddTail(node->data);
    }
    void RemoveAll() {
        while (head_) Unlink(head_);
    }

    // Iteration: GetNext/GetPrev return the element at the cursor and move the
    // cursor on; it becomes null after the last (first) element.
    POSITION GetHeadPosition() const { return ToPosition(head_); }
    POSITION GetTailPosition() const { return ToPosition(tail_); }
    TYPE& GetNext(POSITION& position) { return Step(position, &Node::next)->data; }
    const TYPE& GetNext(POSITION& position) const { return Step(position, &Node::next)->data; }
    TYPE& GetPrev(POSITION& position) { return Step(position, &Node::prev)->data; }
    const TYPE& GetPrev(POSITION& position) const { return Step(position, &Node::prev)->data; }
    TYPE& GetAt(POSITION position) { return Checked(At(position))->data; }
    const TYPE& GetAt(POSITION position) const { return Checked(At(position))->data; }
    void SetAt(POSITION position, ARG_TYPE element) { Checked(At(position))->data = element; }
    void RemoveAt(POSITION position) { Unlink(Checked(At(position))); }

    // Insertion next to a cursor; a null cursor inserts at the head (before) or
    // the tail (after).
    POSITION InsertBefore(POSITION position, ARG_TYPE element) {
        Node* node = At(position);
        return node ? Link(element, node->prev, node) : AddHead(element);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE element) {
        Node* node = At(position);
        return node ? Link(element, node, node->next) : AddTail(element);
    }

    // Searching: the first element equal to value after startAfter (from the head
    // when null), and the element at a zero-based index; null when there is none.
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
        Node* node = startAfter ? At(startAfter)->next : head_;
        for (; node; node = node->next)
            if (node->data == value) return ToPosition(node);
        return nullptr;
    }
    POSITION FindIndex(INT_PTR index) const {
        if (index < 0 || index >= count_) return nullptr;
        Node* node = head_;
        while (index-- > 0) node = node->next;
        return ToPosition(node);
    }

    // The count, then each element from the head; loading appends to the list.
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD_PTR>(count_));
            for (Node* node = head_; node; node = node->next) pv::mfc::StoreElement(ar, node->data);
        } else {
            for (DWORD_PTR count = ar.ReadCount(); count > 0; --count) {
                TYPE element{};
                pv::mfc::LoadElement(ar, element);
                AddTail(element);
            }
        }
    }

private:
    static POSITION ToPosition(Node* node) { return pv::mfc::detail::ToPosition(node); }
    static Node* At(POSITION position) { return pv::mfc::detail::FromPosition<Node>(position); }
    static Node* Checked(Node* node) {
        if (!node) throw std::out_of_range("CList: no element at this position");
        return node;
    }
    static Node* Step(POSITION& position, Node* Node::*direction) {
        Node* node = Checked(At(position));
        position = ToPosition(node->*direction);
        return node;
    }

    POSITION Link(ARG_TYPE element, Node* prev, Node* next) {
        Node* node = new Node{next, prev, element};
        (prev ? prev->next : head_) = node;
        (next ? next->prev : tail_) = node;
        ++count_;
        return ToPosition(node);
    }
    TYPE Unlink(Node* node) {
        (node->prev ? node->prev->next : head_) = node->next;
        (node->next ? node->next->prev : tail_) = node->prev;
        --count_;
        TYPE data = std::move(node->data);
        delete node;
        return data;
    }

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    INT_PTR count_ = 0;
};

#define PV_DECLARE_NAMED_LIST(class_name, element, arg)                   \
    class class_name : public CList<element, arg> {                       \
        DECLARE_DYNAMIC(class_name)                                       \
    public:                                                               \
        explicit class_name(INT_PTR blockSize = 10) : CList(blockSize) {} \
    };

PV_DECLARE_NAMED_LIST(CStringList, CString, const CString&)
PV_DECLARE_NAMED_LIST(CObList, CObject*, CObject*)
PV_DECLARE_NAMED_LIST(CPtrList, void*, void*)

#undef PV_DECLARE_NAMED_LIST

// A CObList or CPtrList that hands out TYPE (a pointer type). It owns nothing.
template <class BASE, class TYPE>
class CTypedPtrList : public BASE {
public:
    explicit CTypedPtrList(INT_PTR blockSize = 10) : BASE(blockSize) {}

    TYPE GetHead() const { return static_cast<TYPE>(BASE::GetHead()); }
    TYPE GetTail() const { return static_cast<TYPE>(BASE::GetTail()); }
    TYPE RemoveHead() { return static_cast<TYPE>(BASE::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(BASE::RemoveTail()); }
    TYPE GetNext(POSITION& position) const { return static_cast<TYPE>(BASE::GetNext(position)); }
    TYPE GetPrev(POSITION& position) const { return static_cast<TYPE>(BASE::GetPrev(position)); }
    TYPE GetAt(POSITION position) const { return static_cast<TYPE>(BASE::GetAt(position)); }
    void SetAt(POSITION position, TYPE element) { BASE::SetAt(position, element); }
    POSITION AddHead(TYPE element) { return BASE::AddHead(element); }
    POSITION AddTail(TYPE element) { return BASE::AddTail(element); }
    void AddHead(const CTypedPtrList* other) { BASE::AddHead(other); }
    void AddTail(const CTypedPtrList* other) { BASE::AddTail(other); }
    POSITION InsertBefore(POSITION position, TYPE element) { return BASE::InsertBefore(position, element); }
    POSITION InsertAfter(POSITION position, TYPE element) { return BASE::InsertAfter(position, element); }
};
