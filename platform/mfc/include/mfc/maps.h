#pragma once
// Associative maps of the class library over std::map. Iteration with
// GetStartPosition/GetNextAssoc visits the keys in ascending order (texts in code
// page 936 order, pointers and numbers by value), not in hash order: the order is
// stable from run to run, though callers should not rely on it.
// The element just returned by GetNextAssoc may be removed during the walk.

#include <map>

#include "mfc/cstring.h"
#include "mfc/object.h"
#include "mfc/position.h"
#include "mfc/serialize_elements.h"

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
    using Storage = std::map<KEY, VALUE>;
    using Entry = typename Storage::value_type;

public:
    using BASE_KEY = KEY;
    using BASE_ARG_KEY = ARG_KEY;
    using BASE_VALUE = VALUE;
    using BASE_ARG_VALUE = ARG_VALUE;

    // The allocator's block size is accepted and ignored.
    explicit CMap(INT_PTR blockSize = 10) { (void)blockSize; }
    CMap(const CMap& other) : CObject(), entries_(other.entries_) {}
    CMap& operator=(const CMap& other) {
        entries_ = other.entries_;
        return *this;
    }

    INT_PTR GetCount() const { return static_cast<INT_PTR>(entries_.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return entries_.empty(); }
    // Hash-table tuning; a std::map has nothing to tune.

    BOOL Lookup(ARG_KEY key, VALUE& value) const {
        const auto found = entries_.find(KEY(key));
        if (found == entries_.end()) return FALSE;
        value = found->second;
        return TRUE;
    }
    // The value for key, inserted value-initialised (0, null, empty) when missing.
    VALUE& operator[](ARG_KEY key) { return entries_[KEY(key)]; }
    void SetAt(ARG_KEY key, ARG_VALUE value) { entries_[KEY(key)] = value; }
    BOOL RemoveKey(ARG_KEY key) { return entries_.erase(KEY(key)) > 0; }
    void RemoveAll() { entries_.clear(); }

    // Null for an empty map; otherwise the cursor on the first key.
    POSITION GetStartPosition() const { return entries_.empty() ? nullptr : ToPosition(&*entries_.begin()); }
    // Returns the entry at the cursor and moves the cursor to the next key (null
    // after the last).
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const {
        const Entry* entry = pv::mfc::detail::FromPosition<const Entry>(position);
        key = entry->first;
        value = entry->second;
        auto next = entries_.upper_bound(entry->first);
        position = next == entries_.end() ? nullptr : ToPosition(&*next);
    }

    // The count, then key and value of each entry in key order; loading adds to
    // the map.
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar.WriteCount(entries_.size());
            for (const auto& [key, value] : entries_) {
                pv::mfc::StoreElement(ar, key);
                pv::mfc::StoreElement(ar, value);
            }
        } else {
            for (DWORD_PTR count = ar.ReadCount(); count > 0; --count) {
                KEY key{};
                VALUE value{};
                pv::mfc::LoadElement(ar, key);
                pv::mfc::LoadElement(ar, value);
                entries_[key] = value;
            }
        }
    }

private:
    static POSITION ToPosition(const Entry* entry) { return pv::mfc::detail::ToPosition(const_cast<Entry*>(entry)); }

    Storage entries_;
};

#define PV_DECLARE_NAMED_MAP(class_name, key, arg_key, value, arg_value) \
    class class_name : public CMap<key, arg_key, value, arg_value> {     \
        DECLARE_DYNAMIC(class_name)                                      \
    public:                                                              \
        explicit class_name(INT_PTR blockSize = 10) : CMap(blockSize) {} \
    };

PV_DECLARE_NAMED_MAP(CMapStringToOb, CString, LPCTSTR, CObject*, CObject*)
PV_DECLARE_NAMED_MAP(CMapStringToPtr, CString, LPCTSTR, void*, void*)
PV_DECLARE_NAMED_MAP(CMapStringToString, CString, LPCTSTR, CString, LPCTSTR)
PV_DECLARE_NAMED_MAP(CMapPtrToPtr, void*, void*, void*, void*)
PV_DECLARE_NAMED_MAP(CMapPtrToWord, void*, void*, WORD, WORD)
PV_DECLARE_NAMED_MAP(CMapWordToPtr, WORD, WORD, void*, void*)
PV_DECLARE_NAMED_MAP(CMapWordToOb, WORD, WORD, CObject*, CObject*)

#undef PV_DECLARE_NAMED_MAP

// A pointer map that hands out VALUE (a pointer type) for KEY. It owns nothing.
template <class BASE, class KEY, class VALUE>
class CTypedPtrMap : public BASE {
    using Slot = pv::mfc::detail::PointerSlot<typename BASE::BASE_VALUE, VALUE>;

public:
    explicit CTypedPtrMap(INT_PTR blockSize = 10) : BASE(blockSize) {}

    BOOL Lookup(typename BASE::BASE_ARG_KEY key, VALUE& value) const {
        typename BASE::BASE_VALUE stored = nullptr;
        if (!BASE::Lookup(key, stored)) return FALSE;
        value = static_cast<VALUE>(stored);
        return TRUE;
    }
    Slot operator[](typename BASE::BASE_ARG_KEY key) { return Slot(BASE::operator[](key)); }
    void SetAt(KEY key, VALUE value) { BASE::SetAt(key, value); }
    BOOL RemoveKey(KEY key) { return BASE::RemoveKey(key); }
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const {
        typename BASE::BASE_KEY storedKey;
        typename BASE::BASE_VALUE stored = nullptr;
        BASE::GetNextAssoc(position, storedKey, stored);
        key = static_cast<KEY>(storedKey);
        value = static_cast<VALUE>(stored);
    }
};
