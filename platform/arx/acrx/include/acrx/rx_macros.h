#pragma once
// Run-time class members. Every class of the hierarchy declares them with
// ACRX_DECLARE_MEMBERS and defines them with one of the DEFINE macros:
//
//   ACRX_DXF_DEFINE_MEMBERS(CLASS, PARENT, DWG_VERSION, MAINT_VERSION, PROXY_FLAGS, DXF_NAME, APP)
//       a class a module registers itself with CLASS::rxInit() (and removes with
//       deleteAcRxClass); DXF_NAME and APP are written as bare words.
//   ACRX_CONS_DEFINE_MEMBERS(CLASS, PARENT, VERSION), ACRX_NO_CONS_DEFINE_MEMBERS(CLASS, PARENT)
//       the same without a DXF name (with or without a pseudo-constructor).
//   ACRX_HOST_DEFINE_MEMBERS(CLASS, PARENT, DXF_NAME), ACRX_HOST_NO_CONS_DEFINE_MEMBERS(...)
//       a class of the host libraries themselves: registered when its library loads
//       (and on the first desc() call, whichever comes first), never removed.

#include "acrx/adesk.h"

class AcRxClass;
class AcRxObject;

using AcRxPseudoConstructor = AcRxObject* (*)();

// The class of that name in the class dictionary; null when none is registered.
AcRxClass* acrxFindClass(const ACHAR* className);

// The registration step of rxInit: a class whose cached descriptor is still the one
// registered under its name is left alone; a different descriptor under the name
// ends the program with "Class mismatch"; otherwise the class is created.
AcRxClass* acrxRegisterCachedClass(AcRxClass* cached, const ACHAR* className, const ACHAR* parentClassName,
                                   int dwgVersion, int maintVersion, int proxyFlags,
                                   AcRxPseudoConstructor pseudoConstructor, const ACHAR* dxfName, const ACHAR* appName);

// Registers a host class after its parent (given by descriptor, so parents register
// first whatever the static-initialisation order).
AcRxClass* acrxRegisterHostClass(const ACHAR* className, AcRxClass* parent, AcRxPseudoConstructor pseudoConstructor,
                                 const ACHAR* dxfName);

// The application name under which host classes are registered.
constexpr const ACHAR* kAcRxHostAppName = "AcDbHost";

#define ACRX_DETAIL_DECLARE_MEMBERS(CLASS_NAME, ISA_DECLARATION)                    \
private:                                                                            \
    static AcRxClass* gpDesc;                                                       \
                                                                                    \
public:                                                                             \
    static AcRxClass* desc();                                                       \
    static CLASS_NAME* cast(const AcRxObject* inPtr) {                              \
        return (inPtr != nullptr && inPtr->isKindOf(CLASS_NAME::desc()))            \
                   ? const_cast<CLASS_NAME*>(static_cast<const CLASS_NAME*>(inPtr)) \
                   : nullptr;                                                       \
    }                                                                               \
    ISA_DECLARATION;                                                                \
    static void rxInit()

// Every class below the root overrides isA; saying so keeps classes that mark their
// other overrides consistent.
#define ACRX_DECLARE_MEMBERS(CLASS_NAME) ACRX_DETAIL_DECLARE_MEMBERS(CLASS_NAME, AcRxClass* isA() const override)

// The root of the hierarchy introduces isA.
#define ACRX_DECLARE_ROOT_MEMBERS(CLASS_NAME) ACRX_DETAIL_DECLARE_MEMBERS(CLASS_NAME, virtual AcRxClass* isA() const)

#define ACRX_DETAIL_ISA_MEMBERS(CLASS_NAME)  \
    AcRxClass* CLASS_NAME::gpDesc = nullptr; \
    AcRxClass* CLASS_NAME::isA() const { return CLASS_NAME::desc(); }

// desc() of a module class: the cached descriptor, else the class dictionary's entry.
#define ACRX_DETAIL_LOOKUP_DESC(CLASS_NAME)                         \
    AcRxClass* CLASS_NAME::desc() {                                 \
        if (gpDesc == nullptr) gpDesc = acrxFindClass(#CLASS_NAME); \
        return gpDesc;                                              \
    }

#define ACRX_DETAIL_RXINIT(CLASS_NAME, PARENT_CLASS, DWG, MAINT, PROXY, CONS, DXF, APP)                          \
    void CLASS_NAME::rxInit() {                                                                                  \
        gpDesc = acrxRegisterCachedClass(gpDesc, #CLASS_NAME, #PARENT_CLASS, DWG, MAINT, PROXY, CONS, DXF, APP); \
    }

#define ACRX_DXF_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, DWG_VERSION, MAINT_VERSION, PROXY_FLAGS, DXF_NAME, APP) \
    ACRX_DETAIL_ISA_MEMBERS(CLASS_NAME)                                                                           \
    ACRX_DETAIL_LOOKUP_DESC(CLASS_NAME)                                                                           \
    ACRX_DETAIL_RXINIT(                                                                                           \
        CLASS_NAME, PARENT_CLASS, DWG_VERSION, MAINT_VERSION, PROXY_FLAGS,                                        \
        []() -> AcRxObject* { return new CLASS_NAME(); }, #DXF_NAME, #APP)

#define ACRX_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, VERSION) \
    ACRX_DETAIL_ISA_MEMBERS(CLASS_NAME)                             \
    ACRX_DETAIL_LOOKUP_DESC(CLASS_NAME)                             \
    ACRX_DETAIL_RXINIT(                                             \
        CLASS_NAME, PARENT_CLASS, VERSION, 0, 0, []() -> AcRxObject* { return new CLASS_NAME(); }, nullptr, nullptr)

#define ACRX_NO_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS) \
    ACRX_DETAIL_ISA_MEMBERS(CLASS_NAME)                       \
    ACRX_DETAIL_LOOKUP_DESC(CLASS_NAME)                       \
    ACRX_DETAIL_RXINIT(CLASS_NAME, PARENT_CLASS, 0, 0, 0, nullptr, nullptr, nullptr)

#define ACRX_DETAIL_HOST_MEMBERS(CLASS_NAME, PARENT_CLASS, CONS, DXF_NAME)                                        \
    ACRX_DETAIL_ISA_MEMBERS(CLASS_NAME)                                                                           \
    AcRxClass* CLASS_NAME::desc() {                                                                               \
        if (gpDesc == nullptr) rxInit();                                                                          \
        return gpDesc;                                                                                            \
    }                                                                                                             \
    void CLASS_NAME::rxInit() {                                                                                   \
        if (gpDesc == nullptr) gpDesc = acrxRegisterHostClass(#CLASS_NAME, PARENT_CLASS::desc(), CONS, DXF_NAME); \
    }                                                                                                             \
    [[maybe_unused]] static AcRxClass* const kRegistered##CLASS_NAME = CLASS_NAME::desc();

#define ACRX_HOST_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, DXF_NAME) \
    ACRX_DETAIL_HOST_MEMBERS(                                        \
        CLASS_NAME, PARENT_CLASS, []() -> AcRxObject* { return new CLASS_NAME(); }, DXF_NAME)

#define ACRX_HOST_NO_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, DXF_NAME) \
    ACRX_DETAIL_HOST_MEMBERS(CLASS_NAME, PARENT_CLASS, nullptr, DXF_NAME)
