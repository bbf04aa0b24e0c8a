/*
 * Maps names to object pointers and sets up the process-wide class, service and system
 * dictionaries. Each dictionary holds a lookup map beside a list of keys in order of insertion,
 * and both must always hold the same keys. Neither replacing nor removing an entry deletes its
 * object; the old pointer goes back to the caller.
 */
#include "acrx/rx_dictionary.h"

#include <algorithm>
#include <utility>

#include "acrx/dynamic_linker.h"
#include "acrx/rx_class.h"

ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcRxDictionary, AcRxObject, "")
ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcRxService, AcRxObject, "")

AcRxObject* AcRxDictionary::at(const ACHAR* key) const {
    if (key == nullptr) return nullptr;
    auto it = entries_.find(key);
    return it != entries_.end() ? it->second : nullptr;
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* object) {
    // A key already present keeps its place in the order and only its object changes, so `order_`
    // never gets a key twice.
    auto [it, inserted] = entries_.try_emplace(key, object);
    if (inserted) {
        order_.emplace_back(key);
        return nullptr;
    }
    return std::exchange(it->second, object);
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    AcRxObject* removed = it->second;
    entries_.erase(it);
    // The key is sure to be found because atPut adds it to both containers; erasing at end() would
    // be undefined.
    order_.erase(std::find(order_.begin(), order_.end(), key));
    return removed;
}

// The iterator gets its own copy of the pairs in insertion order, so later puts and removals do
// not disturb it. The objects themselves are not copied.
AcRxDictionaryIterator* AcRxDictionary::newIterator() const {
    std::vector<std::pair<std::string, AcRxObject*>> entries;
    entries.reserve(order_.size());
    for (const std::string& key : order_) entries.emplace_back(key, entries_.at(key));
    return new AcRxDictionaryIterator(std::move(entries));
}

// The dictionaries live as long as the process; they are created on first use so
// that classes registered from any library's static initialisation find them.
AcRxDictionary* acrxClassDictionaryPtr() {
    static AcRxDictionary* dictionary = new AcRxDictionary();
    return dictionary;
}

AcRxDictionary* acrxServiceDictionaryPtr() {
    static AcRxDictionary* dictionary = new AcRxDictionary();
    return dictionary;
}

AcRxDictionary* acrxSysRegistry() {
    // The lambda runs once, on first use, and puts the two dictionaries and the linker's single
    // instance under their well-known keys.
    static AcRxDictionary* registry = [] {
        auto* r = new AcRxDictionary();
        r->atPut(ACRX_CLASS_DICTIONARY, acrxClassDictionaryPtr());
        r->atPut(ACRX_SERVICE_DICTIONARY, acrxServiceDictionaryPtr());
        r->atPut(ACRX_DYNAMIC_LINKER, &AcRxDynamicLinker::instance());
        return r;
    }();
    return registry;
}

AcRxObject* acrxRegisterService(const ACHAR* serviceName) {
    // Registering a name again returns the service already there rather than replacing it.
    if (AcRxObject* existing = acrxServiceDictionary->at(serviceName)) return existing;
    auto* service = new AcRxService();
    acrxServiceDictionary->atPut(serviceName, service);
    return service;
}

bool acrxServiceIsRegistered(const ACHAR* serviceName) { return acrxServiceDictionary->has(serviceName); }
