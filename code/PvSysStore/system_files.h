#pragma once
// The files of the system folder this library reads.

#include "mfc/cstring.h"

namespace pv::sysstore {

inline constexpr const char* kSysAttFile = "PvSteelSysAtt.xml";
inline constexpr const char* kDispSetFile = "PvSteelAttDispSet.xml";
inline constexpr const char* kOptionsFile = "SysOptions.xml";
inline constexpr const char* kToolMenuFile = "ToolMenu\\PvToolMenu.xml";
inline constexpr const char* kReNameFile = "PvAzReName.xml";
inline constexpr const char* kCodeListFile = "Debh.alq";
inline constexpr const char* kAttributeTemplateFile = "AttributeInformation.xml";
inline constexpr const char* kInfoFile = "pvinfo.ini";

// The native path of a file of the system folder; empty when the registry names no
// system folder (the installation is missing, so there is no file to read).
CString SystemFilePath(const char* name);

}  // namespace pv::sysstore
