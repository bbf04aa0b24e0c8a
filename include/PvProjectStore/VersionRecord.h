#pragma once
// The program versions that opened the project, each with its last opening.

#include "PvProjectStore_export.h"
#include "mfc/cstring.h"

class PVPROJECTSTORE_EXPORT CIVersionRecord {
public:
    CIVersionRecord() = delete;

    // Whether the project was last opened by a program newer than this one.
    static bool IsNewVersionProj();
    // Records this program's version with the time now and saves the project;
    // the result is the save's.
    static bool UpDateVersionRecord();
    // Natural comparison of two version texts: positive when a is newer.
    static int CompareVersion(const CString& a, const CString& b);
};
