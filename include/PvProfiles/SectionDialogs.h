#pragma once
// The catalogue's dialogs for other modules: the section library (modeless; a
// confirmed choice is reported through the notification function and read with
// GetCurrentSectionID / GetCurrentSectionString), the type editor (modal), the
// reset on project open, and the release of arrays this library allocated.

#include "PvProfiles/SectionId.h"
#include "PvProfiles_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CWnd;

namespace ExportFunction {

using SectionChosen = void (*)();

// Shows the library without waiting; disables `owner` until the dialog closes and
// brings `front` to the foreground then. Always false: the choice comes later.
PVPROFILES_EXPORT bool ShowSectionMgrDlg(SectionChosen notify, CWnd* owner, CWnd* front);
// As above, pre-selecting the size of that name in the type of that name; only the
// comma-separated kind codes of `allowedKinds` may be chosen (empty: every kind).
PVPROFILES_EXPORT bool ShowSectionMgrDlg(const CString& typeName, const CString& sizeName, const CString& allowedKinds,
                                         SectionChosen notify, CWnd* owner, CWnd* front);
// As the first form, but leaves the owner enabled.
PVPROFILES_EXPORT bool DoModalSectionMgrDlg(SectionChosen notify, CWnd* owner, CWnd* front);
// The library's current section; an invalid id when the library is not open.
PVPROFILES_EXPORT void GetCurrentSectionID(PvSectionID& id);
// The size name of the current section; unchanged when there is none.
PVPROFILES_EXPORT void GetCurrentSectionString(CString& text);
// Runs the type editor modally.
PVPROFILES_EXPORT void EditSectionTypeDlg();
// Drops the catalogue of a previous project, so that the next lookup loads the
// current project's file; a catalogue already loaded for the current project stays.
// The library, when open, is refilled from it (the refill never creates a file).
PVPROFILES_EXPORT void ResetSectionDlg();
PVPROFILES_EXPORT void DeleteStringArray(CStringArray*& array);

}  // namespace ExportFunction
