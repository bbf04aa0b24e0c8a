#include "XmlNodeStore/class_type.h"

#include <dlfcn.h>

#include <mutex>
#include <unordered_map>
#include <vector>

#include "XmlNodeStore/xml_base.h"
#include "XmlNodeStore/xml_composite.h"

namespace {

// The records in registration order, linked through m_pNext, and the library each
// was registered from. Function-local, so classes registered by any library's
// static initialisers find it ready.
struct Registry {
    std::mutex mutex;
    ClassType* head = nullptr;
    std::unordered_map<const ClassType*, const void*> modules;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The shared object (or program) whose image holds the address; null if unknown.
// Asked for a ClassTypeInit, which has internal linkage and so stays in the image
// of its library (a record or run-time class that a program refers to may be
// copied into the program's image).
const void* ModuleOf(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

// The library a class was registered from; null for unregistered classes.
const void* ModuleOfClass(const Registry& registry, const CRuntimeClass* runtimeClass) {
    for (const ClassType* type = registry.head; type; type = type->m_pNext)
        if (type->m_pRuntimeClass == runtimeClass) return registry.modules.at(type);
    return nullptr;
}

}  // namespace

ClassTypeInit::ClassTypeInit(ClassType* classType) : classType_(classType) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    ClassType** link = &registry.head;
    for (; *link; link = &(*link)->m_pNext)
        if (*link == classType) {  // registered twice: keep the first registration
            classType_ = nullptr;
            return;
        }
    classType->m_pNext = nullptr;
    *link = classType;
    registry.modules[classType] = ModuleOf(this);
}

ClassTypeInit::~ClassTypeInit() {
    if (!classType_) return;
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    for (ClassType** link = &registry.head; *link; link = &(*link)->m_pNext)
        if (*link == classType_) {
            *link = classType_->m_pNext;
            classType_->m_pNext = nullptr;
            registry.modules.erase(classType_);
            return;
        }
}

namespace pv::xmlstore {

const ClassType* FindClassType(std::string_view classIndex, const CXMLBase* parent) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<const ClassType*> candidates;
    for (const ClassType* type = registry.head; type; type = type->m_pNext)
        if (type->m_lpszClassIndex && classIndex == type->m_lpszClassIndex) candidates.push_back(type);
    if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates.front();

    // Several classes share the index: take the one from the library of the
    // nearest ancestor that has one.
    for (const CXMLBase* ancestor = parent; ancestor; ancestor = ancestor->GetParent()) {
        const void* module = ModuleOfClass(registry, ancestor->GetRuntimeClass());
        for (const ClassType* candidate : candidates)
            if (module && registry.modules.at(candidate) == module) return candidate;
    }
    return candidates.front();
}

CXMLBase* CreateByClassIndex(std::string_view classIndex, const CXMLBase* parent) {
    if (const ClassType* type = FindClassType(classIndex, parent); type && type->m_pRuntimeClass) {
        CObject* object = type->m_pRuntimeClass->CreateObject();
        if (object && object->IsKindOf(RUNTIME_CLASS(CXMLBase))) return static_cast<CXMLBase*>(object);
        delete object;
    }
    return new CXMLComposite;
}

}  // namespace pv::xmlstore
