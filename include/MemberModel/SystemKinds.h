#pragma once
// The component kinds come from two files of the system folder: the component types
// ("ComponentType.xml": the kinds each floor holds in the tree, the kind each component
// is filed under) and the system attribute tree ("PvSteelSysAtt.xml": the kinds'
// attributes and paths). Their readers take neither unless the system folder's digest
// list vouches for it: not when it no longer holds the bytes the list recorded, nor when
// a damaged list cannot tell, nor without a list (a flipped bit in a class id still reads, and splits a kind
// in two or loses every object of it). Whatever files or shows components by kind (the
// calculation, the component manager) asks first whether it may.

#include <optional>

#include "MemberModel_export.h"
#include "mfc/cstring.h"

struct SystemKindsFault {
    enum class Kind {
        kDamaged,  // the file holds other bytes than the list recorded
        kUnvouched,  // a damaged list cannot tell the file
        kNoList,  // the system folder holds no list that can be read
        kMissing,
        kUnreadable,  // there, but its reader could not take it
    };
    Kind kind;
    CString path;

    // "系统文件<path>已损坏（…）", "…无从核对（…）", "…不存在" or "…不能读入".
    MEMBERMODEL_EXPORT CString Text() const;
    // The ways out of a damaged or unvouched file (SystemDigestWayOut); empty for a file
    // missing or unreadable.
    MEMBERMODEL_EXPORT CString WayOut() const;
};

// The first of the two files that cannot be taken as the system folder holds it now;
// none when both can. The component types are named again to their reader first, so
// one put back since it could not be read is read again.
MEMBERMODEL_EXPORT std::optional<SystemKindsFault> FindSystemKindsFault();
