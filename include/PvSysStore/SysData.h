#pragma once
// Where the installation lives and which user switches are set: the registry key
// "Software\parvexsoft\parvexgg2_0\1.00.001" (machine values "Sysdir", "SETUPDIR",
// "UserDataDir"; user values "lasteng2006", "atttipsetup") and "pvinfo.ini" of the
// system folder.
//
// Getters never fail: a missing key or value gives an empty text, a missing
// "pvinfo.ini" or key in it gives the defaults. Folder values are native paths and
// are returned as stored (file systems here are case-sensitive). Without a system
// folder there is no "pvinfo.ini" to read either.

#include "PvSysStore_export.h"
#include "mfc/cstring.h"

class PVSYSSTORE_EXPORT CISysdata {
public:
    CISysdata() = delete;

    // "Software\parvexsoft\parvexgg2_0\1.00.001" and its third component.
    static CString GetSysKey();
    static CString GetProfileName();

    // "Sysdir" and "SETUPDIR" of the machine key, without trailing separator.
    static CString GetPVSysDir();
    static CString GetPVDir();
    // The folder that holds the last opened project's folder; without one, the
    // folder "For_CAD2006" under "UserDataDir"; empty when neither is known.
    static CString GetPVUserDir();

    // "parvexcalVer" followed by "annexText" of "pvinfo.ini" (each "V7.1" when missing).
    static CString GetPVVersion();
    // "UpVersion" of "pvinfo.ini" ("AZ 1.0.0" when missing).
    static CString GetUpVersion();

    // The last opened project file ("lasteng2006") when that file still exists.
    static CString GetLastEngName();
    // Stores the project file as "lasteng2006"; the user key must exist already.
    // False when it does not or the value cannot be written.
    static bool SetLastEngName(const CString& path);

    // Records whether a docked bar is shown: key "Show" ("1" or "0") of the bar's
    // section in "sysoption.ini" of the system folder. False when there is no system
    // folder or the file cannot be written.
    static bool WriteBarShown(const char* section, bool shown);

    // The attribute-tip switches ("atttipsetup"), one character per switch, as
    // stored; empty when missing. Creates the user key when it is missing.
    static CString GetAttTipflag();
    // Stores at most six switch characters; an empty text stores "110000".
    static void SetAttTipflag(const CString& flags);

    // The speciality is always steel structure ("钢结构"); setting it changes nothing.
    static CString GetCurSpec();
    static bool SetCurSpec(const CString& spec);

    // The text without surrounding blanks read as a decimal number; 1 for anything
    // that is not a positive number.
    static int GetUnitCode(const CString& text);
};
