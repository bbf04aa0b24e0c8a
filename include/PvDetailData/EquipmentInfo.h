#pragma once
// What the equipment library hands out about its nodes.

#include "mfc/cstring.h"

namespace EQUIPMENT {

// One equipment record: where it lies and what it is called.
struct InfoStruct {
    CString m_strFolderPath;  // the record's name path without its last component
    CString m_strNodeName;
    CString m_strNodeIndex;
};

// The kind of node AddNewType creates.
enum FoldType : int {
    EquFold = 1,  // CEquipmentFold, a category
    EquFold1 = 2,  // CEquipmentFold1, a sub-category
    EquItem = 3,  // CEquipmentItem, an equipment type
    EquRec = 4,  // CEquipmentRec, an equipment record
};

}  // namespace EQUIPMENT
