#pragma once
// What a component wizard plug-in offers the component manager. A plug-in is a shared
// library exporting GetIFWizCom (C naming, no arguments); the object it returns belongs
// to the plug-in, is made on the first call, is the same on every call and is never
// deleted by the host.
//
// The host drives every run in one order: SetWizName, SetDataFolder, RunWizard and, only
// after RunWizard returned true, GetRows(0, ...) for the steel rows and GetRows(1, ...)
// for the bolt rows. All calls come on the main thread; the wizard dialogs are modal.

#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CWnd;

class IFaceForComWiz {
public:
    virtual ~IFaceForComWiz() = default;

    // The component type the component is made under; the title word of the wizard
    // (the atlas wizard also chooses its library by it).
    virtual void SetWizName(const CString& name) = 0;

    // The plug-in's data folder for that type: the host's module folder, "GjData\",
    // the type name and a closing backslash.
    virtual void SetDataFolder(const CString& folder) = 0;

    // Shows the wizard over owner. isNew is 1 for a new component, 0 for editing one
    // whose stored parameter text comes in through text (and its name through comName,
    // so that an atlas component's code is known). On OK text receives the new
    // parameter text, comName the component's name, and true is returned; on cancel
    // false, and neither text nor the row lists are to be used.
    virtual bool RunWizard(CStringArray* text, int isNew, CString* comName, CWnd* owner) = 0;

    // Copies the steel rows (which 0) or the bolt rows (which 1) of the last confirmed
    // run into rows, replacing what it held; any other value leaves rows as it was.
    virtual void GetRows(int which, CStringArray* rows) = 0;
};

// The name the host looks the export up by.
#define PV_COMWIZ_EXPORT_NAME "GetIFWizCom"

extern "C" {
typedef IFaceForComWiz* (*GetIFWizComFn)();
}
