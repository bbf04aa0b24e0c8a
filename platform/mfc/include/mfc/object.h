#pragma once
// CObject and run-time classes: class names, schema numbers, dynamic creation,
// IsKindOf along the base chain, and lookup of a class by name for archives.
//
// A class opts in with the usual pairs of macros:
//   DECLARE_DYNAMIC / IMPLEMENT_DYNAMIC(cls, base)        run-time class only
//   DECLARE_DYNCREATE / IMPLEMENT_DYNCREATE(cls, base)    + creation by name
//   DECLARE_SERIAL / IMPLEMENT_SERIAL(cls, base, schema)  + archive loading
// IMPLEMENT_* registers the class when its library loads, in a registry that does
// not depend on the order in which libraries initialise.

#include "win32/types.h"

class CArchive;
class CObject;

// Marks a schema number as versionable: the class accepts every stored schema and
// reads the stored one with CArchive::GetObjectSchema.
#define VERSIONABLE_SCHEMA (0x80000000)

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;  // 0xFFFF for classes that cannot be loaded from an archive
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new default object, or null when the class is not dynamically creatable.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;

    // The first registered class of that name, or null.
    static const CRuntimeClass* FromName(LPCSTR className);
};

namespace pv::mfc {
// Adds a class to the process-wide registry; used by the IMPLEMENT_* macros.
// Removes it again when the library unloads.
class ClassRegistration {
public:
    explicit ClassRegistration(const CRuntimeClass* runtimeClass);
    ~ClassRegistration();
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

private:
    const CRuntimeClass* runtimeClass_;
};
}  // namespace pv::mfc

class CObject {
public:
    virtual ~CObject() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    // Diagnostic slots of the class library; empty here.
    virtual void AssertValid() const {}

    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;
    BOOL IsSerializable() const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)               \
public:                                           \
    static const CRuntimeClass class##class_name; \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) \
    DECLARE_DYNCREATE(class_name)  \
    friend CArchive& operator>>(CArchive& ar, class_name*& object);

#define PV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                                      \
    const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), schema, \
                                                         create, RUNTIME_CLASS(base_class_name)};                   \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }                  \
    static const pv::mfc::ClassRegistration pv_registration_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    PV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)           \
    CObject* class_name::CreateObject() { return new class_name; } \
    PV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                \
    CObject* class_name::CreateObject() { return new class_name; }                            \
    PV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject) \
    [[maybe_unused]] CArchive& operator>>(CArchive& ar, class_name*& object) {                \
        object = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));          \
        return ar;                                                                            \
    }

// Checked downcast along the run-time class chain; null when the object is not of that kind.
#define DYNAMIC_DOWNCAST(class_name, object) (pv::mfc::DynamicDowncast<class_name>(RUNTIME_CLASS(class_name), (object)))

namespace pv::mfc {
template <class T>
T* DynamicDowncast(const CRuntimeClass* runtimeClass, CObject* object) {
    return (object && object->IsKindOf(runtimeClass)) ? static_cast<T*>(object) : nullptr;
}
}  // namespace pv::mfc
