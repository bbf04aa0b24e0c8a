#pragma once
// The process-wide record of current parameters. The attribute store fills the
// first eight fields from its file and writes them back; the project data sets
// the floor and the two levels. The library builds it (mode 0, texts empty,
// levels 0.0) before any of its own code runs. No lock: the CAD main thread
// alone uses it.

#include <cstdint>

#include "PvSysStore_export.h"
#include "mfc/cstring.h"

struct CComPar {
    // 0: bill mode (rate items under bill items, QdCode and DeCode);
    // 1: rate mode (rate items directly under a component kind, DeCode_De).
    std::int32_t QdDeMode = 0;
    CString CreateVer;  // version of the installation that last saved the attribute store
    CString QdFile;  // bill library file
    CString QdCode;  // bill library code
    CString DeFile;  // rate book file of bill mode
    CString DeCode;  // rate book code of bill mode
    CString DeFile_De;  // rate book file of rate mode
    CString DeCode_De;  // rate book code of rate mode
    CString CurFloor;  // current floor name
    double OutLevel = 0.0;  // outdoor ground level
    double NaturalLevel = 0.0;  // natural ground level
};

extern PVSYSSTORE_EXPORT CComPar ComPar;
