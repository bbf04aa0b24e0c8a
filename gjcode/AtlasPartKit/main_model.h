#pragma once
// The atlas wizard as the component manager sees it: the component type names the
// atlas, the data folder holds it, and a confirmed run hands back the chosen code, the
// sub type's values and the rows its rule gives.

#include "ComWizard/IFaceForComWiz.h"
#include "atlas_library.h"

namespace atlaspartkit {

class CMainModel : public IFaceForComWiz {
public:
    void SetWizName(const CString& name) override;
    void SetDataFolder(const CString& folder) override;
    // The incoming text and isNew are not used: an atlas component is chosen anew.
    // False when cancelled, and also for a code the atlas does not hold or one that is
    // not a code at all (after saying so): nothing is made of a code without rows or values.
    bool RunWizard(CStringArray* text, int isNew, CString* comName, CWnd* owner) override;
    void GetRows(int which, CStringArray* rows) override;

    CLibMng& Libraries() { return libraries_; }

private:
    CString wizName_;
    CString dataFolder_;
    CLibMng libraries_;
    CStringArray steelRows_;
    CStringArray boltRows_;
};

}  // namespace atlaspartkit
