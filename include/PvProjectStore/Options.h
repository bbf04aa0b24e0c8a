#pragma once
// The calculation option lists and the option values of the project file.

#include <vector>

#include "PvProjectStore_export.h"
#include "mfc/arrays.h"

// One option value of a folder, with the name its entry takes when the folder lacks it.
struct OptionValueInfo {
    CString folder;  // "显示选项", "构件捕捉设置", ...
    CString key;  // "AM_TextHeight", ...
    CString name;  // "文字高度", ...
    CString value;
};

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
    // Stores every value or none. A key its folder lacks (a project written without it)
    // is added with its name, and so is a folder the options lack. False, storing
    // nothing, with the reason in `problem` when no project is open or the options hold
    // a node of another kind where a folder or its values belong.
    static bool SetOptionValues(const std::vector<OptionValueInfo>& values, CString& problem);
    static bool GetSubNodeNames(const CString& path, CStringArray& names);
    // List 0: the bill-item list; any other value: the rate-item list.
    static CString GetVarVal(const CString& name, int list);
};
