#pragma once
// The wizard plug-in host: loads the plug-ins the plug-in list names and runs their
// wizards for the grid director. The component manager does not link against any
// plug-in; each is a module found by name in the module folder and entered through its
// one export. Every failure is silent: no plug-in, or a run that gives false.

#include <memory>
#include <vector>

#include "ComWizard/IFaceForComWiz.h"
#include "comwiz_setting.h"
#include "mfc/arrays.h"
#include "win32/types.h"

class CWnd;

namespace memberbrowser {

// One plug-in of the list with its module (null when it did not load).
struct CComPlug {
    ComPlugListing listing;
    HMODULE module = nullptr;
};

// What a wizard run hands back: the component's name, its parameter text and its
// steel and bolt rows.
struct WizardResult {
    CString name;
    CStringArray parameters;
    CStringArray steelRows;
    CStringArray boltRows;
};

class CComPlugMng {
public:
    CComPlugMng() = default;
    // Frees the modules it loaded.
    ~CComPlugMng();
    CComPlugMng(const CComPlugMng&) = delete;
    CComPlugMng& operator=(const CComPlugMng&) = delete;

    // Reads the module folder's plug-in list and loads every module it names; a
    // module that does not load stays listed with no module. Only the first call of a
    // manager reads and loads.
    void Load(const CString& moduleFolder, CWnd* owner);

    // The first plug-in of the type in file order; null when none.
    const CComPlug* FindPlug(int type) const;
    // The plug-in of the type offers its wizard for the small kind (exact label).
    bool ListsComponent(int type, const CString& componentTypeName) const;

    // Runs the wizard of the type for a new component under the small kind. True when
    // the user confirmed: result then holds the name, parameters and rows.
    bool RunNew(int type, const CString& componentTypeName, WizardResult& result);
    // Runs the custom wizard (it also edits atlas components) on a component's stored
    // parameters, which result.parameters carries in and receives changed.
    bool RunEdit(const CString& componentTypeName, WizardResult& result);

    const std::vector<CComPlug>& Plugs() const { return plugs_; }
    const CString& ModuleFolder() const { return moduleFolder_; }
    // The data folder a wizard is given for the small kind: "GjData\<kind>\" of the
    // module folder.
    CString DataFolder(const CString& componentTypeName) const;

private:
    bool Run(int type, int isNew, const CString& componentTypeName, WizardResult& result);

    CString moduleFolder_;
    CWnd* owner_ = nullptr;
    std::vector<CComPlug> plugs_;
    bool loaded_ = false;
};

}  // namespace memberbrowser
