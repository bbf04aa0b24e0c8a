/*
 * Loads the listed wizard modules once and runs a wizard by type. A run looks up the plug-in, gets
 * the wizard through the module's export, sets its name and data folder, and collects rows after
 * the user confirms. Load must come first, since before it no plug-in is found. The modules stay
 * loaded until the manager is destroyed, so no wizard pointer may outlive it.
 */
#include "com_plug_mng.h"

#include "win32/module.h"

namespace memberbrowser {

CComPlugMng::~CComPlugMng() {
    for (CComPlug& plug : plugs_)
        if (plug.module != nullptr) FreeLibrary(plug.module);
}

void CComPlugMng::Load(const CString& moduleFolder, CWnd* owner) {
    // A second load would list every plug-in twice and load its module again.
    if (loaded_) return;
    // Set before reading, so a missing or empty list is not tried again.
    loaded_ = true;
    moduleFolder_ = moduleFolder;
    owner_ = owner;
    // Paths are joined without a separator, so moduleFolder must end in a backslash.
    for (ComPlugListing& listing : ReadComWizSetting(moduleFolder + "GjData\\ComWizSetting.xml")) {
        CComPlug plug;
        plug.listing = std::move(listing);
        plug.module = LoadLibrary(moduleFolder + plug.listing.name);
        plugs_.push_back(std::move(plug));
    }
}

const CComPlug* CComPlugMng::FindPlug(int type) const {
    // Plug-ins of unknown type are stored with this same value, so without the test a search for
    // it would match them.
    if (type == kNoWizardType) return nullptr;
    for (const CComPlug& plug : plugs_)
        if (plug.listing.type == type) return &plug;
    return nullptr;
}

bool CComPlugMng::ListsComponent(int type, const CString& componentTypeName) const {
    const CComPlug* plug = FindPlug(type);
    if (plug == nullptr) return false;
    for (const CString& name : plug->listing.components)
        if (name == componentTypeName) return true;
    return false;
}

CString CComPlugMng::DataFolder(const CString& componentTypeName) const {
    return moduleFolder_ + "GjData\\" + componentTypeName + "\\";
}

bool CComPlugMng::RunNew(int type, const CString& componentTypeName, WizardResult& result) {
    return Run(type, 1, componentTypeName, result);
}

bool CComPlugMng::RunEdit(const CString& componentTypeName, WizardResult& result) {
    return Run(kCustomWizard, 0, componentTypeName, result);
}

bool CComPlugMng::Run(int type, int isNew, const CString& componentTypeName, WizardResult& result) {
    const CComPlug* plug = FindPlug(type);
    // The first plug-in of the type decides: if its module did not load, a later one of that type
    // is not tried.
    if (plug == nullptr || plug->module == nullptr) return false;
    const auto getWizard = reinterpret_cast<GetIFWizComFn>(GetProcAddress(plug->module, PV_COMWIZ_EXPORT_NAME));
    if (getWizard == nullptr) return false;
    IFaceForComWiz* wizard = getWizard();
    if (wizard == nullptr) return false;
    wizard->SetWizName(componentTypeName);
    wizard->SetDataFolder(DataFolder(componentTypeName));
    // isNew is 1 for a new component and 0 for an edit. The rows are fetched only after a
    // confirmed run, 0 being steel and 1 bolts.
    if (!wizard->RunWizard(&result.parameters, isNew, &result.name, owner_)) return false;
    wizard->GetRows(0, &result.steelRows);
    wizard->GetRows(1, &result.boltRows);
    return true;
}

}  // namespace memberbrowser
