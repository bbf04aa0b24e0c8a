#pragma once
// The settings a bolt group takes from the node variables of its variable item.

#include "PvJointLayout_export.h"
#include "acrx/ac_array.h"
#include "mfc/cstring.h"

class CVarItemDesc;

struct PVJOINTLAYOUT_EXPORT CBoltGroupSettings {
    // The project's bolt type, so a group whose item names no "BoltType" gets
    // the type the project chose.
    CBoltGroupSettings();

    // Takes "Name", "Len", "BoltType" and "BoltGrade" from every item of that name.
    void Read(const AcArray<CVarItemDesc*>& items, const CString& itemName);

    CString materialName;
    CString lengthText;
    int materialCode = 1;
    int boltGrade = 7;
    int boltType;
};
