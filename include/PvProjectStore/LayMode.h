/*
 * Gives static access to the laying modes of a floor's group, passed as whole LayModeInfo records
 * or as plain lists of texts.
 */
#pragma once
// The laying modes of building-services runs, one group per floor.

#include "PvProjectStore/Records.h"
#include "PvProjectStore_export.h"
#include "mfc/arrays.h"

class PVPROJECTSTORE_EXPORT CILayMode {
public:
    CILayMode() = delete;

    static bool GetLayMode(CStringArray& ways);
    static bool GetLayPos(CStringArray& positions);
    static bool GetVerticalLayModeName(CStringArray& names);
    // A pointer taken out of `infos` must not outlive the array, which deletes its records.
    static bool GetLayModeInfo(const CString& group, LayModeInfoArray& infos);
    static bool SetLayModeInfo(const CString& group, const LayModeInfoArray& infos);
    static bool GetLayModeName(const CString& group, CStringArray& names);
    static bool GetLayModeFullInfo(LayModeInfo& info, const CString& name, const CString& group);
    // Group comes first here but name first in GetLevelbyLayMode; both are CString, so swapped
    // arguments still compile.
    static CString GetLevelByLayMode(const CString& group, const CString& name);
    static CString GetLevelByLayMode(const CString& name);
    // Only the case of "by" sets this name apart from the text-returning GetLevelByLayMode; the
    // number comes back through `level`.
    static bool GetLevelbyLayMode(double& level, const CString& name, const CString& group);
    static bool GetLevelbyLayMode(double& level, const CString& name);
    // A strict decimal number, optionally signed once in front.
    static bool JudgeLevel(double& level, const CString& text);
    static CString ConstructName(const CString& name, const CString& group);
    static CString SeparateName(const CString& text);
    static bool RefreshByFloor(const CString& floorName, const CString& floorIndex);
};
