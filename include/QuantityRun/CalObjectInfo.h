#pragma once
// The identifying texts of the object a calculator works on, as its rows, its stored
// component and its log lines name it.

#include "mfc/cstring.h"

struct CCalObjectInfo {
    CString m_strSourceAttName;  // the entity's attribute name, read once
    CString m_strAttName;  // the attribute name every later step uses
    CString m_strDispName;  // its last backslash-separated component
    CString m_strHandle;  // hexadecimal handle, empty for handle "0"
    CString m_strPosition;  // axis position text
    CString m_strFloor;  // floor name
    CString m_strKindPath;  // the kind's name path below the speciality
    CString m_strIndexPath;  // the entity's attribute index path
};
