#pragma once
// The one guard every drawing file write passes: AcDbDatabase::saveAs asks it before a
// byte is written, whoever saves (a command of the host, a module, a database of no
// document), and tells it of each write that ended well. A module that keeps files a
// save must not write over (the open project's drawing while the drawing open only
// stands in for it, the copies kept of that drawing) sets it.

#include "acrx/error_status.h"

class AcDbDatabase;

class AcDbSaveGuard {
public:
    virtual ~AcDbSaveGuard() = default;
    // Before the database is written to the file (the name as the caller gave it): eOk
    // lets the write go on; anything else refuses it, and saveAs returns
    // kAcDbSaveRefused. The guard says why on the command line.
    virtual Acad::ErrorStatus beginWrite(AcDbDatabase* database, const char* fileName) = 0;
    // After the database was written whole to the file.
    virtual void written(AcDbDatabase* database, const char* fileName) = 0;
};

// What saveAs returns when the guard refused the write: no file was touched.
inline constexpr Acad::ErrorStatus kAcDbSaveRefused = Acad::eNotApplicable;

// Sets the one guard (null: none) and returns the one set before.
AcDbSaveGuard* acdbSetSaveGuard(AcDbSaveGuard* guard);
// The guard set now; null when none is.
AcDbSaveGuard* acdbSaveGuard();
