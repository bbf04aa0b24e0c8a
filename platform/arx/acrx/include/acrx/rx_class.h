#pragma once
// Run-time class descriptors: name, parent, DXF and application names, versions, the
// pseudo-constructor, and the protocol extensions attached to the class.

#include <string>
#include <utility>
#include <vector>

#include "acrx/rx_object.h"

class AcRxClass : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxClass);

    ~AcRxClass() override;

    const ACHAR* name() const { return name_.c_str(); }
    const ACHAR* dxfName() const { return dxfName_.c_str(); }
    const ACHAR* appName() const { return appName_.c_str(); }
    AcRxClass* myParent() const { return parent_; }
    int proxyFlags() const { return proxyFlags_; }
    Acad::ErrorStatus getClassVersion(int& dwgVersion, int& maintVersion) const;
    AcRxPseudoConstructor constructor() const { return constructor_; }

    // A new empty object of the class; null for classes without a pseudo-constructor.
    AcRxObject* create() const;
    bool isDerivedFrom(const AcRxClass* other) const;

    // Protocol extensions: one object per protocol class, owned by the caller.
    // addX returns the object it replaced (null when none).
    AcRxObject* addX(AcRxClass* protocolClass, AcRxObject* protocolObject);
    AcRxObject* getX(const AcRxClass* protocolClass) const;
    AcRxObject* delX(const AcRxClass* protocolClass);
    // getX on this class or its nearest ancestor that has one.
    AcRxObject* queryX(const AcRxClass* protocolClass) const;

private:
    friend AcRxClass* newAcRxClass(const ACHAR*, const ACHAR*, int, int, int, AcRxPseudoConstructor, const ACHAR*,
                                   const ACHAR*);
    friend AcRxClass* acrxRegisterHostClass(const ACHAR*, AcRxClass*, AcRxPseudoConstructor, const ACHAR*);
    AcRxClass() = default;

    std::string name_;
    std::string dxfName_;
    std::string appName_;
    AcRxClass* parent_ = nullptr;
    int dwgVersion_ = 0;
    int maintVersion_ = 0;
    int proxyFlags_ = 0;
    AcRxPseudoConstructor constructor_ = nullptr;
    std::vector<std::pair<AcRxClass*, AcRxObject*>> extensions_;
};

// Creates a class and enters it into the class dictionary. The parent must be
// registered already. Registering a name again returns the registered class when its
// parent is the same, and ends the program with "Class mismatch" otherwise.
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVersion = 0, int maintVersion = 0,
                        int proxyFlags = 0, AcRxPseudoConstructor pseudoConstructor = nullptr,
                        const ACHAR* dxfName = nullptr, const ACHAR* appName = nullptr);

// Removes a class from the class dictionary and deletes it. Objects of the class and
// classes derived from it must be gone first.
void deleteAcRxClass(AcRxClass* pClassObj);
