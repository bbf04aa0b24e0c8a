/*
 * Keeps the run-time class tree: descriptors filed by name in the class dictionary and joined by
 * parent links. An object finds its descriptor through isA(), and kind tests and protocol lookups
 * then climb the parent links from there. Library classes come in through newAcRxClass, which
 * needs the parent registered first, while host classes are given their parent as a pointer.
 */
#include "acrx/rx_class.h"

#include <algorithm>
#include <utility>

#include "acrx/acut.h"
#include "acrx/rx_dictionary.h"

// AcRxObject and AcRxClass are the roots of the class tree, so they are registered by
// hand rather than through the host macro (which needs a parent).
AcRxClass* AcRxObject::gpDesc = nullptr;
AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }
void AcRxObject::rxInit() {
    if (gpDesc == nullptr) gpDesc = acrxRegisterHostClass("AcRxObject", nullptr, nullptr, "");
}
AcRxClass* AcRxObject::desc() {
    // Registering on demand spares callers from having to run rxInit first.
    if (gpDesc == nullptr) rxInit();
    return gpDesc;
}

ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcRxClass, AcRxObject, "")

bool AcRxObject::isKindOf(const AcRxClass* aClass) const {
    const AcRxClass* own = isA();
    return own != nullptr && own->isDerivedFrom(aClass);
}

AcRxObject* AcRxObject::x(const AcRxClass* protocolClass) const { return queryX(protocolClass); }

AcRxObject* AcRxObject::queryX(const AcRxClass* protocolClass) const {
    const AcRxClass* own = isA();
    return own != nullptr ? own->queryX(protocolClass) : nullptr;
}

// Makes an empty object of the run-time class and fills it through copyFrom. The base copyFrom
// refuses, so a class can be cloned only if it has a constructor function and overrides copyFrom;
// otherwise the result is null.
AcRxObject* AcRxObject::clone() const {
    const AcRxClass* own = isA();
    AcRxObject* copy = own != nullptr ? own->create() : nullptr;
    if (copy == nullptr) return nullptr;
    if (copy->copyFrom(this) != Acad::eOk) {
        delete copy;
        return nullptr;
    }
    return copy;
}

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject*) { return Acad::eNotApplicable; }

AcRxClass::~AcRxClass() = default;

Acad::ErrorStatus AcRxClass::getClassVersion(int& dwgVersion, int& maintVersion) const {
    dwgVersion = dwgVersion_;
    maintVersion = maintVersion_;
    return Acad::eOk;
}

AcRxObject* AcRxClass::create() const { return constructor_ != nullptr ? constructor_() : nullptr; }

// The walk starts at this class itself, so a class counts as derived from itself. A null class
// matches nothing.
bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
    if (other == nullptr) return false;
    for (const AcRxClass* c = this; c != nullptr; c = c->parent_) {
        if (c == other) return true;
    }
    return false;
}

// Holds at most one object for each protocol class. A second one takes the first one's place, and
// the displaced object is returned, not deleted.
AcRxObject* AcRxClass::addX(AcRxClass* protocolClass, AcRxObject* protocolObject) {
    for (auto& [cls, obj] : extensions_) {
        if (cls == protocolClass) return std::exchange(obj, protocolObject);
    }
    extensions_.emplace_back(protocolClass, protocolObject);
    return nullptr;
}

// Looks at this class alone; queryX also searches the ancestors.
AcRxObject* AcRxClass::getX(const AcRxClass* protocolClass) const {
    for (const auto& [cls, obj] : extensions_) {
        if (cls == protocolClass) return obj;
    }
    return nullptr;
}

// Detaches the object without deleting it and hands it back, or null when there was none.
AcRxObject* AcRxClass::delX(const AcRxClass* protocolClass) {
    auto it =
        std::find_if(extensions_.begin(), extensions_.end(), [&](const auto& e) { return e.first == protocolClass; });
    if (it == extensions_.end()) return nullptr;
    AcRxObject* removed = it->second;
    extensions_.erase(it);
    return removed;
}

// The nearest class wins: an extension on a derived class hides one for the same protocol on its
// parent.
AcRxObject* AcRxClass::queryX(const AcRxClass* protocolClass) const {
    for (const AcRxClass* c = this; c != nullptr; c = c->parent_) {
        if (AcRxObject* found = c->getX(protocolClass)) return found;
    }
    return nullptr;
}

AcRxClass* acrxFindClass(const ACHAR* className) {
    // This lets newAcRxClass pass on a null parent name and reach its own abort message.
    if (className == nullptr) return nullptr;
    return AcRxClass::cast(acrxClassDictionary->at(className));
}

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVersion, int maintVersion,
                        int proxyFlags, AcRxPseudoConstructor pseudoConstructor, const ACHAR* dxfName,
                        const ACHAR* appName) {
    if (className == nullptr || *className == '\0') acrx_abort("newAcRxClass: no class name");
    AcRxClass* parent = acrxFindClass(parentClassName);
    if (parent == nullptr) {
        acrx_abort("newAcRxClass: parent class %s of %s is not registered",
                   parentClassName != nullptr ? parentClassName : "(null)", className);
    }
    // A repeated registration returns the first descriptor unchanged: the new versions, flags,
    // constructor and names are ignored, and only a different parent aborts.
    if (AcRxClass* existing = acrxFindClass(className)) {
        if (existing->myParent() != parent) acrx_abort("Class mismatch");
        return existing;
    }
    auto* cls = new AcRxClass();
    cls->name_ = className;
    cls->parent_ = parent;
    cls->dwgVersion_ = dwgVersion;
    cls->maintVersion_ = maintVersion;
    cls->proxyFlags_ = proxyFlags;
    cls->constructor_ = pseudoConstructor;
    cls->dxfName_ = dxfName != nullptr ? dxfName : "";
    cls->appName_ = appName != nullptr ? appName : "";
    acrxClassDictionary->atPut(className, cls);
    return cls;
}

AcRxClass* acrxRegisterCachedClass(AcRxClass* cached, const ACHAR* className, const ACHAR* parentClassName,
                                   int dwgVersion, int maintVersion, int proxyFlags,
                                   AcRxPseudoConstructor pseudoConstructor, const ACHAR* dxfName,
                                   const ACHAR* appName) {
    // `cached` is compared but never read through. If the name is still filed it must lead to this
    // same descriptor; if it has gone from the dictionary, the class is registered afresh and the
    // caller gets a new pointer.
    if (cached != nullptr) {
        if (AcRxClass* registered = acrxFindClass(className)) {
            if (registered == cached) return cached;
            acrx_abort("Class mismatch");
        }
    }
    return newAcRxClass(className, parentClassName, dwgVersion, maintVersion, proxyFlags, pseudoConstructor, dxfName,
                        appName);
}

AcRxClass* acrxRegisterHostClass(const ACHAR* className, AcRxClass* parent, AcRxPseudoConstructor pseudoConstructor,
                                 const ACHAR* dxfName) {
    // Unlike newAcRxClass, this accepts an existing class without comparing parents. A null parent
    // is allowed too, which is how the root AcRxObject is made.
    if (AcRxClass* existing = acrxFindClass(className)) return existing;
    auto* cls = new AcRxClass();
    cls->name_ = className;
    cls->parent_ = parent;
    cls->constructor_ = pseudoConstructor;
    cls->dxfName_ = dxfName != nullptr ? dxfName : "";
    cls->appName_ = kAcRxHostAppName;
    acrxClassDictionary->atPut(className, cls);
    return cls;
}

void deleteAcRxClass(AcRxClass* pClassObj) {
    if (pClassObj == nullptr) return;
    // The entry is removed only while it still leads to this descriptor, so another class filed
    // under the same name stays. Removal comes before the delete because the name is read from the
    // object. Derived classes keep a bare pointer to their parent, so they must be deleted before
    // it.
    if (acrxClassDictionary->at(pClassObj->name()) == pClassObj) {
        acrxClassDictionary->remove(pClassObj->name());
    }
    delete pClassObj;
}
