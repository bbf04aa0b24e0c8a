#pragma once
// What messages say of the project's result file when its component tree could not be
// loaded or saved: the file, and why (the component model's reason, ModelHooks.h).

#include "PvProjectStore_export.h"
#include "mfc/cstring.h"

// The message when the tree of the project folder could not be loaded, before
// `consequence` (what does not happen): the result file and why it could not be read,
// or that no project is open (an empty folder).
PVPROJECTSTORE_EXPORT CString ResultFileNotLoaded(const CString& folder, const char* consequence);

// Why the last CIProject::SaveCalResult wrote nothing: that no project is open, the
// system's reason, or what kept the file from being read; empty after one that wrote.
PVPROJECTSTORE_EXPORT CString GetUnsavedResultReason();
