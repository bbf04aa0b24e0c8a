/*
 * Helpers for the selection classes: reading and writing the MODEMACRO status line, linear
 * searches in lists, counting members by name and naming a kind. SpecialSelect saves the status
 * text with GetModeMacro and puts it back with SetModeMacro.
 */
#include "selection_support.h"

#include "PvAttribPlus/ObjectKind.h"
#include "PvBaseTools/SpecialSelect.h"
#include "PvToolbox/PVToolKit.h"
#include "aced/system_variables.h"
#include "acrx/acut.h"
#include "acrx/result_codes.h"

namespace pvtools {

CString GetModeMacro() {
    resbuf value;
    if (acedGetVar("MODEMACRO", &value) != RTNORM || value.restype != RTSTR) return CString();
    CString text(value.resval.rstring);
    // acedGetVar allocates the string, so it is freed here once copied.
    acutDelString(value.resval.rstring);
    return text;
}

void SetModeMacro(const CString& text) {
    resbuf value;
    value.restype = RTSTR;
    // The cast only satisfies the resbuf type; acedSetVar reads the text and does not take it
    // over.
    value.resval.rstring = const_cast<ACHAR*>(text.GetString());
    acedSetVar("MODEMACRO", &value);
}

bool Holds(const CStringArray& list, const CString& text) {
    for (int i = 0; i < list.GetSize(); ++i) {
        if (list[i] == text) return true;
    }
    return false;
}

int IndexOf(const AcDbObjectIdArray& ids, const AcDbObjectId& id) {
    for (int i = 0; i < ids.length(); ++i) {
        if (ids[i] == id) return i;
    }
    return -1;
}

// An object returned more than once by the layer selection counts once, because counted ids are
// remembered. Objects that are not steel data are passed over.
int CountMembersNamed(const CString& layers, const CString& name) {
    AcDbObjectIdArray ids, counted;
    PVToolKit::SelectEntity(ids, layers, CString());
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObjectId base;
        int kind = -1;
        CString attName;
        if (SpecialSelect::GetObjBaseObjKind(ids[i], base, kind, attName) && attName == name &&
            IndexOf(counted, ids[i]) < 0) {
            counted.append(ids[i]);
        }
    }
    return counted.length();
}

CString KindDisplayName(int kind) {
    SYSDEFINFO info;
    if (CObjectKind(static_cast<Object::Kind>(kind)).GetDefInfo(info)) return CString(info.displayName);
    return CString("构件");
}

}  // namespace pvtools
