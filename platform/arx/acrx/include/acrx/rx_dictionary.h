#pragma once
// Named object dictionaries of the run-time system: the system registry holds the
// class dictionary, the service dictionary and the dynamic linker by name.
// Iteration follows insertion order, so listings are deterministic.

#include <string>
#include <unordered_map>
#include <vector>

#include "acrx/rx_object.h"

constexpr const ACHAR* ACRX_CLASS_DICTIONARY = "ClassDictionary";
constexpr const ACHAR* ACRX_SERVICE_DICTIONARY = "ServiceDictionary";
constexpr const ACHAR* ACRX_DYNAMIC_LINKER = "DynamicLinker";

class AcRxDictionaryIterator;

// Maps case-sensitive names to objects. The dictionary does not own its entries:
// whoever removes an entry takes the object back.
class AcRxDictionary : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxDictionary);

    AcRxObject* at(const ACHAR* key) const;
    // Enters or replaces an entry; returns the object replaced (null when new).
    AcRxObject* atPut(const ACHAR* key, AcRxObject* object);
    // Removes the entry and returns its object (null when there was none).
    AcRxObject* remove(const ACHAR* key);
    bool has(const ACHAR* key) const { return at(key) != nullptr; }
    int numEntries() const { return static_cast<int>(order_.size()); }
    // Iterates the entries in insertion order; the caller deletes the iterator.
    AcRxDictionaryIterator* newIterator() const;

private:
    friend class AcRxDictionaryIterator;
    std::unordered_map<std::string, AcRxObject*> entries_;
    std::vector<std::string> order_;
};

class AcRxDictionaryIterator {
public:
    explicit AcRxDictionaryIterator(std::vector<std::pair<std::string, AcRxObject*>> entries)
        : entries_(std::move(entries)) {}
    bool done() const { return index_ >= entries_.size(); }
    bool next() {
        ++index_;
        return !done();
    }
    const ACHAR* key() const { return entries_[index_].first.c_str(); }
    AcRxObject* object() const { return entries_[index_].second; }

private:
    std::vector<std::pair<std::string, AcRxObject*>> entries_;
    std::size_t index_ = 0;
};

// The system registry: "ClassDictionary", "ServiceDictionary", "DynamicLinker".
AcRxDictionary* acrxSysRegistry();
AcRxDictionary* acrxClassDictionaryPtr();
AcRxDictionary* acrxServiceDictionaryPtr();
#define acrxClassDictionary (acrxClassDictionaryPtr())
#define acrxServiceDictionary (acrxServiceDictionaryPtr())

// A named service that modules register so that others can find them.
class AcRxService : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxService);
};

// Registers a new service object under the name and returns it; the registered one
// when the name is taken. Whoever removes it from the dictionary deletes it.
AcRxObject* acrxRegisterService(const ACHAR* serviceName);
bool acrxServiceIsRegistered(const ACHAR* serviceName);
