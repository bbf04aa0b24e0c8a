#pragma once
// The root of every run-time typed object of the host API.

#include "acrx/adesk.h"
#include "acrx/error_status.h"
#include "acrx/rx_macros.h"

class AcRxObject {
public:
    ACRX_DECLARE_ROOT_MEMBERS(AcRxObject);

    AcRxObject() = default;
    virtual ~AcRxObject() = default;
    AcRxObject(const AcRxObject&) = delete;
    AcRxObject& operator=(const AcRxObject&) = delete;

    bool isKindOf(const AcRxClass* aClass) const;

    // The protocol extension object registered for protocolClass on this object's
    // class or its nearest ancestor; null when none.
    AcRxObject* x(const AcRxClass* protocolClass) const;
    AcRxObject* queryX(const AcRxClass* protocolClass) const;

    // A new object of the same class holding a copy of this one's state (through
    // copyFrom); null when the class has no pseudo-constructor or copying fails.
    virtual AcRxObject* clone() const;
    // Takes over the state of other; eNotApplicable for classes that cannot copy.
    virtual Acad::ErrorStatus copyFrom(const AcRxObject* other);
};
