#include "mfc/object.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Function-local, so classes registered from any library's static initialisers
// find it ready whatever the load order.
std::vector<const CRuntimeClass*>& Registry() {
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

pv::mfc::ClassRegistration::ClassRegistration(const CRuntimeClass* runtimeClass) : runtimeClass_(runtimeClass) {
    Registry().push_back(runtimeClass);
}

pv::mfc::ClassRegistration::~ClassRegistration() { std::erase(Registry(), runtimeClass_); }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base) return TRUE;
    return FALSE;
}

// Libraries may each name a class alike (an XML node class and an archive class);
// a serialisable class of that name is preferred, as archives look classes up here.
const CRuntimeClass* CRuntimeClass::FromName(LPCSTR className) {
    if (!className) return nullptr;
    const CRuntimeClass* found = nullptr;
    for (const CRuntimeClass* c : Registry()) {
        if (std::strcmp(c->m_lpszClassName, className) != 0) continue;
        if (c->m_wSchema != 0xFFFF) return c;
        if (!found) found = c;
    }
    return found;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }
