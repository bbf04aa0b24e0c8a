/*
 * Bridges two modules through a pair of static objects: one forwards bar calls to the bar's
 * module, the other shows that module the open project. Connecting installs both pointers;
 * disconnecting withdraws them.
 */
#include "attribute_bar_link.h"

#include "PvAttribDefCmd/IFaceBarCtrl.h"
#include "PvHub/AttributeBar.h"
#include "attribute_bar_project.h"

namespace pvhub {

namespace {

class FaceAttributeBar : public AttributeBar {
public:
    void BarSetCurObj(const CString& bigType, const CStringArray* smallTypes) override {
        IFaceBarCtrl::BarSetCurObj(bigType, smallTypes);
    }
    // The qualified name reaches the bar's module; unqualified, the call would recurse.
    void SetEnableSmalls(const CStringArray& smallTypes) override { IFaceBarCtrl::SetEnableSmalls(smallTypes); }
    CString CurSysCode() override { return IFaceBarCtrl::CurSysCode(); }
    CString BarGetCurAttname() override { return IFaceBarCtrl::BarGetCurAttname(); }
};

FaceAttributeBar gFaceBar;
StoreBarProject gBarProject;

}  // namespace

void ConnectAttributeBar() {
    SetAttributeBar(&gFaceBar);
    pv::attbar::SetBarProject(&gBarProject);
}

void DisconnectAttributeBar() {
    if (GetAttributeBar() == &gFaceBar) SetAttributeBar(nullptr);
    // Another module's view of the project stays installed.
    pv::attbar::BarProject* installed = pv::attbar::SetBarProject(nullptr);
    // Swapping in null reveals which project was installed; a foreign one goes straight back.
    if (installed != &gBarProject) pv::attbar::SetBarProject(installed);
}

}  // namespace pvhub
