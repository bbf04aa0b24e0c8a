#pragma once
// The calculation option lists and the option values of the project file.

#include "PvProjectStore_export.h"
#include "mfc/arrays.h"

class PVPROJECTSTORE_EXPORT CIOptions {
public:
    CIOptions() = delete;

    static bool GetQdCalInfoList(CStringArray& list);
    static bool SetQdCalInfoList(const CStringArray& list);
    static bool GetDeCalInfoList(CStringArray& list);
    static bool SetDeCalInfoList(const CStringArray& list);
    static bool GetNodeCalInfoList(CStringArray& list);
    static bool SetNodeCalInfoList(const CStringArray& list);
    static bool QdToDefault();
    static bool DeToDefault();
    static bool NodeToDefault();
    static bool GetNodeCalRule(const CString& key, CString& value);
    static bool GetOptionValue(const CString& folder, const CString& key, CString& value);
    static bool SetOptionValue(const CString& folder, const CString& key, const CString& value);
    static bool GetSubNodeNames(const CString& path, CStringArray& names);
    // List 0: the bill-item list; any other value: the rate-item list.
    static CString GetVarVal(const CString& name, int list);
};
