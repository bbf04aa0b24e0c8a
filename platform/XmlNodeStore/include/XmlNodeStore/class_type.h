#pragma once
// The class-index registry: the text written as "classtype" into every element
// names the class a document creates for it when it reads the element back.
//
// Each node class holds a static ClassType record and registers it at library
// load through a static ClassTypeInit (IMPLEMENT_XMLCLASS does both):
//
//   class CPlateDesc : public CBaseDesc {
//       DECLARE_XMLCLASS(CPlateDesc)
//       ...
//   };
//   IMPLEMENT_XMLCLASS(CPlateDesc, CBaseDesc, "8_3", -1)
//
// The registry is function-local, so libraries may load in any order. When two
// different classes register the same index text (each library may have its own
// CMyComposite under the empty index), a document creates the class that comes from
// the same shared library as the nearest ancestor of the new node whose class has
// a candidate there; with no such ancestor it creates the class registered first.
// An index no class registered gives a plain CXMLComposite that keeps the index
// text and writes it back.

#include <string_view>

#include "mfc/cstring.h"
#include "mfc/object.h"

class CXMLBase;

struct ClassType {
    LPCSTR m_lpszClassIndex;  // the "classtype" text
    const CRuntimeClass* m_pRuntimeClass;  // the class a document creates for it
    ClassType* m_pNext;  // next registered record (kept by the registry)
};

// Enters a ClassType record into the registry for as long as the object lives
// (a library's static object: from its load until its unload).
class ClassTypeInit {
public:
    explicit ClassTypeInit(ClassType* classType);
    ~ClassTypeInit();
    ClassTypeInit(const ClassTypeInit&) = delete;
    ClassTypeInit& operator=(const ClassTypeInit&) = delete;

private:
    ClassType* classType_;
};

namespace pv::xmlstore {

// The record a document uses for an index text when it creates a child of
// `parent` (null: no context), following the rule above; null when no class
// registered that index.
const ClassType* FindClassType(std::string_view classIndex, const CXMLBase* parent = nullptr);

// A new object of the class registered for the index, or, for an unregistered
// index, a CXMLComposite that keeps the index text. Never null.
CXMLBase* CreateByClassIndex(std::string_view classIndex, const CXMLBase* parent = nullptr);

}  // namespace pv::xmlstore

// Declares the run-time class (with dynamic creation), the ClassType record
// m_pClassType, the fold type m_FoldType and the three virtual operations that
// report them. Goes inside the class body of every node class.
#define DECLARE_XMLCLASS(class_name)            \
    DECLARE_DYNCREATE(class_name)               \
                                                \
public:                                         \
    static ClassType m_pClassType;              \
    static int m_FoldType;                      \
    static ClassType* GetClassType();           \
    static const CRuntimeClass* GetThisClass(); \
    CString GetClassIndex() const override;     \
    int GetFoldType() const override;           \
    CXMLBase* CreateNew() const override;

// Defines what DECLARE_XMLCLASS declares and registers the class under its index
// text when the library loads. Use in the namespace of the class.
#define IMPLEMENT_XMLCLASS(class_name, base_class_name, class_index, fold_type)             \
    IMPLEMENT_DYNCREATE(class_name, base_class_name)                                        \
    ClassType class_name::m_pClassType = {class_index, RUNTIME_CLASS(class_name), nullptr}; \
    int class_name::m_FoldType = (fold_type);                                               \
    ClassType* class_name::GetClassType() { return &class_name::m_pClassType; }             \
    const CRuntimeClass* class_name::GetThisClass() { return RUNTIME_CLASS(class_name); }   \
    CString class_name::GetClassIndex() const { return m_pClassType.m_lpszClassIndex; }     \
    int class_name::GetFoldType() const { return m_FoldType; }                              \
    CXMLBase* class_name::CreateNew() const { return new class_name; }                      \
    static const ClassTypeInit pv_xmlclass_##class_name(&class_name::m_pClassType);
